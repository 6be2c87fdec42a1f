// The shuffles: the main and one-piece racks' hanging garments of the category are dealt anew,
// free slots are filled with the category, and worn garments keep their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "model/DressedModelActor.h"
#include "model/KitViewActor.h"
#include "tests/runway/powerups/PowerUpsFixture.h"

namespace runwaytest {
namespace {

// The main rack deals tees, blouses, jeans and boots by frequency. The rack with shape Suit holds
// the gown that the tests later find on the one-piece rack.
constexpr const char* kRacks = R"(<racks>
  <rack shape="Main"><clothingDistributionList>
    <clothingDistribution item="dr_tee_item" frequency="3"/><clothingDistribution item="dr_blouse_item" frequency="3"/>
    <clothingDistribution item="dr_jeans_item" frequency="5"/><clothingDistribution item="dr_boots_item" frequency="5"/>
  </clothingDistributionList></rack>
  <rack shape="Suit"><clothingDistributionList>
    <clothingDistribution item="dr_gown_item" frequency="2"/>
  </clothingDistributionList></rack></racks>)";

// This name is stamped on every garment view before a shuffle. Any view without it afterwards was
// made by the shuffle.
constexpr const wchar_t* kDealtBefore = L"dealt before the shuffle";

class PowerUpShuffles : public PowerUpsTest {
 protected:
  // Marks the garment views now on the main and one-piece racks.
  void MarkRacks() {
    for (int rack : {Racks::kMainRack, Racks::kOnePieceRack}) {
      Rack& each = TheRacks().GetRack(rack);
      for (int slot = 0; slot < each.SlotCount(); ++slot) {
        // Empty slots have no view and are skipped.
        if (KitViewActor* view = each.GetSlot(slot).garmentView.Get()) view->SetName(kDealtBefore);
      }
    }
  }
  // A slot with no view never counts as renewed.
  static bool Renewed(const RackItem& item) { return item.garmentView && item.garmentView->GetName() != kDealtBefore; }
  // A slot with no view gives type 0. The assertions below treat type 1 as tops.
  static int TypeOf(const RackItem& item) { return item.garmentView ? item.garmentView->GetClothingType() : 0; }
};

TEST_F(PowerUpShuffles, ShuffleTopsDealsNewTopsIntoTheirSlotsAndFreeOnesAndLeavesTheRest) {
  StartPowerUps({Entry("Casual", "female")}, std::string(kRacks) + Initial({"ShuffleTops"}));
  // The slot is cleared before marking, so whatever fills it later is certain to be new.
  MainRack().GetSlot(12).Clear();  // a free slot before the shuffle
  MarkRacks();
  std::map<int, int> typesBefore;
  for (int slot = 0; slot < 12; ++slot) typesBefore[slot] = TypeOf(MainRack().GetSlot(slot));
  ClickId(PowerUpSlots::kFirstClickId);
  EXPECT_EQ(Count(L"sfx_powerUp_Shuffle"), 1);
  for (int slot = 0; slot < 12; ++slot) {
    SCOPED_TRACE(slot);
    const RackItem& item = MainRack().GetSlot(slot);
    EXPECT_EQ(TypeOf(item), typesBefore[slot]);
    // Only the slots that held a top (type 1) get new views, and they keep type 1. Every other
    // slot keeps its stamped view.
    EXPECT_EQ(Renewed(item), typesBefore[slot] == 1);
  }
  EXPECT_TRUE(Renewed(MainRack().GetSlot(12)));
  EXPECT_EQ(TypeOf(MainRack().GetSlot(12)), 1) << "only tops fill free slots";
  EXPECT_FALSE(Renewed(TheRacks().GetItem(Racks::kOnePieceRack, 0))) << "the gown is not a top";
}

TEST_F(PowerUpShuffles, ShuffleAllRenewsEveryHangingGarmentAndBalancesTheTypesButAWornOneKeepsItsSlot) {
  StartPowerUps({Entry("Casual", "female")}, std::string(kRacks) + Initial({"ShuffleAll"}));
  for (int slot = 0; slot < MainRack().SlotCount(); ++slot) Hang(slot, L"dr_tee_item");
  // Room 0 wears the tee taken from main slot 3, which stays reserved for it.
  ASSERT_TRUE(Wear(0, L"dr_tee_item", 3));
  const KitViewActor* worn = Room(0).GetWornPiece(1).garmentView.Get();
  MarkRacks();
  ClickId(PowerUpSlots::kFirstClickId);
  std::map<int, int> counts;
  for (int slot = 0; slot < MainRack().SlotCount(); ++slot) {
    SCOPED_TRACE(slot);
    const RackItem& item = MainRack().GetSlot(slot);
    // The reserved slot is flagged empty but still points at the worn view. It is counted as a
    // top, because the worn garment is a tee.
    if (slot == 3) {
      EXPECT_TRUE(item.empty) << "still reserved for the worn top";
      EXPECT_EQ(item.garmentView.Get(), worn);
      ++counts[1];
      continue;
    }
    EXPECT_TRUE(Renewed(item));
    ++counts[TypeOf(item)];
  }
  // The room keeps both the same view and the same top, so the shuffle leaves the worn garment
  // alone.
  EXPECT_EQ(Room(0).GetWornPiece(1).garmentView.Get(), worn);
  EXPECT_EQ(Room(0).GetModel()->GetTop(), L"dr_tee_item");
  ASSERT_EQ(counts.size(), 3u) << "tops, bottoms and shoes";
  // The types are balanced when the largest and smallest counts differ by at most one. For
  // instance, 13 slots split 5, 4 and 4 would pass.
  const auto [fewest, most] = std::minmax_element(counts.begin(), counts.end(),
                                                  [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_LE(most->second - fewest->second, 1);
  // ShuffleAll also renews the gown on the one-piece rack, which ShuffleTops left alone.
  EXPECT_TRUE(Renewed(TheRacks().GetItem(Racks::kOnePieceRack, 0)));
}

}  // namespace
}  // namespace runwaytest
