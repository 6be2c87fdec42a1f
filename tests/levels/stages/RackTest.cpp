// Rack definitions: the kind of rack, the distribution kept to defined clothing items, and racks
// left without items dropped.
#include <gtest/gtest.h>

#include "data/ClothingType.h"
#include "data/TResourceHandle.h"
#include "levels/stages/RunwayLevelData.h"
#include "tests/levels/LevelsFixture.h"

namespace {

using levelstest::LevelsTest;

// Each test loads two kits and two items, a tee and a hat, so racks can name defined clothing
// items.
class Racks : public LevelsTest {
 protected:
  void SetUp() override {
    LevelsTest::SetUp();
    Load("catalogue.xml", R"(
      <kit name="rk_top_kit" kitType="Shirt" gender="female"><patterns><pattern name="plain"/></patterns></kit>
      <kit name="rk_hat_kit" kitType="acc" acc_type="Hat" gender="female"/>
      <shirt name="rk_tee_item" kit="rk_top_kit"/>
      <acc_hat name="rk_hat_item" kit="rk_hat_kit"/>)");
  }

  // The racks of a level holding the given "racks" children.
  std::vector<RackDefinition> RacksOf(const std::string& racks) {
    // The level is always named "rk_level" and is loaded fresh from the given racks on each call.
    Load("level.xml", "<level name=\"rk_level\"><racks>" + racks + "</racks></level>");
    const TResourceHandle<RunwayLevelData> level(L"rk_level");
    EXPECT_TRUE(level);
    return level ? level->racks : std::vector<RackDefinition>();
  }
};

std::vector<std::pair<std::wstring, int>> Entries(const RackDefinition& rack) {
  std::vector<std::pair<std::wstring, int>> entries;
  for (const ClothingDistribution& entry : rack.distribution) entries.emplace_back(entry.item, entry.frequency);
  return entries;
}

// The two racks in the result are traced. " Accessory" matches despite its leading space and reads
// as shape 1. Its hat entry keeps frequency 3, while the unknown item and the entries with no item
// or an empty item are dropped. The tee from the second list gets the default frequency 1, and the
// capitalised list tag is ignored. The shelf becomes a rack with shape -1. The "Main" rack has
// only an unknown item, and "Suit" has none, so both are dropped.
TEST_F(Racks, KeepOnlyDefinedItemsInFileOrder) {
  const std::vector<RackDefinition> racks = RacksOf(R"(
      <rack shape=" Accessory" numSlots="8" maxItems="12">
        <clothingDistributionList>
          <clothingDistribution item="rk_hat_item" frequency="3"/>
          <clothingDistribution item="rk_unknown_item" frequency="5"/>
          <clothingDistribution/>
          <clothingDistribution item="" frequency="2"/>
        </clothingDistributionList>
        <clothingDistributionList><clothingDistribution item="rk_tee_item"/></clothingDistributionList>
        <ClothingDistributionList><clothingDistribution item="rk_tee_item" frequency="9"/></ClothingDistributionList>
      </rack>
      <shelf shape="accessory"><clothingDistributionList>
        <clothingDistribution item="rk_tee_item" frequency="-4"/></clothingDistributionList></shelf>
      <rack shape="Main"><clothingDistributionList>
        <clothingDistribution item="rk_unknown_item" frequency="1"/></clothingDistributionList></rack>
      <rack shape="Suit"/>)");
  ASSERT_EQ(racks.size(), 2u) << "racks without a defined item are dropped";
  EXPECT_EQ(racks[0].shape, 1);
  EXPECT_EQ(racks[0].numSlots, 8);
  EXPECT_EQ(racks[0].maxItems, 12);
  EXPECT_EQ(Entries(racks[0]), (std::vector<std::pair<std::wstring, int>>{{L"rk_hat_item", 3}, {L"rk_tee_item", 1}}))
      << "a missing frequency counts 1";
  // The rack's clothing types come from its kept items: the tee gives a shirt and the hat a hat.
  EXPECT_EQ(racks[0].clothingTypes, (std::set<int32_t>{CT_Shirt, CT_Hat}));
  EXPECT_EQ(racks[1].shape, -1) << "kinds are matched in their exact letter case";
  // A negative frequency is kept as written.
  EXPECT_EQ(Entries(racks[1]), (std::vector<std::pair<std::wstring, int>>{{L"rk_tee_item", -4}}));
}

}  // namespace
