#include "runway/racks/ClosetRack.h"

#include <string>

#include "framework/Actor.h"
#include "framework/resources/ResourceManager.h"
#include "runway/RunwayMode.h"
#include "runway/racks/Racks.h"

namespace {

const zs::Rect kPanelRect{0, 494, 800, 107};

void RunClosetScript(RunwayMode& runway, const wchar_t* label) {
  runway.RunScript(std::wstring(RunwayMode::kScript) + L":" + label, std::wstring());
}

}  // namespace

void ClosetRack::Reset() {
  SetRect(kPanelRect);
  open_ = false;
}

void ClosetRack::ToggleCloset() {
  open_ = !open_;
  RunClosetScript(runway_, open_ ? L"show_closet" : L"hide_closet");
}

void ClosetRack::UpdateReminder() {
  const int inUse = runway_.GetRacks().ClosetRacksInUse();
  if (auto* reminder = dynamic_cast<zs::Actor*>(runway_.FindItem(L"runway_closet_remember"))) {
    reminder->SetAlpha(inUse > 0 ? 0 : 255);
  }
  // The panel's x leaves that many closet racks on the 800-pixel screen. Kept up to date after
  // every refill: a closet rack gained later would otherwise sit beyond the screen's edge, and
  // the pick-ups, which place their pictures by this x, would make them jump.
  const int shown = inUse > 0 ? inUse : 1;
  const int x = kPanelLeft + kRackWidth * (Racks::kClosetRackCount - shown);
  const bool moved = x != panelX_;
  panelX_ = x;
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    resources->DefineString(L"_CLOSET_RACKS_SHOW_", std::to_wstring(x) + L"," + std::to_wstring(kPanelTop));
  }
  if (open_ && moved) RunClosetScript(runway_, L"show_closet");
}

bool ClosetRack::HandleEvent(int32_t, zs::Point point) {
  if (runway_.targetPowerUpPending || !open_) return false;
  return HitTest(point);
}
