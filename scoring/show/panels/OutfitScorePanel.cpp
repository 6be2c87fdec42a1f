/*
 * Drives the outfit panel's gauges from the counted score each frame. Cycle fills the
 * "thermometer" bar as a percentage of ThermometerTopScore, and turns the power-up status and the
 * bulge on at 100 percent of their targets. ResetPanel zeroes both targets, so the gauges read
 * empty until the properties set them again.
 */
#include "scoring/show/panels/OutfitScorePanel.h"

#include <algorithm>

#include "framework/scripts/StateMachineXml.h"
#include "widgets/controls/ProgressBar.h"

OutfitScorePanel::OutfitScorePanel() { SetName(L"OutfitScorePanel"); }

bool OutfitScorePanel::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"style" || name == L"_Style") SetStyle(value);
  if (name == L"powerupAwardScore" || name == L"_PowerupAwardScore") SetPowerupAwardScore(zs::TextToInt(value));
  if (name == L"thermometerTopScore" || name == L"_ThermometerTopScore") {
    SetThermometerTopScore(zs::TextToInt(value));
  }
  return AnimatedScoreDisplayPanel::SetProperty(name, value);
}

// Ready or not: the thermometer follows whatever the counter shows.
void OutfitScorePanel::Cycle() {
  AnimatedScoreDisplayPanel::Cycle();
  // Both stay 0 when the panel has no "thermometer" bar, so the status then goes to waiting and
  // the bulge hides.
  float thermometer = 0.0f;
  float award = 0.0f;
  if (auto* bar = FindPart<zs::ProgressBar>(L"thermometer")) {
    const auto shown = static_cast<float>(ShownScore(0));
    // A top of 0 leaves the bar empty instead of dividing by zero. For example, 750 of a top of
    // 1000 gives 75, and 1200 gives 120, which the bar clamps to 100 while the bulge below still
    // sees 120.
    if (GetThermometerTopScore() != 0) thermometer = shown / static_cast<float>(GetThermometerTopScore()) * 100.0f;
    bar->SetPercentage(std::clamp(thermometer, 0.0f, 100.0f));
    // Same scale against the award: 500 of 500 gives 100 and turns the status active, while an
    // award of 0 never does.
    if (GetPowerupAwardScore() != 0) award = shown / static_cast<float>(GetPowerupAwardScore()) * 100.0f;
  }
  SetPowerupStatus(award >= 100.0f);
  ShowThermometerBulge(thermometer >= 100.0f);
}

void OutfitScorePanel::ResetPanel() {
  AnimatedScoreDisplayPanel::ResetPanel();
  SetPowerupAwardScore(0);
  SetThermometerTopScore(0);
  SetPowerupStatus(false);
  ShowThermometerBulge(false);
}

void OutfitScorePanel::SetPowerupStatus(bool active) {
  auto* machine = FindPart<zs::StateMachineXml>(kPowerupStatusScript);
  // Without a status script nothing happens and nothing is reported.
  if (!machine) return;
  const int32_t waiting = machine->FindState(L"waiting");
  const int32_t activeState = machine->FindState(L"active");
  // Without both states a switch could only go to a wrong state (-1 means "the next one").
  if (waiting < 0 || activeState < 0) {
    ReportMissing(L"\"waiting\" and \"active\" states in its power-up status script");
    return;
  }
  const int32_t current = machine->GetState();
  if (active && current == waiting) machine->GotoState(activeState, 0);
  if (!active && current != waiting) machine->GotoState(waiting, 0);
}

void OutfitScorePanel::ShowThermometerBulge(bool visible) {
  if (zs::Actor* bulge = FindRequiredPart<zs::Actor>(L"thermometer_bulge")) bulge->SetVisible(visible);
}
