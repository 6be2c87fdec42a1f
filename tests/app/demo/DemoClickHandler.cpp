/*
 * Handles the demo button's clicks: counts each one, alternates the button's tint, rewrites the
 * count label and marks the event handled.
 */
#include "tests/app/demo/DemoClickHandler.h"

#include <string>

#include "framework/RootItem.h"
#include "framework/handlers/EventManager.h"
#include "shell/Event.h"
#include "widgets/text/Label.h"

namespace {

const zs::Color kPlainTint{255, 255, 255, 255};
const zs::Color kClickedTint{120, 255, 140, 255};

}  // namespace

// Button clicks are posted events, so they arrive here after the tree has cycled.
bool DemoClickHandler::HandleEvent(zs::Event& event) {
  // Handled events, other event types and other click ids go on to the base handler untouched.
  if (event.handled || event.GetEventType() != zs::kEventButtonClick ||
      event.GetEventInt(zs::kPropFrameworkP0) != kDemoButtonClickId) {
    return EvtHandler::HandleEvent(event);
  }
  zs::RootItem* root = zs::GetRootItem();
  if (!root) return false;
  ++clicks_;
  if (auto* button = dynamic_cast<zs::Actor*>(root->FindItem(kButtonName))) {
    // Odd counts get the green tint and even counts the plain one, so clicks 1, 2, 3 show green,
    // plain, green.
    button->SetColor(clicks_ % 2 == 1 ? kClickedTint : kPlainTint);
  }
  if (auto* label = dynamic_cast<zs::Label*>(root->FindItem(kCountLabelName))) {
    label->SetText(L"Clicks: " + std::to_wstring(clicks_));
  }
  if (onClick_) onClick_();
  event.handled = 1;
  return true;
}
