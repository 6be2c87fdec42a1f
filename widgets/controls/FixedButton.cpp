/*
 * A button whose hit area can be another item, the mask, found by name in the root item the first
 * time a hit test needs it and again whenever the reference has become empty. The mask is made
 * opaque only while the button draws its children and is then set to alpha 0. For toggles, a press
 * that starts inside and is released outside un-presses the button.
 */
#include "widgets/controls/FixedButton.h"

#include "framework/RootItem.h"
#include "framework/handlers/EventManager.h"
#include "shell/Event.h"

namespace zs {

FixedButton::FixedButton() = default;

bool FixedButton::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"mask") {
    maskName_ = value;
    // Dropping the old reference makes the next hit test look up the new name.
    mask_ = nullptr;
    return true;
  }
  return Button::SetProperty(name, value);
}

FixedButton* FixedButton::Clone() const {
  FixedButton* copy = new FixedButton(*this);
  copy->mask_ = nullptr;  // resolved again in the copy's own tree
  CloneTreeInto(*copy);
  return copy;
}

bool FixedButton::HitTest(const zs::Point& rootPoint) {
  // Without a name or a root item no lookup is made and the actor's own area is used.
  if (!mask_ && !maskName_.empty()) {
    if (RootItem* root = GetRootItem()) mask_ = root->FindItem(maskName_);
  }
  if (Item* mask = mask_.Get()) return mask->HitTest(rootPoint);
  return Actor::HitTest(rootPoint);
}

bool FixedButton::HandleEvent(Event& event) {
  if (event.handled) return false;
  const int kind = event.GetEventType();
  if (kind == kEventButtonDown) {
    const bool hit = HitTest(GetEventMousePoint(event));
    if (enabled_ && !pressed_ && hit && (toggle_ || !selected_)) PlayWidgetSound(mouseDownClickSound_);
    // Only toggles record whether the press began inside.
    if (toggle_) pressedInside_ = hit;
  } else if (kind == kEventButtonUp) {
    if (toggle_ && pressedInside_ && !HitTest(GetEventMousePoint(event))) SetPressed(false);
    pressedInside_ = false;
  }
  return Item::HandleEvent(event);
}

void FixedButton::Draw(const DrawContext& context) {
  if (Actor* mask = dynamic_cast<Actor*>(mask_.Get())) {
    mask->SetAlpha(255);
    DrawContext childContext = context;
    childContext.origin = GetDrawOrigin();
    childContext.transform = Matrix4::Multiply(GetLocalTransform(), context.transform);
    ItemRef<Actor> maskRef = mask;  // a child's drawing may delete the mask
    DrawChildren(childContext);
    if (Actor* stillThere = maskRef.Get()) stillThere->SetAlpha(0);
  }
  Actor::Draw(context);
}

}  // namespace zs
