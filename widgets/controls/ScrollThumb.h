// The draggable thumb of a scroll bar; the bar sets its drag handler's confines.
#pragma once

#include "framework/Actor.h"

namespace zs {

class DragHandler;

class ScrollThumb : public Actor {
 public:
  ScrollThumb();

  DragHandler* GetDragHandler() const { return drag_; }

 private:
  DragHandler* drag_;  // in the handler list, deleted with it
};

}  // namespace zs
