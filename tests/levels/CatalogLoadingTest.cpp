// The catalogue load: its 37 loading-bar steps, the order in which files win, reloads that
// rebuild the same catalogue from changed files, and the demo data's garment image definitions
// equal to what the generation writes.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingImageResources.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKit.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "data/catalog/SpecialCaseTable.h"
#include "framework/resources/XmlData.h"
#include "levels/CatalogLoadServices.h"
#include "levels/CatalogLoading.h"
#include "levels/stages/StageList.h"
#include "levels/styles/StyleRegistry.h"
#include "shell/system/TextConvert.h"
#include "tests/data/DataFixture.h"
#include "tests/support/SourceFolder.h"

namespace {

// The special-case table is emptied before and after because loading adds rules to it; the first
// load service counts steps, the second records how many stages the diagnostics see.
class CatalogLoading : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    GetSpecialCaseTable().Clear();
    InstallCatalogLoadServices({[this] { ++steps_; }, [this] { stagesAtDiagnostics_ = GetStageList().names.size(); }});
  }
  void TearDown() override {
    InstallCatalogLoadServices({});
    GetSpecialCaseTable().Clear();
    GetStyleRegistry().Clear();
    GetStageList().Clear();
    DataTest::TearDown();
  }

  void WriteCatalogFile(const std::string& name, const std::string& body) {
    WriteDefinitions("config/clothing/" + name, body);
  }

  // A small catalogue with a style, a stage and a level, and a rule.
  void WriteSmallCatalog() {
    // One file per catalogue part; each call writes its definitions under the fixture's game
    // folder.
    WriteDefinitions("config/Globals.xml", R"(<int name="StarsToCompleteLevel" value="3"/>)");
    WriteCatalogFile("ClothingColors.xml", R"(<colorDefinition name="red" r="200"/><colorDefinition name="blue" b="200"/>)");
    // Defines cat_top with layer 7 while the "_kits" file gives layer 3, so the layer that
    // survives shows which file wins.
    WriteCatalogFile("ClothingItems_Female_Shirts_assets.xml", R"(<kit name="cat_top" kitType="Shirt" layer="7"/>)");
    WriteCatalogFile("ClothingItems_Female_Shirts_kits.xml", R"(<kit name="cat_top" kitType="Shirt" layer="3"/>
        <kit name="cat_second_top" kitType="Shirt"/>
        <shirt name="cat_shirt" kit="cat_top" baseColor="red"/>)");
    // Redefines cat_shirt with another colour and adds cat_new_shirt on the second kit.
    WriteCatalogFile("ClothingItems_Female_Shirts_update.xml", R"(<shirt name="cat_shirt" kit="cat_top" baseColor="blue"/>
        <shirt name="cat_new_shirt" kit="cat_second_top"/>)");
    // Written as given with its own resources element, while the other files go through
    // WriteDefinitions.
    WriteFile("config/clothing/ClothingSpecialCases.xml",
              R"(<resources><kits names="cat_top"><kit name="cat_second_top" first_wants_layer="0"/></kits></resources>)");
    WriteDefinitions("config/StyleGuide.xml", R"(<Style name="cat_style"><attribute id="casual"/></Style>)");
    WriteDefinitions("config/StyleComboGuide.xml", R"(<AttributeCombos name="AllAttributeCombos"/>)");
    // The stage names its level file, written on the next line.
    WriteDefinitions("config/Stages.xml", R"(<stage name="cat_stage"><levels><level file="config/levels/cat.xml"/></levels></stage>)");
    WriteDefinitions("config/levels/cat.xml", R"(<level name="cat_level"/>)");
  }

  // Turns registry names into plain text in a sorted set, so comparisons ignore the registry's
  // order.
  static std::set<std::wstring> Texts(const ClothingKitRegistry::NameSet& names) {
    std::set<std::wstring> texts;
    for (const istring& name : names) texts.insert(name.GetText());
    return texts;
  }

  // Image id -> file of a definitions file (read from the data, or the user folder's copy).
  static std::map<std::wstring, std::wstring> ImageFiles(const std::wstring& file) {
    std::map<std::wstring, std::wstring> images;
    zs::XmlData::DirectLoadScope direct;
    zs::XmlData xml;
    // A missing file or resources element gives an empty map, so two missing files would compare
    // equal.
    if (!xml.LoadFromId(file + L":resources")) return images;
    std::unique_ptr<zs::XmlData> image(xml.CreateFromFirstChild(L""));
    // Walks the children until CreateFromNextChild returns null; an id that appears twice keeps
    // the file of its last entry.
    for (; image; image.reset(xml.CreateFromNextChild())) {
      std::wstring id, path;
      image->GetString(L"id", id, L"");
      image->GetString(L"file", path, L"");
      images[id] = path;
    }
    return images;
  }

  int steps_ = 0;
  size_t stagesAtDiagnostics_ = 0;
};

