/*
 * Gives each thumb a drag handler of its own, registered in its handler list.
 */
#include "widgets/controls/ScrollThumb.h"

#include "framework/handlers/DragHandler.h"

namespace zs {

ScrollThumb::ScrollThumb() : Actor(L"ScrollThumb"), drag_(new DragHandler()) { AddHandler(drag_); }

}  // namespace zs
