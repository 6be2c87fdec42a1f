#include "model/HitTestChildrenActor.h"

#include "framework/RootItem.h"
#include "framework/handlers/EventManager.h"

HitTestChildrenActor::HitTestChildrenActor() = default;
HitTestChildrenActor::~HitTestChildrenActor() = default;

bool HitTestChildrenActor::HitTest(const zs::Point& rootPoint) {
  if (zs::Actor::HitTest(rootPoint)) return true;
  if (IsChildOrderDirty()) SortChildren();
  // A child's own test recurses through nested composites; a hidden child hides its subtree.
  for (zs::Item* child : GetChildren()) {
    if (child->IsVisible() && child->HitTest(rootPoint)) return true;
  }
  return false;
}

void HitTestChildrenActor::OnClick(int32_t button) {
  OutlineableActor::OnClick(button);
  // A slot may delete this actor: nothing of it is read after the signal.
  const int32_t clickId = GetClickID();
  const std::shared_ptr<ClickSignal> clicked = clicked_;
  (*clicked)(this, button);
  if (zs::RootItem* root = zs::GetRootItem()) root->PostEvent(zs::kEventButtonClick, clickId, button, 0);
}

void HitTestChildrenActor::OnDoubleClick(int32_t button) {
  OutlineableActor::OnDoubleClick(button);
  if (zs::RootItem* root = zs::GetRootItem()) root->PostEvent(zs::kEventButtonDoubleClick, GetClickID(), button, 0);
}

boost::signals2::connection HitTestChildrenActor::ConnectClick(const ClickSignal::slot_type& slot) {
  return clicked_->connect(slot);
}
