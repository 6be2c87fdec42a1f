// The real game's racks under the real window: the first level's main rack hangs its garments,
// a click through the window picks one up and the picture follows the pointer with its grab
// offset, and a click on the floor puts it back into its slot.
#include <gtest/gtest.h>

#include <string>

#include "RunwayGameFixture.h"
#include "framework/Actor.h"
#include "framework/ItemTree.h"
#include "runway/RunwayMode.h"

namespace {

using zs::apptest::BootStep;

class RacksRun : public zs::apptest::RunwayGame {
 protected:
  static RunwayMode* Runway() { return dynamic_cast<RunwayMode*>(GetRunwayMode()); }
  static Rack& MainRack() { return Runway()->GetRacks().GetRack(Racks::kMainRack); }
  // The root-space place of an item's own origin.
  static zs::Point OnScreen(const zs::Item* item) {
    return zs::ConvertPoint(item, zs::Point(0, 0), zs::kSpaceItem, zs::kSpaceRoot);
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
       [] { StartRunwayAt(0, 0, false); }},
      {"the runway plays", [] { return RunwayPlays(); }, {}},
      EveryStyleCardRead(),
      {"the models have walked in", [&] { return ++settle > 90; },
       [&] {
         SaveFrame("racks_runway.png");
         for (int i = 0; i < MainRack().SlotCount(); ++i) hanging += MainRack().GetSlot(i).empty ? 0 : 1;
         picked = MainRack().GetSlot(2).root.Get();
         MovePointer(slotPoint.x, slotPoint.y);
       }},
      {"the pointer is over the rack", [] { return true; }, [&] { Click(slotPoint.x, slotPoint.y); }, 1},
      {"the garment is carried", [] { return Runway()->GetMouseDrugger().IsDragging(); },
       [&] {
         const RackItem& slot = MainRack().GetSlot(2);
         reserved = slot.empty && slot.root.Is(picked);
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
         backInSlot = !slot.empty && slot.root.Is(picked) && picked->GetParent() == MainRack().GetRackItem();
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
