/*
 * A group item that holds at most one selected child through an item reference. Select clears the
 * pressed and selected flags of every child before setting them on the chosen one. Toggle events
 * from a child, matched by click id, run the same selection and stop there.
 */
#include "widgets/controls/RadioGroup.h"

#include "framework/TypeIds.h"
#include "framework/handlers/EventManager.h"
#include "shell/Event.h"

namespace zs {

RadioGroup::RadioGroup() : Item(L"RadioGroup") {}

bool RadioGroup::IsKindOf(int32_t typeId) const { return typeId == kTypeRadioGroup || Item::IsKindOf(typeId); }

Item* RadioGroup::GetSelected() const {
  // A child removed since it was selected is no longer this group's.
  for (Item* child : children_)
    if (selectedChild_.Is(child)) return child;
  return nullptr;
}

void RadioGroup::Select(Item* child) {
  // Because all children are cleared first, Select(nullptr) leaves no child selected.
  for (Item* c : children_) {
    c->SetPressed(false);
    c->SetSelected(false);
  }
  if (child) {
    child->SetPressed(true);
    child->SetSelected(true);
  }
  selectedChild_ = child;
}

void RadioGroup::SelectByName(const std::wstring& name) {
  // The first child with the name wins; no match changes nothing.
  for (Item* c : children_) {
    if (c->GetName() == name) {
      Select(c);
      return;
    }
  }
}

bool RadioGroup::HandleEvent(Event& event) {
  if (event.GetEventType() == kEventToggle) {
    // The code is the sender's click id, as a toggle button posts it.
    const intptr_t code = event.GetEventInt(kPropFrameworkP0);
    for (Item* c : children_) {
      if (c->GetClickID() != code) continue;
      Select(c);
      event.handled = 1;
      return true;
    }
  }
  return Item::HandleEvent(event);
}

}  // namespace zs
