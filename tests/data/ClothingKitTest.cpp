// Colours and kits as the catalogue's files define them: type words, genders, patterns, offsets
// read from earlier definitions, the accessory offset warning and the accent layer's priority.
#include <gtest/gtest.h>

#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingColor.h"
#include "data/catalog/ClothingKit.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "tests/data/DataFixture.h"

namespace {

using ClothingKits = datatest::CatalogTest;

std::vector<std::wstring> Ids(const ClothingAttributesHolder& holder) {
  std::vector<std::wstring> ids;
  for (const istring& id : holder.GetAttributes()) ids.push_back(id.GetText());
  return ids;
}

TEST_F(ClothingKits, TypeWordsGiveTheClothingType) {
  // Type words compare without letter case. acc_type counts only with an accessory kitType: Shoes
  // with Hat gives 3, and acc with hat gives 14 while Hat alone gives 0. Other accessories, and
  // Accessory without acc_type, give 5.
  struct Case {
    const char* attributes;
    int type;
  } const cases[] = {
      {R"(kitType="SHIRT")", 1},          {R"(kitType="tops")", 1},
      {R"(kitType="Bottoms")", 2},        {R"(kitType="Hat")", 0},
      {R"(kitType="acc" acc_type="hat")", 14}, {R"(kitType="Accessory" acc_type="Tattoo")", 5},
      {R"(kitType="Accessory" acc_type="Cape")", 5}, {R"(kitType="Accessory")", 5},
      {R"(kitType="Shoes" acc_type="Hat")", 3}, {R"(kitType="Gown")", 0},
      {"", 0},                            {R"(kitType="suit")", 4},
  };
  std::string body;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // All cases go into one file as type_kit_0, type_kit_1 and so on, so each expectation is found
    // by its index.
    body += "<kit name=\"type_kit_" + std::to_string(i) + "\" " + cases[i].attributes + "/>";
  }
  WriteDefinitions("kits.xml", body);
  LoadResourceFile(L"kits.xml");
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(GetClothingKitType(L"type_kit_" + std::to_wstring(i)), cases[i].type) << cases[i].attributes;
  }
  // Under 5, the kit registry holds the three accessories of cases 5 to 7; the hat accessory, type
  // 14, is not among them.
  EXPECT_EQ(GetClothingKitRegistry().GetNamesByType().at(5).size(), 3u);
  EXPECT_EQ(GetClothingKitType(L"no_such_kit"), 0);
  EXPECT_FALSE(IsAccessoryKit(L"no_such_kit"));
}

TEST_F(ClothingKits, GenderIsLowerCasedAndUnknownKitsAreFemale) {
  WriteDefinitions("kits.xml", R"(<kit name="male_kit" gender="Male"/><kit name="no_gender_kit"/>)");
  LoadResourceFile(L"kits.xml");
  // gender="Male" is stored lower-cased. A kit without gender has the empty id, and only an
  // undefined kit reads as female.
  EXPECT_EQ(GetClothingKitGender(L"male_kit"), kGenderMale);
  EXPECT_EQ(GetClothingKitGender(L"no_gender_kit"), istring());
  EXPECT_EQ(GetClothingKitGender(L"undefined_kit"), kGenderFemale);
  // Kit names are found without regard to letter case.
  EXPECT_TRUE(IsClothingKitName(L"MALE_KIT"));
  EXPECT_FALSE(IsClothingKitName(L"undefined_kit"));
}

TEST_F(ClothingKits, PatternsComeOnlyFromPatternLists) {
  WriteDefinitions("kits.xml", R"(<kit name="patterned" kitType="Shirt"><attribute id="kit_att"/>
      <patterns><pattern name="Plain_KitTest" icon="icon_plain"/><pattern name="stripes"><attribute id="striped"/></pattern></patterns>
      <pattern name="stray"/>
      <patterns><other name="skipped"/><pattern name="dots"/><pattern name="checks"/></patterns></kit>)");
  LoadResourceFile(L"kits.xml");
  const TResourceHandle<ClothingKit> kit(L"patterned");
  ASSERT_TRUE(kit);
  // Only <pattern> children of <patterns> count, across both lists. The stray pattern and <other>
  // are skipped, leaving Plain_KitTest, stripes, dots and checks.
  ASSERT_EQ(kit->GetPatternCount(), 4);
  EXPECT_EQ(kit->GetPatternName(1), L"stripes");
  EXPECT_EQ(kit->GetPatternName(3), L"checks");
  EXPECT_EQ(kit->GetPatternIcon(0), L"icon_plain");
  // Indexes outside 0 to 3 give the empty name.
  EXPECT_EQ(kit->GetPatternName(-1), L"");
  EXPECT_EQ(kit->GetPatternName(4), L"");
  EXPECT_EQ(kit->FindPattern(L"Plain_KitTest"), 0);
  EXPECT_EQ(kit->FindPattern(L"plain_kittest"), -1) << "pattern names compare with letter case";
  EXPECT_EQ(kit->FindPattern(L"stray"), -1);
  // Pattern attributes are the kit's plus the pattern's own; index -1 gives the kit's alone.
  EXPECT_EQ(Ids(kit->GetPatternAttributes(1)), (std::vector<std::wstring>{L"kit_att", L"striped"}));
  EXPECT_EQ(Ids(kit->GetPatternAttributes(-1)), std::vector<std::wstring>{L"kit_att"});
}

