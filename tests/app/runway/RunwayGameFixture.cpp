/*
 * Implements the runway test helpers on top of the booted game. SetUp boots and then installs the
 * runway services. StartRunwayAt sets the profile's stage and level before the script hides the
 * menu and starts the runway. The query helpers look up the live runway mode on every call. The
 * garment helpers write straight into the main rack of that mode, so a runway must already be
 * running.
 */
#include "RunwayGameFixture.h"

#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "levels/player/PlayerProfile.h"
#include "runway/RunwayMode.h"
#include "runway/RunwayServices.h"
#include "widgets/text/Label.h"

namespace zs::apptest {

namespace {

// The demo's own garments by type (top, bottom, shoes), one set a gender.
const wchar_t* const kFemale[4] = {nullptr, L"f_tee_green_item", L"f_jeans_blue_item", L"f_sneakers_white_item"};
// Index 0 is empty so that a garment type from 1 to 3 indexes the array directly; type 0 yields a
// null name.
const wchar_t* const kMale[4] = {nullptr, L"m_tee_green_item", L"m_jeans_blue_item", L"m_sneakers_white_item"};

}  // namespace

void RunwayGame::SetUp() {
  BootRun::SetUp();
  InstallRunwayServices();
}

void RunwayGame::StartRunwayAt(int stage, int level, bool noTips) {
  PlayerProfile* profile = GetCurrentProfile();
  profile->curStage = stage;
  profile->curLevel = level;
  if (noTips) {
    // Turns off tutorial triggers 0 through 30 inclusive.
    for (int id = 0; id <= 30; ++id) profile->SetTutorTrigger(id, false);
  }
  Script()->ShowMenu(false);
  Script()->StartRunway();
}

bool RunwayGame::RunwayPlays() {
  return GetRunwayMode() && GetRunwayMode()->AsMode().GetState() == RunwayAccess::kPlaying;
}

bool RunwayGame::SmallLoadingGone() { return !Find(L"xml/scripts/openingScript.xml:finishSmallOpeningScript"); }

bool RunwayGame::StyleCardsRead() {
  // Clicks at most one card per call, and only while the panel is fully opaque and menu input is
  // unlocked, so a polling step advances one card per poll.
  if (AlphaOf(L"style_card_panel") == 255 && !Script()->IsMenuInputLocked()) ClickItem(L"style_card_next_button");
  RunwayAccess* runway = GetRunwayMode();
  return runway && runway->StyleCardQueue().empty() && !Find(L"style_card_panel");
}

BootStep RunwayGame::EveryStyleCardRead() {
  // Play goes on once the last card has closed.
  return {"every style card is read",
          [] {
            return StyleCardsRead() && !GetRunwayMode()->IsPaused() && Script()->GetState() == Velas3Script::kInMode;
          },
          {}, 2000};
}

std::wstring RunwayGame::TimerText() {
  auto* timer = dynamic_cast<Label*>(Find(L"runway_timer"));
  return timer ? timer->GetText() : L"(no timer)";
}

DressingRoom& RunwayGame::Room(int room) {
  return dynamic_cast<RunwayMode*>(GetRunwayMode())->GetDressingRooms().GetRoom(room);
}

Point RunwayGame::RoomPoint(int room) {
  const Rect& area = Room(room).GetArea();
  // For example, an area whose corner is at (100, 80) gives the drop point (172, 330).
  return {area.x + 72, area.y + 250};
}

int RunwayGame::HangDemoGarment(int slot, const istring& gender, int type) {
  // Any gender other than "male" gets the female set.
  return HangGarment(slot, (gender == istring(L"male") ? kMale : kFemale)[type]);
}

int RunwayGame::HangGarment(int slot, const wchar_t* garment) {
  RunwayMode& runway = *dynamic_cast<RunwayMode*>(GetRunwayMode());
  Rack& rack = runway.GetRacks().GetRack(Racks::kMainRack);
  RackItem& item = rack.GetSlot(slot);
  // Clears the slot's old item before replacing it with a fresh one, which is then placed, dressed
  // and attached to the rack.
  item.Clear();
  item = RackItem();
  item.SetPlace(Racks::kMainRack, slot);
  item.ShowOnBust(garment, runway.GetLevel().GetCity());
  item.AttachTo(rack.GetRackItem());
  return slot;
}

}  // namespace zs::apptest
