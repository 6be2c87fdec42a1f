/*
 * Turns pointer motion into enter and leave calls by comparing each move's hit test with a
 * remembered inside flag. It mirrors that flag into the owner's mouse-over state. The roll-over
 * value and kind are only stored here.
 */
#include "framework/handlers/RollOverHandler.h"

#include "framework/TypeIds.h"
#include "framework/handlers/EventManager.h"
#include "shell/Event.h"

namespace zs {

RollOverHandler::RollOverHandler(int32_t rollOverValue, int32_t rollOverKind)
    : rollOverValue_(rollOverValue), rollOverKind_(rollOverKind) {}

bool RollOverHandler::IsKindOf(int32_t typeId) const {
  return typeId == kTypeRollOverHandler || EvtHandler::IsKindOf(typeId);
}

void RollOverHandler::OnMouseEnter(Event&) {
  inside_ = true;
  if (Item* owner = GetOwner()) owner->SetMouseOver(true);
}

void RollOverHandler::OnMouseLeave(Event&) {
  inside_ = false;
  if (Item* owner = GetOwner()) owner->SetMouseOver(false);
}

void RollOverHandler::OnMouseMove(Event& event) {
  Item* owner = GetOwner();
  if (!owner) return;
  const bool hit = owner->HitTest(GetEventMousePoint(event));
  // Only changes fire: repeated moves inside or outside call nothing, so the owner sees one enter
  // and one leave per crossing.
  if (hit && !inside_) {
    OnMouseEnter(event);
  } else if (!hit && inside_) {
    OnMouseLeave(event);
  }
}

void RollOverHandler::SetRollOverValue(int32_t value) { rollOverValue_ = value; }
void RollOverHandler::SetRollOverKind(int32_t kind) { rollOverKind_ = kind; }

}  // namespace zs
