/*
 * A thumb actor that can be dragged, its drag handler kept in drag_.
 */
#include "widgets/ScrollThumb.h"

#include "framework/DragHandler.h"

namespace zs {

ScrollThumb::ScrollThumb() : Actor(L"ScrollThumb"), drag_(new DragHandler()) { AddHandler(drag_); }

}  // namespace zs