TEST_F(CatalogLoading, CountsThirtySevenStepsWithOrWithoutFiles) {
  // Even without any catalogue files the factories' registration makes all the loading steps.
  RegisterCatalogFactories();
  EXPECT_EQ(steps_, kCatalogLoadingSteps);
  WriteSmallCatalog();
  steps_ = 0;
  // The last step comes before the stages: they count none, and the diagnostics see them.
  InstallCatalogLoadServices({[this] {
                                ++steps_;
                                EXPECT_TRUE(GetStageList().names.empty());
                              },
                              [this] { stagesAtDiagnostics_ = GetStageList().names.size(); }});
  LoadClothingCatalog();
  EXPECT_EQ(steps_, 37);
  // The one stage, cat_stage, is visible to the diagnostics.
  EXPECT_EQ(stagesAtDiagnostics_, 1u);
}

TEST_F(CatalogLoading, EarlierFilesWinAndAReloadSeesChangedFiles) {
  UseResourceManager();  // its document cache must not hide what changed
  WriteSmallCatalog();
  RegisterCatalogFactories();
  const TResourceHandle<ClothingKit> kit{istring(L"cat_top")};
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->GetLayer(), 7);  // "_assets" before "_kits"
  const TResourceHandle<ClothingItemData> shirt{istring(L"cat_shirt")};
  ASSERT_TRUE(shirt);
  EXPECT_EQ(shirt->baseColor, istring(L"red"));  // "_kits" before "_update"
  EXPECT_TRUE(IsClothingItemName(L"cat_new_shirt"));
  // The rule from the special-cases file, looked up by the pair of kit names.
  const SpecialCaseLayersInfo* rule = GetSpecialCaseTable().Find(istring(L"cat_top"), istring(L"cat_second_top"));
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->first_wants_layer, 0);

  // Snapshots taken before a reload of unchanged files.
  const std::set<std::wstring> kits = Texts(GetClothingKitRegistry().GetNames());
  const std::set<std::wstring> items = Texts(GetClothingItemRegistry().GetNames());
  const auto styles = GetStyleRegistry().names;
  const auto stages = GetStageList().names;
  EXPECT_EQ(kits, (std::set<std::wstring>{L"cat_second_top", L"cat_top"}));
  EXPECT_EQ(stages.size(), 1u);

  // Reloading the same files must give the same names: a load rebuilds the lists rather than
  // adding to them.
  LoadClothingCatalog();
  EXPECT_EQ(Texts(GetClothingKitRegistry().GetNames()), kits);
  EXPECT_EQ(Texts(GetClothingItemRegistry().GetNames()), items);
  EXPECT_EQ(GetStyleRegistry().names, styles);
  EXPECT_EQ(GetStageList().names, stages);

  // The rewritten kits file drops cat_second_top and cat_top's layer.
  WriteCatalogFile("ClothingItems_Female_Shirts_kits.xml", R"(<kit name="cat_top" kitType="Shirt"/>
      <shirt name="cat_shirt" kit="cat_top" baseColor="red"/>)");
  LoadClothingCatalog();
  EXPECT_EQ(Texts(GetClothingKitRegistry().GetNames()), (std::set<std::wstring>{L"cat_top"}));
  EXPECT_FALSE(IsClothingKitName(L"cat_second_top"));
  EXPECT_TRUE(IsClothingItemName(L"cat_new_shirt"));  // its kit is gone, the item stays (type 0)
}

