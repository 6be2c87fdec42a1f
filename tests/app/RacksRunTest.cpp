// The real game's racks under the real window: the first level's main rack hangs its garments,
// a click through the window picks one up and the picture follows the pointer with its grab
// offset, and a click on the floor puts it back into its slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BootFixture.h"
#include "framework/Actor.h"
#include "framework/ItemTree.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "levels/PlayerProfile.h"
#include "runway/RunwayMode.h"
#include "runway/RunwayServices.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "tests/support/SourceFolder.h"
#include "tools/artpaint/PngPaint.h"

namespace {

using zs::apptest::BootStep;

class RacksRun : public zs::apptest::BootRun {
 protected:
  void SetUp() override {
    BootRun::SetUp();
    InstallRunwayServices();
  }
  static RunwayMode* Runway() { return RunwayMode::GetCurrent(); }
  static Rack& MainRack() { return Runway()->GetRacks().GetRack(Racks::kMainRack); }
  // The root-space place of an item's own origin.
  static zs::Point OnScreen(const zs::Item* item) {
    return zs::ConvertPoint(item, zs::Point(0, 0), zs::kSpaceItem, zs::kSpaceRoot);
  }
  // The last presented frame as a picture in the build's game folder, for a human look.
  static void SaveFrame(const std::string& file) {
    d3d8test::Frame frame;
    if (!d3d8test::ReadPresentedFrame(frame)) return;
    artpaint::WritePng(zs::test::BinFolder() / file, frame.width, frame.height, [&frame](int x, int y) {
      const uint32_t c = frame.At(x, y);
      return artpaint::Rgba{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 255};
    });
  }
};

TEST_F(RacksRun, AClickPicksAGarmentUpItFollowsThePointerAndAClickOnTheFloorPutsItBack) {
  QuickBoot();
  const zs::Point slotPoint{2 * 59 + 30, 560};
  const zs::Point floor{150, 150};
  const zs::Point away{420, 330};
  zs::Actor* picked = nullptr;
  zs::Point grab;
  int hanging = 0;
  int settle = 0;
  bool reserved = false, carriedByLayer = false, backInSlot = false;
  zs::Point backAt;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [] {
         GetCurrentProfile()->curStage = 0;
         GetCurrentProfile()->curLevel = 0;
         Script()->ShowMenu(false);
         Script()->StartRunway();
       }},
      {"the runway plays", [] { return Runway() && Runway()->GetState() == RunwayAccess::kPlaying; }, {}},
      // Each style card is read and clicked on; play goes on once the last has closed.
      {"every style card is read", [] {
         if (AlphaOf(L"style_card_panel") == 255 && !Script()->IsMenuInputLocked()) ClickItem(L"style_card_next_button");
         RunwayAccess* runway = GetRunwayMode();
         return runway && runway->StyleCardQueue().empty() && !runway->IsPaused() &&
                Script()->GetState() == Velas3Script::kInMode && !Find(L"style_card_panel");
       },
       {}, 2000},
      {"the models have walked in", [&] { return ++settle > 90; },
       [&] {
         SaveFrame("racks_runway.png");
         for (int i = 0; i < MainRack().SlotCount(); ++i) hanging += MainRack().GetSlot(i).empty ? 0 : 1;
         picked = MainRack().GetSlot(2).root;
         MovePointer(slotPoint.x, slotPoint.y);
       }},
      {"the pointer is over the rack", [] { return true; }, [&] { Click(slotPoint.x, slotPoint.y); }, 1},
      {"the garment is carried", [] { return Runway()->GetMouseDrugger().IsDragging(); },
       [&] {
         const RackItem& slot = MainRack().GetSlot(2);
         reserved = slot.empty && slot.root == picked;
         carriedByLayer = picked->GetParent() == Runway()->GetMouseDrugger().GetDragLayer();
         grab = Runway()->GetMouseDrugger().GetGrabOffset();
         MovePointer(away.x, away.y);
       },
       30},
      {"the picture follows the pointer", [&] { return picked && OnScreen(picked) == away - grab; }, {}, 30},
      // The frame presented last was drawn before this update: one more frame shows the carry.
      {"the carried garment is drawn", [] { return true; },
       [&] {
         SaveFrame("racks_carried.png");
         Click(floor.x, floor.y);
       },
       1},
      {"the garment is back", [] { return !Runway()->GetMouseDrugger().IsDragging(); },
       [&] {
         const RackItem& slot = MainRack().GetSlot(2);
         backInSlot = !slot.empty && slot.root == picked && picked->GetParent() == MainRack().GetRackItem();
         backAt = OnScreen(picked);
       },
       30},
  };
  const bool ran = RunSteps(steps);
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_EQ(hanging, 13) << "the main rack starts full";
  EXPECT_TRUE(reserved) << "the slot waits for its garment";
  EXPECT_TRUE(carriedByLayer);
  EXPECT_EQ(grab, zs::Point(slotPoint.x - 2 * 59, slotPoint.y - 505));
  EXPECT_TRUE(backInSlot);
  EXPECT_EQ(backAt, zs::Point(2 * 59, 505));
}

}  // namespace
