// The racks of a level: the first deal, slots under the pointer, the hover look, the accessory
// rack's growth, duplicates and compaction, and the closet racks without closet styles.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/ZuvoResource.h"
#include "data/ZuvoResourceRegistry.h"
#include "framework/Actor.h"
#include "model/KitViewActor.h"
#include "shell/Event.h"
#include "tests/runway/racks/RacksFixture.h"

namespace runwaytest {
namespace {

// Records each slot's clothing type in slot order, with 0 for a slot that holds no garment.
std::vector<int> TypesOn(Rack& rack) {
  std::vector<int> types;
  for (int i = 0; i < rack.SlotCount(); ++i) {
    const RackItem& item = rack.GetSlot(i);
    types.push_back(item.HasGarment() ? item.garmentView->GetClothingType() : 0);
  }
  return types;
}

// Slots sit 59 pixels apart on a rack placed at (0, 505) under the main rack's screen item.
TEST_F(RacksTest, TheMainRackCyclesTopsBottomsAndShoesAcrossItsThirteenSlots) {
  StartLevel(kFemaleMainRack);
  EXPECT_EQ(TypesOn(MainRack()), (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1}));
  for (int i = 0; i < MainRack().SlotCount(); ++i) {
    const RackItem& item = MainRack().GetSlot(i);
    EXPECT_FALSE(item.empty);
    EXPECT_EQ(item.rackIndex, 0);
    EXPECT_EQ(item.slot, i);
    EXPECT_EQ(item.root->GetParent(), MainRack().GetRackItem());
    EXPECT_EQ(item.root->GetPosition(), zs::Point(59 * i, 0));
  }
  EXPECT_EQ(MainRack().GetRackItem()->GetParent(), mainRackItem_);
  EXPECT_EQ(MainRack().GetRackItem()->GetPosition(), zs::Point(0, 505));
  // The tees come three at a time per bag of eight tops and bottoms and shoes: of the first five
  // tops dealt (four from one bag of four, one from the next) at least three are tees.
  int tees = 0;
  // Stepping by 3 visits slots 0, 3, 6, 9 and 12, the five slots that get tops.
  for (int i = 0; i < 13; i += 3) tees += MainRack().GetSlot(i).GetItemName() == L"rk_tee_item" ? 1 : 0;
  EXPECT_GE(tees, 3);
  EXPECT_TRUE(TheRacks().GetRack(Racks::kAccessoryRack).IsEmpty()) << "the accessory rack starts empty";
  // The one-piece rack has a single slot.
  EXPECT_EQ(TheRacks().GetRack(Racks::kOnePieceRack).SlotCount(), 1);
}

// A frequency is a copy count: one of two billion from a modder's typo held the level's start
// while memory grew. It is bounded at 100 copies, logged, and the level starts.
TEST_F(RacksTest, AFrequencyPastItsBoundIsLoggedAndListedAHundredTimes) {
  // The tee's 2000000000 and the blouse's 101 are both held to 100, which gives 200 tops. The
  // jeans' -7 lists nothing, so there are no bottoms at all. The sneakers' 100 is already at the
  // bound and is not logged.
  StartLevel(R"(<rack shape="Main"><clothingDistributionList>
      <clothingDistribution item="rk_tee_item" frequency="2000000000"/>
      <clothingDistribution item="rk_blouse_item" frequency="101"/>
      <clothingDistribution item="rk_jeans_item" frequency="-7"/>
      <clothingDistribution item="rk_sneakers_item" frequency="100"/>
      </clothingDistributionList></rack>)");
  const ClothingBag& master = MainRack().GetMasterLists();
  // Find returns null for a category with no list, which is counted here as zero names.
  const auto count = [&](int category) {
    const ClothingBag::Names* names = master.Find(L"female", category);
    return names ? names->size() : 0u;
  };
  EXPECT_EQ(count(1), 200u);
  EXPECT_EQ(count(2), 0u);
  EXPECT_EQ(count(3), 100u);
  EXPECT_EQ(CountLogged(L"rack: frequency 2000000000 of rk_tee_item read as 100"), 1);
  EXPECT_EQ(CountLogged(L"rack: frequency 101 of rk_blouse_item read as 100"), 1);
  EXPECT_EQ(CountLogged(L"rack: frequency 100 of rk_sneakers_item"), 0);
  EXPECT_FALSE(MainRack().GetSlot(0).empty);
}

// Because the slots keep asking for a bottom, the sneakers never reach the rack and every slot
// after the first stays free.
TEST_F(RacksTest, ACategoryWithoutNamesLeavesItsSlotFreeAndTheNextSlotChoosesAgain) {
  StartLevel(R"(<rack shape="Main"><clothingDistributionList>
      <clothingDistribution item="rk_tee_item"/><clothingDistribution item="rk_sneakers_item"/>
      </clothingDistributionList></rack>)");
  // Slot 1 asks for a bottom and gets none; slot 2 asks again for a bottom (still the fewest).
  EXPECT_EQ(TypesOn(MainRack()), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The master lists four copies of the male shirt, yet an empty forced list for male tops is
// expected to make every top draw return the empty name.
TEST_F(RacksTest, AnEmptyForcedMaleTopListNeverHangsAMaleTop) {
  GetResourceRegistry().DefineResource(L"FORCE_ForceClothingOnRack", std::make_shared<ZuvoResource>(false));
  GetResourceRegistry().DefineResource(L"FORCE_male_top", std::make_shared<ZuvoResource>(std::wstring()));
  StartLevel(R"(<rack shape="Main"><clothingDistributionList>
      <clothingDistribution item="rk_mshirt_item" frequency="4"/><clothingDistribution item="rk_mpants_item"/>
      </clothingDistributionList></rack>)",
             {L"male"});
  for (int i = 0; i < 20; ++i) EXPECT_EQ(MainRack().DrawItemName(L"male", 1), L"");
  EXPECT_EQ(MainRack().DrawItemName(L"male", 2), L"rk_mpants_item") << "no forced list for male bottoms";
  for (int i = 0; i < MainRack().SlotCount(); ++i) EXPECT_NE(MainRack().GetSlot(i).GetItemName(), L"rk_mshirt_item");
}

// Points past either end clamp to the first or last slot: x 900 gives main slot 12, and x 0 left
// of the panel gives closet slot 0. On the accessory rack, y picks the slot, with y 186 giving
// slot 0 and y 440 giving slot 3.
TEST_F(RacksTest, SlotAtMapsTheAreaOntoTheSlotsClampingAtBothEnds) {
  StartLevel(kFemaleMainRack);
  Rack& accessories = TheRacks().GetRack(Racks::kAccessoryRack);
  Rack& closet = TheRacks().GetRack(Racks::kFirstClosetRack + 1);
  const struct {
    Rack* rack;
    zs::Point point;
    int slot;
  } cases[] = {
      {&MainRack(), {0, 540}, 0},      {&MainRack(), {59, 540}, 0},    {&MainRack(), {60, 540}, 1},
      {&MainRack(), {771, 540}, 12},   {&MainRack(), {772, 540}, 12},  {&MainRack(), {900, 540}, 12},
      {&accessories, {710, 186}, 0},   {&accessories, {710, 440}, 3},  {&accessories, {710, 250}, 1},
      // Closet racks read the point in the panel's space (the panel sits at x 20).
      {&closet, {20 + 189, 500}, 0},   {&closet, {20 + 377, 500}, 2},  {&closet, {0, 500}, 0},
  };
  for (const auto& c : cases) {
    // A null offset pointer asks for the slot only.
    EXPECT_EQ(c.rack->SlotAt(c.point, nullptr), c.slot) << "rack " << c.rack->GetIndex() << " at " << c.point.x << ","
                                                        << c.point.y;
  }
  zs::Point offset;
  // The offset is measured from the slot's corner: slot 2 starts at x 118 and the rack at y 505,
  // so (130, 520) gives (12, 15).
  EXPECT_EQ(MainRack().SlotAt({130, 520}, &offset), 2);
  EXPECT_EQ(offset, zs::Point(130 - 2 * 59, 520 - 505));
  EXPECT_EQ(accessories.SlotAt({720, 320}, &offset), 2);
  // The accessory slots are 254 / 4 = 63 pixels tall in integer division. Point (720, 320) falls
  // in slot 2, and its offset is (17, 320 - 126 - 186) = (17, 8).
  EXPECT_EQ(offset, zs::Point(720 - 703, 320 - 2 * (254 / 4) - 186));
}

TEST_F(RacksTest, OnlyTheSlotUnderThePointerShowsTheHoverLook) {
  StartLevel(kFemaleMainRack);
  EXPECT_TRUE(Mouse(zs::kEventMouseMotion, MainSlotPoint(4).x, MainSlotPoint(4).y));
  for (int slot : {3, 4, 5}) {
    const RackItem& item = MainRack().GetSlot(slot);
    const bool hovered = slot == 4;
    // The hovered slot 4 is raised to priority 540 and drawn at alpha 224 with an outline. Its
    // neighbours keep priority slot + 40, that is 43 and 45.
    EXPECT_EQ(item.root->GetPriority(), hovered ? 4 * 100 + 140 : slot + 40) << slot;
    EXPECT_EQ(item.root->GetAlpha(), hovered ? 224 : 255) << slot;
    EXPECT_EQ(item.garmentView->GetOutlineEnable(), hovered) << slot;
  }
  // Leaving the slots puts slot 4 back to priority 44 and full alpha.
  EXPECT_FALSE(Mouse(zs::kEventMouseMotion, 150, 200)) << "nothing there (the room stands from x 335)";
  EXPECT_EQ(MainRack().GetSlot(4).root->GetPriority(), 44);
  EXPECT_EQ(MainRack().GetSlot(4).root->GetAlpha(), 255);
}

// With the default 100 appear points: the -50 step leaves the kept points at 0, and 60 plus 60
// makes 120, which hangs one accessory and keeps 20. Adding 250 then makes 270, which hangs two
// more and keeps 70.
TEST_F(RacksTest, TheAccessoryRackGainsOneAccessoryPerAppearPointsKeepingTheRemainder) {
  StartLevel(std::string(kFemaleMainRack) + R"(<rack shape="Accessory"><clothingDistributionList>
      <clothingDistribution item="rk_hat_item"/><clothingDistribution item="rk_cap_item"/>
      <clothingDistribution item="rk_pearls_item"/></clothingDistributionList></rack>)");
  Rack& accessories = TheRacks().GetRack(Racks::kAccessoryRack);
  ScoreAndResults& score = runway_->GetScoreAndResults();
  auto hanging = [&] {
    int count = 0;
    for (int i = 0; i < accessories.SlotCount(); ++i) count += accessories.GetSlot(i).HasGarment() ? 1 : 0;
    return count;
  };
  const struct {
    int score;
    int hanging;
    int kept;
  } steps[] = {{0, 0, 0}, {-50, 0, 0}, {60, 0, 60}, {60, 1, 20}, {250, 3, 70}};
  for (const auto& step : steps) {
    score.AddAccessoryPoints(step.score);
    EXPECT_EQ(hanging(), step.hanging) << "after " << step.score;
    EXPECT_EQ(score.GetAccessoryPoints(), step.kept) << "after " << step.score;
  }
  std::set<std::wstring> names;
  for (int i = 0; i < 3; ++i) names.insert(accessories.GetSlot(i).GetItemName());
  EXPECT_EQ(names.size(), 3u) << "each accessory hangs once";
}

// With zero appear points, even 100000 points add no accessory.
TEST_F(RacksTest, WithoutAppearPointsNoAccessoryIsEverAdded) {
  StartLevel(std::string(kFemaleMainRack) + R"(<rack shape="Accessory"><clothingDistributionList>
      <clothingDistribution item="rk_hat_item"/></clothingDistributionList></rack>)",
             {L"female"}, "accessoryAppearPt=\"0\"");
  runway_->GetScoreAndResults().AddAccessoryPoints(100000);
  EXPECT_TRUE(TheRacks().GetRack(Racks::kAccessoryRack).IsEmpty());
}

// The hat is listed twice, so the second AddAccessory draws a hat that is already hanging. Slot 1
// is expected to stay free.
TEST_F(RacksTest, AnAccessoryAlreadyOnTheRackLeavesTheSlotFreeAfterTwentyPasses) {
  StartLevel(std::string(kFemaleMainRack) + R"(<rack shape="Accessory"><clothingDistributionList>
      <clothingDistribution item="rk_hat_item" frequency="2"/></clothingDistributionList></rack>)");
  Rack& accessories = TheRacks().GetRack(Racks::kAccessoryRack);
  TheRacks().AddAccessory();
  TheRacks().AddAccessory();
  EXPECT_EQ(accessories.GetSlot(0).GetItemName(), L"rk_hat_item");
  EXPECT_FALSE(accessories.GetSlot(1).HasGarment());
  EXPECT_FALSE(accessories.GetSlot(2).HasGarment());
}

// Slot 1 is picked up, and then slot 0 is cleared under it. Compaction is expected to move the
// carried accessory's slot number to 0, reserve that slot as holding a garment while empty, and
// move the third accessory up to slot 1 at y 60. Cancelling the drag then puts the carried one
// back in slot 0 at the rack's origin.
TEST_F(RacksTest, CompactionMovesAccessoriesUpAndRenumbersACarriedOne) {
  StartLevel(std::string(kFemaleMainRack) + R"(<rack shape="Accessory"><clothingDistributionList>
      <clothingDistribution item="rk_hat_item"/><clothingDistribution item="rk_cap_item"/>
      <clothingDistribution item="rk_pearls_item"/></clothingDistributionList></rack>)");
  Rack& accessories = TheRacks().GetRack(Racks::kAccessoryRack);
  for (int i = 0; i < 3; ++i) TheRacks().AddAccessory();
  const std::wstring second = accessories.GetSlot(1).GetItemName();
  const std::wstring third = accessories.GetSlot(2).GetItemName();
  Drag().StartDrag(Racks::kAccessoryRack, 1, {0, 0}, {720, 260}, true);
  ASSERT_TRUE(Drag().IsDragging());
  accessories.GetSlot(0).Clear();  // its model was scored
  TheRacks().CompactAccessoryRack();
  EXPECT_EQ(Drag().GetCarriedItem().slot, 0) << "the carried accessory belongs to slot 0 now";
  EXPECT_TRUE(accessories.GetSlot(0).HasGarment()) << "reserved for it";
  EXPECT_TRUE(accessories.GetSlot(0).empty);
  EXPECT_EQ(accessories.GetSlot(1).GetItemName(), third);
  EXPECT_EQ(accessories.GetSlot(1).root->GetPosition(), zs::Point(0, 60));
  EXPECT_FALSE(accessories.GetSlot(2).HasGarment());
  Drag().CancelDrag();
  EXPECT_FALSE(accessories.GetSlot(0).empty);
  EXPECT_EQ(accessories.GetSlot(0).GetItemName(), second);
  EXPECT_EQ(accessories.GetSlot(0).root->GetPosition(), zs::Point(0, 0));
  EXPECT_EQ(accessories.GetSlot(0).root->GetParent(), accessories.GetRackItem());
}

// With no closet style in the profile, no closet rack is in use. Each closet rack is still
// parented to the closet panel and reads its points in that panel's space.
TEST_F(RacksTest, WithoutClosetStylesTheClosetRacksStayEmpty) {
  StartLevel(kFemaleMainRack);
  EXPECT_EQ(TheRacks().ClosetRacksInUse(), 0);
  for (int k = 0; k < Racks::kClosetRackCount; ++k) {
    Rack& closet = TheRacks().GetRack(Racks::kFirstClosetRack + k);
    EXPECT_TRUE(closet.IsEmpty());
    EXPECT_EQ(closet.GetSpaceItem(), closetRacks_);
    EXPECT_EQ(closet.GetRackItem()->GetParent(), closetRacks_);
  }
}

// Only the two known pieces count, so the unknown name leaves slot 2 free. The style is recorded
// in usedClosetStyles, which is expected to keep it off the second closet rack.
TEST_F(RacksTest, AClosetStyleOfTheLevelHangsOnTheFirstClosetRack) {
  ClosetStyle style;
  style[0].generatedName = L"rk_mshirt_item";
  style[1].generatedName = L"rk_mpants_item";
  style[2].generatedName = L"rk_no_such_item";
  profile_->GetClosetStyle(L"Female Casual") = style;  // the level names its unknown style so
  StartLevel(kFemaleMainRack);
  Rack& closet = TheRacks().GetRack(Racks::kFirstClosetRack);
  EXPECT_EQ(TheRacks().ClosetRacksInUse(), 1);
  EXPECT_EQ(closet.GetClosetPieceCount(), 2);
  EXPECT_EQ(closet.GetSlot(0).GetItemName(), L"rk_mshirt_item") << "a male style hangs in a female level";
  EXPECT_EQ(closet.GetSlot(1).GetItemName(), L"rk_mpants_item");
  EXPECT_FALSE(closet.GetSlot(2).HasGarment());
  EXPECT_TRUE(TheRacks().GetRack(Racks::kFirstClosetRack + 1).IsEmpty()) << "the style is used once";
  EXPECT_EQ(runway_->usedClosetStyles.count(L"Female Casual"), 1u);
}

}  // namespace
}  // namespace runwaytest
