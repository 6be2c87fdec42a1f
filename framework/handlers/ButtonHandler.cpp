/*
 * Turns mouse presses and releases on the owner into click or double-click calls. It also turns
 * key presses that match a button's key equivalents into posted button-click events. A press
 * inside the owner marks it pressed, and a release inside a pressed owner fires the click. A
 * synthesised double click arrives as a release as well.
 */
#include "framework/handlers/ButtonHandler.h"

#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/handlers/ButtonKeys.h"
#include "framework/handlers/EventManager.h"
#include "shell/Event.h"

namespace zs {

namespace {

// Only owners that report the button type id are cast. For any other owner, or none, this returns
// null, so key handling and the release cleanup skip them.
const ButtonKeys* AsButton(const Item* owner) {
  if (!owner || !owner->IsKindOf(kTypeButton)) return nullptr;
  return dynamic_cast<const ButtonKeys*>(owner);
}

}  // namespace

ButtonHandler::ButtonHandler() : RollOverHandler(2, 0) {}

bool ButtonHandler::IsKindOf(int32_t typeId) const {
  return typeId == kTypeButtonHandler || RollOverHandler::IsKindOf(typeId);
}

void ButtonHandler::OnMouseDown(Event& event) {
  Item* owner = GetOwner();
  if (!owner) return;
  if (owner->HitTest(GetEventMousePoint(event))) {
    owner->SetPressed(true);
    // Once the press is marked handled, later handlers return early from HandleEvent and do not
    // react to it.
    event.handled = 1;
  } else if (!owner->IsSelected()) {
    owner->SetPressed(false);
  }
}

void ButtonHandler::OnMouseUp(Event& event) {
  Item* owner = GetOwner();
  if (!owner) return;
  if (owner->IsPressed() && owner->HitTest(GetEventMousePoint(event))) {
    const int32_t button = static_cast<int32_t>(event.GetEventInt(kPropButton));
    if (event.GetEventType() == kEventDoubleClick) {
      owner->OnDoubleClick(button);
    } else {
      owner->OnClick(button);
    }
    event.handled = 1;
  }
  const ButtonKeys* button = AsButton(owner);
  // A non-toggle button loses its pressed state after every release unless it is selected. A
  // toggle button keeps it.
  if (button && !button->IsToggle() && owner->IsPressed() && !owner->IsSelected()) owner->SetPressed(false);
}

void ButtonHandler::OnKeyDown(Event& event) {
  const ButtonKeys* button = AsButton(GetOwner());
  const int32_t key = static_cast<int32_t>(event.GetEventInt(kPropKeyCode));
  if (!button || key == 0) return;
  // Checks the three key-equivalent slots. The first match posts one click and stops; a key code
  // of 0 has already returned above.
  for (int32_t i = 0; i < 3; ++i) {
    if (button->GetKeyEquivalent(i) != key) continue;
    if (RootItem* root = GetRootItem()) root->PostEvent(kEventButtonClick, GetOwner()->GetClickID(), 0, 0);
    return;
  }
}

}  // namespace zs
