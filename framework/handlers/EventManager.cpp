#include "framework/handlers/EventManager.h"

#include "framework/TypeIds.h"
#include "shell/Event.h"

namespace zs {

zs::Point GetEventMousePoint(const Event& event) {
  // A double click is a copy of a button-up and keeps its position where the button-up had it;
  // the shell's accessors know only its own kinds and would read (0, 0).
  if (event.GetEventType() == kEventDoubleClick) {
    return zs::Point(static_cast<int>(event.p3), static_cast<int>(event.p4));
  }
  EventParam x = 0;
  EventParam y = 0;
  event.GetEventPoint(kPropMousePosition2, x, y);
  return zs::Point(static_cast<int>(x), static_cast<int>(y));
}

bool EventManager::IsKindOf(int32_t typeId) const { return typeId == kTypeEventManager || Base::IsKindOf(typeId); }

bool EventManager::IsKeyEvent(const Event& event) const {
  const int kind = event.GetEventType();
  return kind == 2 || kind == 3 || kind == 4;
}

bool EventManager::IsModalBlocked(const Event& event) const { return ModalBlocks(event); }

bool EventManager::IsMouseEvent(const Event& event) const {
  const int kind = event.GetEventType();
  return kind == 5 || kind == 6 || kind == 7 || kind == kEventDoubleClick;
}

bool EventManager::ModalBlocks(const Event& event) {
  // Quit and the posted notifications pass a modal item; input does not.
  const int kind = event.GetEventType();
  if (kind == 9 || kind == kEventButtonClick || kind == kEventToggle) return false;
  if (kind >= 26 && kind <= 31) return false;
  if (kind >= 33 && kind <= 37) return false;
  return true;
}

}  // namespace zs
