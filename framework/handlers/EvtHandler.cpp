/*
 * Dispatches input events to per-kind hooks that subclasses override. This happens only while the
 * event is unhandled and the owner chain is visible and enabled. A synthesised double click goes
 * to the mouse-up hook. Events that pass the checks then continue to Item::HandleEvent.
 */
#include "framework/handlers/EvtHandler.h"

#include "framework/TypeIds.h"
#include "shell/Event.h"

namespace zs {

EvtHandler::EvtHandler() : Item(L"EventHandler") {}

bool EvtHandler::IsKindOf(int32_t typeId) const { return typeId == kTypeEvtHandler || Item::IsKindOf(typeId); }

bool EvtHandler::HandleEvent(Event& event) {
  if (event.handled || !IsOwnerActive()) return false;
  switch (event.GetEventType()) {
    case 2:
      OnKeyDown(event);
      break;
    case 5:
      OnMouseMove(event);
      break;
    case 6:
      OnMouseDown(event);
      break;
    case 7:
    case 32:
      OnMouseUp(event);
      break;
    default:
      break;
  }
  return Item::HandleEvent(event);
}

void EvtHandler::OnKeyDown(Event&) {}
void EvtHandler::OnMouseDown(Event&) {}
void EvtHandler::OnMouseUp(Event&) {}
void EvtHandler::OnMouseEnter(Event&) {}
void EvtHandler::OnMouseLeave(Event&) {}
void EvtHandler::OnMouseMove(Event&) {}

bool EvtHandler::IsOwnerActive() const {
  // Walks up from the owner through each parent. One hidden or disabled ancestor makes the handler
  // inactive.
  for (const Item* it = GetOwner(); it; it = it->GetParent()) {
    if (!it->IsVisible() || !it->IsEnabled()) return false;
  }
  return true;
}

}  // namespace zs