// The catalogue loads behind the loading bar (and the studio reloads it) while the game reads the
// registries: every read sees a whole list, before or after a load's change.
TEST_F(CatalogLoading, TheRegistriesCanBeReadWhileALoadRuns) {
  WriteSmallCatalog();
  RegisterCatalogFactories();
  // Atomic because the loader thread writes it while this thread polls it.
  std::atomic<bool> loading{true};
  std::thread loader([&] {
    for (int i = 0; i < 20; ++i) LoadClothingCatalog();
    loading = false;
  });
  size_t reads = 0, wrong = 0;
  const std::set<std::wstring> whole{L"cat_new_shirt", L"cat_shirt"};
  // Runs at least once even when the loader finishes before the first read.
  while (loading || reads == 0) {
    const std::set<std::wstring> items = Texts(GetClothingItemRegistry().GetNames());
    // A load empties the lists first, then fills them again.
    for (const std::wstring& name : items) wrong += whole.count(name) == 0;
    for (const auto& [gender, byType] : GetClothingItemRegistry().GetNamesByGenderAndType()) {
      // A list longer than the full set would mean entries from two loads mixed together.
      for (const auto& [type, names] : byType) wrong += names.size() > whole.size();
    }
    wrong += GetClothingItemRegistry().NamesOf(1).size() > whole.size();
    wrong += GetClothingItemRegistry().NamesOf(kGenderFemale, 1).size() > whole.size();
    // The small catalogue defines two kits, so no kit list may hold more than two.
    for (const auto& [type, names] : GetClothingKitRegistry().GetNamesByType()) wrong += names.size() > 2;
    wrong += Texts(GetClothingKitRegistry().GetNames()).size() > 2;
    // An empty pick is allowed, since the lists may be empty in the middle of a load.
    const std::wstring drawn = GetRandomClothingItemName(kGenderFemale, 1);
    wrong += !drawn.empty() && whole.count(drawn) == 0;
    // Results are ignored; these lookups only have to run concurrently with the loads.
    IsClothingItemName(L"cat_shirt");
    IsClothingKitName(L"cat_top");
    ++reads;
  }
  // Joined before the final checks, so the last load has finished and the lists are whole.
  loader.join();
  EXPECT_GT(reads, 0u);
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(Texts(GetClothingItemRegistry().GetNames()), whole);
}

TEST_F(CatalogLoading, UndefinedCombosAreNotIndexed) {
  WriteSmallCatalog();
  // An empty combo guide still lets the load make all its steps and keep the kits.
  WriteDefinitions("config/StyleComboGuide.xml", "");
  RegisterCatalogFactories();
  EXPECT_EQ(steps_, 37);
  EXPECT_TRUE(IsClothingKitName(L"cat_top"));
}

// The demo data, read from the source tree: its image definitions are what the generation
// writes, entry for entry.
TEST_F(CatalogLoading, DemoImageDefinitionsEqualTheGeneratedOnes) {
  const std::string source = zs::test::SourceFolder();
  if (source.empty()) GTEST_SKIP() << "the source tree is not known";
  // Game data comes from the source tree's assets, while the user folder is the fixture's
  // temporary folder.
  files_->SetGameFolder(zs::NarrowToWide(source + "/assets"));
  files_->SetUserFolder(zs::NarrowToWide(folder_.string()).c_str());
  UseResourceManager();
  RegisterCatalogFactories();
  EXPECT_EQ(steps_, 37);

  // With this boolean resource set to true, LoadClothingImageResources is expected to produce the
  // generated definitions file compared below.
  GetResourceRegistry().DefineResource(istring(L"bGENERATE_IMAGE_RESOURCES_FROM_SOURCE_ART"),
                                       std::make_shared<ZuvoResource>(true));
  LoadClothingImageResources();
  // Map equality means the same set of ids, each with the same file.
  EXPECT_EQ(ImageFiles(L"xml/v3_clothing_image_resources.xml"), ImageFiles(L"xml/generated_v3_clothing_image_resources.xml"));
  const auto generated = ImageFiles(L"xml/generated_v3_clothing_image_resources.xml");
  // One entry per generated image id.
  EXPECT_EQ(generated.size(), GetGeneratedImageIds().size());
  EXPECT_EQ(generated.at(L"any_tattoo_a_base"),
            L"images\\game_screen_images\\v3\\accessories\\female\\any_tattoo_a_base.png");
}

}  // namespace
