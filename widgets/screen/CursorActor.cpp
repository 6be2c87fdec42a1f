/*
 * Stands in for the system cursor: a cursor-following modifier moves the actor, activation events
 * carrying the mouse-focus bit show or hide it, and any mouse motion shows it again.
 */
#include "widgets/screen/CursorActor.h"

#include "framework/TypeIds.h"
#include "framework/handlers/MoveWithCursor.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"

namespace zs {

namespace {
constexpr intptr_t kMouseFocusBit = 1;
}  // namespace

CursorActor::CursorActor() {
  auto* follow = new MoveWithCursor(zs::Rect(-100, -100, 1000, 1000));
  follow->SetUseOffset(0);
  AddModifier(follow, nullptr);
}

bool CursorActor::IsKindOf(int32_t typeId) const { return typeId == kTypeCursorActor || Actor::IsKindOf(typeId); }

bool CursorActor::HandleEvent(Event& event) {
  const int kind = event.GetEventType();
  if (kind == kEventActivation && (event.GetEventInt(kPropState) & kMouseFocusBit) != 0) {
    SetVisible(event.GetEventInt(kPropGain) != 0);
  } else if (kind == kEventMouseMotion) {
    SetVisible(true);
  }
  // Every event then goes on to Item's handling, passing over Actor's own.
  return Item::HandleEvent(event);
}

void CursorActor::OnAddedToParent() { ShowSystemCursor(false); }
void CursorActor::OnRemovedFromParent() { ShowSystemCursor(true); }

}  // namespace zs
