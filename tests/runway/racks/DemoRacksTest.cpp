// The demo levels' racks: every level offers each of its models' genders tops, bottoms and shoes
// on the main rack, a one-piece on the suit rack and accessories on the accessory rack, names some
// garment more than once, and grows its accessory rack with points.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "levels/CatalogLoading.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/stages/StageList.h"
#include "levels/styles/StyleRegistry.h"
#include "platform/win32/Utf8.h"
#include "runway/racks/ClothingBag.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/SourceFolder.h"

namespace runwaytest {
namespace {

class DemoRacks : public modeltest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    const std::string source = zs::test::SourceFolder();
    ASSERT_FALSE(source.empty()) << "no source tree known";
    std::filesystem::copy(std::filesystem::path(source) / "assets", folder_,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    RegisterCatalogFactories();
  }
  void TearDown() override {
    GetStageList().Clear();
    GetStyleRegistry().Clear();
    ModelTest::TearDown();
  }
};

TEST_F(DemoRacks, EveryLevelDealsItsModelsGendersOnEveryRackShape) {
  // Rack shape -> the categories each gender must find there.
  const std::map<int, std::set<int>> wanted = {{0, {1, 2, 3}}, {1, {5}}, {2, {4}}};
  int levels = 0;
  for (int index = 0;; ++index) {
    const std::wstring name = GetLevelName(0, index);
    if (name.empty()) break;
    ++levels;
    SCOPED_TRACE(WideToUtf8(name));
    const TResourceHandle<RunwayLevelData> level{istring(name)};
    ASSERT_TRUE(level);
    EXPECT_GT(level->accessoryAppearPt, 0);
    std::set<istring> genders;
    for (const StyleEntry& entry : level->styleBoard) genders.insert(entry.gender);
    bool repeated = false;
    for (const auto& [shape, categories] : wanted) {
      const RackDefinition* rack = nullptr;
      for (const RackDefinition& candidate : level->racks) {
        if (candidate.shape == shape) rack = &candidate;
      }
      ASSERT_NE(rack, nullptr) << "shape " << shape;
      std::map<istring, std::set<int>> offered;
      for (const ClothingDistribution& entry : rack->distribution) {
        const TResourceHandle<ClothingItemData> item{istring(entry.item)};
        ASSERT_TRUE(item) << WideToUtf8(entry.item);
        offered[item->gender].insert(ClothingBag::CategoryOf(item->type));
        repeated = repeated || entry.frequency > 1;
      }
      for (const istring& gender : genders) {
        for (int category : categories) {
          EXPECT_EQ(offered[gender].count(category), 1u)
              << "shape " << shape << " offers " << WideToUtf8(gender.GetText()) << " nothing of " << category;
        }
      }
    }
    EXPECT_TRUE(repeated) << "some garment comes more than once";
  }
  EXPECT_GE(levels, 3);
}

}  // namespace
}  // namespace runwaytest
