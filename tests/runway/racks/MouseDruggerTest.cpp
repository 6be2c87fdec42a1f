// Carrying garments: a click picks a garment up and the next puts it back, the picture keeps its
// grab offset, a free slot carries nothing, closet styles travel as a group, the Highlight tags
// follow the pointer, the garment hints of level "1 2", and nothing carried outlives the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Actor.h"
#include "model/KitViewActor.h"
#include "shell/Event.h"
#include "tests/runway/racks/RacksFixture.h"
#include "widgets/controls/Button.h"

namespace runwaytest {
namespace {

using Sounds = std::vector<std::wstring>;

// Picking up reserves the slot (empty but still holding its garment), moves the picture into the
// drag layer at 0,0 and hides its bust. Dropping on the floor undoes each step.
TEST_F(RacksTest, AClickCarriesAGarmentAndAClickOnTheFloorPutsItBack) {
  StartLevel(kFemaleMainRack);
  const zs::Point at = MainSlotPoint(2);
  RackItem& slot = MainRack().GetSlot(2);
  zs::Actor* root = slot.root.Get();
  EXPECT_TRUE(Mouse(zs::kEventButtonDown, at.x, at.y));
  ASSERT_TRUE(Drag().IsDragging());
  EXPECT_EQ(played_, Sounds{L"sfx_pickup_clothes"});
  EXPECT_TRUE(slot.empty) << "reserved";
  EXPECT_TRUE(slot.HasGarment());
  EXPECT_EQ(Drag().GetCarriedItem().root.Get(), root);
  EXPECT_EQ(root->GetParent(), Drag().GetDragLayer());
  EXPECT_EQ(root->GetPosition(), zs::Point(0, 0));
  EXPECT_FALSE(Drag().GetCarriedItem().bust->IsVisible());
  EXPECT_EQ(Drag().GetCarriedGender(), istring(L"female"));
  const zs::Point grab = Drag().GetGrabOffset();
  // The grab offset is the pointer less the picture's place: slot 2 sits at x 2 × 59 = 118 and y
  // 505, so a press at "at" gives (at.x − 118, at.y − 505). The layer then sits at the pointer
  // less that offset, so the picture does not jump.
  EXPECT_EQ(grab, zs::Point(at.x - 2 * 59, at.y - 505));
  EXPECT_EQ(Drag().GetDragLayer()->GetPosition(), at - grab);

  // The picture moves with the pointer and keeps where it was taken.
  EXPECT_FALSE(Mouse(zs::kEventMouseMotion, 150, 250));
  // Motion moves the layer but is not taken. At (150, 250) the layer goes to (150, 250) − grab;
  // one more pixel on, it follows exactly.
  EXPECT_EQ(Drag().GetDragLayer()->GetPosition(), zs::Point(150, 250) - grab);
  Mouse(zs::kEventMouseMotion, 151, 252);
  EXPECT_EQ(Drag().GetDragLayer()->GetPosition(), zs::Point(151, 252) - grab);

  played_.clear();
  // The floor takes nothing, yet the garment still goes home, with the drop sound.
  EXPECT_FALSE(Mouse(zs::kEventButtonDown, 150, 250)) << "nobody takes a click on the floor";
  EXPECT_FALSE(Drag().IsDragging());
  EXPECT_EQ(played_, Sounds{L"sfx_drop_off_clothes"});
  EXPECT_FALSE(slot.empty);
  EXPECT_EQ(slot.root.Get(), root);
  EXPECT_EQ(root->GetParent(), MainRack().GetRackItem());
  // Back in its rack at slot 2's x of 118, with bust and shadow shown again.
  EXPECT_EQ(root->GetPosition(), zs::Point(2 * 59, 0));
  EXPECT_TRUE(slot.bust->IsVisible());
  EXPECT_TRUE(slot.shadow->IsVisible());
  EXPECT_TRUE(Drag().GetCarriedItem().empty);
}

// MoveTo leaves the slot reserved and naming the same garment. Clearing the moved copy frees the
// pictures, so the slot names nothing, and a refill deals it a new garment.
TEST_F(RacksTest, ASlotWhoseCarriedGarmentWasFreedIsFreeAgainAndDealtAnew) {
  StartLevel(kFemaleMainRack);
  RackItem& slot = MainRack().GetSlot(2);
  ASSERT_TRUE(slot.HasGarment());
  RackItem carried;
  slot.MoveTo(carried);
  EXPECT_TRUE(slot.HasGarment()) << "reserved while carried";
  EXPECT_EQ(slot.GetItemName(), carried.GetItemName());
  // Whoever holds the live copy frees the pictures: the slot no longer names them.
  carried.Clear();
  EXPECT_FALSE(slot.HasGarment());
  EXPECT_EQ(slot.GetItemName(), L"");
  EXPECT_FALSE(slot.root);
  MainRack().Refill(true, Rack::kAnyCategory);
  EXPECT_TRUE(slot.HasGarment());
  EXPECT_FALSE(slot.empty);
}

// A press on another rack while carrying only returns the garment. Both slots keep a garment, and
// only the pick-up and drop sounds play.
TEST_F(RacksTest, AClickOnARackWhileCarryingReturnsTheGarmentAndPicksNothingUp) {
  StartLevel(kFemaleMainRack);
  Mouse(zs::kEventButtonDown, MainSlotPoint(0).x, MainSlotPoint(0).y);
  ASSERT_TRUE(Drag().IsDragging());
  EXPECT_TRUE(Mouse(zs::kEventButtonDown, MainSlotPoint(5).x, MainSlotPoint(5).y));
  EXPECT_FALSE(Drag().IsDragging());
  EXPECT_FALSE(MainRack().GetSlot(0).empty);
  EXPECT_FALSE(MainRack().GetSlot(5).empty);
  EXPECT_EQ(played_, (Sounds{L"sfx_pickup_clothes", L"sfx_drop_off_clothes"}));
}

// The rack lists one garment, so slot 1 stays free; a press there is taken but starts no drag and
// plays nothing.
TEST_F(RacksTest, AFreeSlotIsTakenButCarriesNothing) {
  StartLevel(R"(<rack shape="Main"><clothingDistributionList>
      <clothingDistribution item="rk_tee_item"/></clothingDistributionList></rack>)");
  ASSERT_FALSE(MainRack().GetSlot(1).HasGarment());
  EXPECT_TRUE(Mouse(zs::kEventButtonDown, MainSlotPoint(1).x, MainSlotPoint(1).y));
  EXPECT_FALSE(Drag().IsDragging());
  EXPECT_TRUE(played_.empty());
}

// Starting from one closet slot carries all three as a group: the single carried item stays empty,
// each piece keeps its slot index and sits at 59 × slot in the layer, and the closet slots stay
// reserved until the cancel hangs them back.
TEST_F(RacksTest, AClosetStyleTravelsAsAGroupInItsRackLayout) {
  ClosetStyle style;
  style[0].generatedName = L"rk_tee_item";
  style[1].generatedName = L"rk_jeans_item";
  style[2].generatedName = L"rk_sneakers_item";
  profile_->GetClosetStyle(L"Female Casual") = style;
  StartLevel(kFemaleMainRack);
  Rack& closet = TheRacks().GetRack(Racks::kFirstClosetRack);
  Drag().StartDrag(Racks::kFirstClosetRack, 1, {10, 10}, {300, 300}, false);
  ASSERT_EQ(Drag().GetCarriedGroup().size(), 3u);
  EXPECT_TRUE(Drag().GetCarriedItem().empty);
  EXPECT_TRUE(Drag().GetGroupFrame()->IsVisible());
  for (int i = 0; i < 3; ++i) {
    const RackItem& carried = Drag().GetCarriedGroup()[static_cast<size_t>(i)];
    EXPECT_EQ(carried.slot, i);
    EXPECT_EQ(carried.root->GetParent(), Drag().GetDragLayer());
    EXPECT_EQ(carried.root->GetPosition(), zs::Point(59 * i, 0));
    EXPECT_TRUE(carried.bust->IsVisible());
    EXPECT_TRUE(closet.GetSlot(i).empty);
  }
  Drag().CancelDrag();
  EXPECT_FALSE(Drag().IsDragging());
  EXPECT_FALSE(Drag().GetGroupFrame()->IsVisible());
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(closet.GetSlot(i).empty);
    EXPECT_EQ(closet.GetSlot(i).root->GetParent(), closet.GetRackItem());
  }
  EXPECT_EQ(played_, (Sounds{L"sfx_pickup_clothes", L"sfx_drop_off_clothes"}));
}

// With highlight mode on, a garment under the pointer shows the left tag up to x 548 and the right
// tag from 549. With no garment under the pointer, both tags hide and the power-up cursor shows.
TEST_F(RacksTest, HighlightTagsShowTheGarmentUnderThePointerSwitchingSidesAtColumn549) {
  StartLevel(kFemaleMainRack);
  Drag().SetHighlightMode(true);
  const struct {
    int x, y;
    bool left, right, cursor;
  } steps[] = {
      {548, 540, true, false, false},
      {549, 540, false, true, false},
      {100, 540, true, false, false},
      {400, 200, false, false, true},  // no garment under the pointer: the power-up's cursor
      {549, 540, false, true, false},  // at once, not one motion late
  };
  for (const auto& step : steps) {
    Mouse(zs::kEventMouseMotion, step.x, step.y);
    EXPECT_EQ(leftTag_->IsVisible(), step.left) << step.x << "," << step.y;
    EXPECT_EQ(rightTag_->IsVisible(), step.right) << step.x << "," << step.y;
    EXPECT_EQ(Drag().GetCursorButton()->IsVisible(), step.cursor) << step.x << "," << step.y;
  }
  EXPECT_EQ(leftTag_->GetParent(), Drag().GetDragLayer());
  Mouse(zs::kEventButtonDown, 400, 200);
  // The click that ends highlight mode also hides both tags.
  EXPECT_FALSE(Drag().IsHighlightMode()) << "the next click ends it";
  EXPECT_FALSE(leftTag_->IsVisible());
  EXPECT_FALSE(rightTag_->IsVisible());
}

// In level "1 2", every third EndDrag turns off the next hint's trigger: drops 3, 6, 9 and 12 turn
// off hints 9, 3, 13 and 6 in that order. Drop 13 adds nothing, leaving step 4 and 13 items used.
TEST_F(RacksTest, EveryThirdGarmentPutOnInTheSecondLevelShowsTheNextHint) {
  StartLevel(kFemaleMainRack);
  runway_->levelName = L"1 2";
  const int hints[] = {9, 3, 13, 6};
  for (int drop = 1; drop <= 13; ++drop) {
    Drag().EndDrag(false);
    for (int h = 0; h < 4; ++h) {
      const bool shown = drop >= 3 * (h + 1);
      EXPECT_EQ(profile_->GetTutorTrigger(hints[h]), !shown) << "drop " << drop << ", hint " << hints[h];
    }
  }
  EXPECT_EQ(runway_->tutorialHintStep, 4);
  EXPECT_EQ(runway_->tutorialItemsUsed, 13);
}

// Leaves the level once while carrying a single garment picked up by a press, and once while
// carrying a two-piece closet group started directly.
TEST_F(RacksTest, LeavingALevelMidCarryFreesWhatIsCarried) {
  ClosetStyle style;
  style[0].generatedName = L"rk_tee_item";
  style[1].generatedName = L"rk_jeans_item";
  profile_->GetClosetStyle(L"Female Casual") = style;
  for (const bool group : {false, true}) {
    SCOPED_TRACE(group ? "a closet group" : "a single garment");
    StartLevel(kFemaleMainRack);
    if (group) {
      Drag().StartDrag(Racks::kFirstClosetRack, 0, {0, 0}, {100, 100}, false);
      EXPECT_EQ(Drag().GetCarriedGroup().size(), 2u);
    } else {
      Mouse(zs::kEventButtonDown, MainSlotPoint(3).x, MainSlotPoint(3).y);
    }
    ASSERT_TRUE(Drag().IsDragging());
    // The sanitizers report a picture freed twice or never.
    DropRunway();
  }
}

}  // namespace
}  // namespace runwaytest
