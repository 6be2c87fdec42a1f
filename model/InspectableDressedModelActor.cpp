#include "model/InspectableDressedModelActor.h"

#include "framework/handlers/EventManager.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "shell/Event.h"

namespace Development {

InspectableDressedModelActor::InspectableDressedModelActor() {
  inspectButton_.SetName(L"InspectableDressedModelActor::_inspect");
  inspectButton_.SetVisible(false);
  inspectButton_.SetPriority(100000);
  inspectButton_.SetAnimById(L"s2_PowerUp_Highlight", -1, -1);
  inspectButton_.SetScale(0.25);
  inspectButton_.SetClickID(kInspectClickId);
  AddChild(&inspectButton_);
}

InspectableDressedModelActor::~InspectableDressedModelActor() = default;

void InspectableDressedModelActor::Cycle() {
  const bool developer = DeveloperMode();
  inspectButton_.SetEnabled(developer);
  inspectButton_.SetVisible(developer);
  ConstantlyScoringDressedModelActor::Cycle();
}

// Every inspectable model's button posts the same code: the one under the pointer was clicked,
// so a screen of several models opens the clicked model's report.
bool InspectableDressedModelActor::HandleEvent(zs::Event& event) {
  if (DeveloperMode() && event.GetEventType() == zs::kEventButtonClick &&
      static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0)) == kInspectClickId && inspectButton_.IsEnabled() &&
      inspectButton_.IsMouseOver()) {
    inspector_.ShowFor(this);
    // The report is rebuilt at the next frame and reaches the open window.
    MarkForRescoring();
    event.handled = 1;
    return true;
  }
  return zs::Item::HandleEvent(event);
}

}  // namespace Development