TEST_F(ClothingKits, OffsetsAndAccentLayerComeFromEarlierDefinitions) {
  WriteDefinitions("settings.xml", R"(<Point name="hat_a_offset" value="12,-4"/><int name="hat_b_offset" value="3"/>
      <bool name="top_a_draw_accents_below_pattern" value="true"/>)");
  WriteDefinitions("kits.xml", R"(<kit name="hat_a" kitType="acc" acc_type="Hat"/><kit name="hat_b" kitType="acc" acc_type="Hat"/>
      <kit name="top_a" kitType="Shirt"/><kit name="necklace_c" kitType="acc" acc_type="Necklace"/>
      <Point name="necklace_c_offset" value="1,1"/>)");
  LoadResourceFile(L"settings.xml");
  // settings.xml loads first, so its offsets exist when the kits are read. necklace_c_offset,
  // which comes later in kits.xml, does not.
  LoadResourceFile(L"kits.xml");
  EXPECT_EQ(TResourceHandle<ClothingKit>(L"hat_a")->GetOffset(), zs::Point(12, -4));
  EXPECT_EQ(TResourceHandle<ClothingKit>(L"hat_b")->GetOffset(), zs::Point(0, 0)) << "an int is no offset";
  EXPECT_EQ(TResourceHandle<ClothingKit>(L"necklace_c")->GetOffset(), zs::Point(0, 0)) << "defined after the kit";
  // top_a's draw_accents_below_pattern flag gives priority 1; hat_a, with no such flag, gives 30.
  EXPECT_EQ(TResourceHandle<ClothingKit>(L"top_a")->GetAccentBasePriority(), 1);
  EXPECT_EQ(TResourceHandle<ClothingKit>(L"hat_a")->GetAccentBasePriority(), 30);

  // The check runs after all loads and warns for hat_b, whose offset is an int rather than a
  // Point.
  CheckAccessoryKitOffsets();
  EXPECT_EQ(CountLoggedLines(L"WARNING: hat_b does not have an offset.\n"), 1);
  EXPECT_EQ(CountLoggedLines(L"WARNING: hat_a does not have an offset.\n"), 0);
  EXPECT_EQ(CountLoggedLines(L"WARNING: necklace_c does not have an offset.\n"), 0) << "defined by the time of the check";
  EXPECT_EQ(CountLoggedLines(L"WARNING: top_a does not have an offset.\n"), 0) << "only accessories are checked";
}

TEST_F(ClothingKits, ColoursKeepTheLowByteAndHoldTheirOwnName) {
  WriteDefinitions("colors.xml", R"(<colorDefinition name="Bare"/>
      <colorDefinition name="odd" r="300" g="-1" b="7" a="0"><attribute id="ODD"/><attribute id="warm"/></colorDefinition>)");
  LoadResourceFile(L"colors.xml");
  const TResourceHandle<ClothingColor> bare(L"bare");
  ASSERT_TRUE(bare);
  // A colour with no components is opaque black. The handle for "bare" finds "Bare", and the name
  // as spelled in the data is its attribute.
  EXPECT_EQ(bare->GetColor().GetRaw(), zs::Color(0, 0, 0, 255).GetRaw());
  EXPECT_EQ(Ids(bare->GetAttributes()), std::vector<std::wstring>{L"Bare"});
  const TResourceHandle<ClothingColor> odd(L"odd");
  ASSERT_TRUE(odd);
  // Each component keeps its low byte: 300 becomes 44, -1 becomes 255, and a="0" is kept. The ODD
  // attribute and the name odd fold into one id.
  EXPECT_EQ(odd->GetColor().GetRaw(), zs::Color(44, 255, 7, 0).GetRaw());
  EXPECT_EQ(Ids(odd->GetAttributes()), (std::vector<std::wstring>{L"odd", L"warm"}));
  EXPECT_FALSE(TResourceHandle<ClothingColor>(L"undefined_colour"));
}

}  // namespace
