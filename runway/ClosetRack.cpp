#include "runway/ClosetRack.h"

#include <string>

#include "framework/Actor.h"
#include "framework/ResourceManager.h"
#include "runway/Racks.h"
#include "runway/RunwayMode.h"

namespace {

const zs::Rect kPanelRect{0, 494, 800, 107};
constexpr int kClosetRackWidth = 189;
constexpr int kPanelLeft = 20;
constexpr int kPanelTop = 481;

}  // namespace

void ClosetRack::Reset() {
  SetRect(kPanelRect);
  open_ = false;
}

// RUNWAY-CLOSET: the closet stays closed until the panel's "show_closet" and "hide_closet"
// scripts are part of the runway screen.
void ClosetRack::ToggleCloset() { open_ = false; }

void ClosetRack::UpdateReminder() {
  RunwayMode* runway = RunwayMode::GetCurrent();
  if (!runway) return;
  const int inUse = runway->GetRacks().ClosetRacksInUse();
  if (auto* reminder = dynamic_cast<zs::Actor*>(runway->FindItem(L"runway_closet_remember"))) {
    reminder->SetAlpha(inUse > 0 ? 0 : 255);
  }
  // The panel's x leaves that many closet racks on the 800-pixel screen.
  const int shown = inUse > 0 ? inUse : 1;
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    resources->DefineString(L"_CLOSET_RACKS_SHOW_", std::to_wstring(kPanelLeft + kClosetRackWidth * (4 - shown)) + L"," +
                                                        std::to_wstring(kPanelTop));
  }
}

bool ClosetRack::HandleEvent(int32_t, zs::Point point) {
  const RunwayMode* runway = RunwayMode::GetCurrent();
  if ((runway && runway->targetPowerUpPending) || !open_) return false;
  return HitTest(point);
}
