// The style guide and its attribute combos: weights, compound attributes, the style registry's
// questions about undefined styles, the style lists of a combo and the per-style index.
#include <gtest/gtest.h>

#include "data/TResourceHandle.h"
#include "levels/styles/OutfitAttributeDataList.h"
#include "levels/styles/StyleData.h"
#include "levels/styles/StyleRegistry.h"
#include "tests/levels/LevelsFixture.h"

namespace {

using levelstest::LevelsTest;
using StyleGuide = LevelsTest;

// Turns ids into plain wide strings in the same order, so that a failed comparison prints readable
// text.
std::vector<std::wstring> Texts(const std::vector<istring>& ids) {
  std::vector<std::wstring> texts;
  for (const istring& id : ids) texts.push_back(id.GetText());
  return texts;
}

// Copies any container of ids in its iteration order; with the ordered sets used below, the
// expected lists come out sorted.
template <class Set>
std::vector<std::wstring> Texts(const Set& ids) {
  return Texts(std::vector<istring>(ids.begin(), ids.end()));
}

// Scoring multiplies a weight by 50 and by the multipliers: past 1000 either way it is logged and
// read as 1000.
TEST_F(StyleGuide, WeightsPastAThousandAreLoggedAndBounded) {
  // Without the bound, 2000000000 × 50 would pass the int range of 2147483647; bounded, the
  // product is at most 1000 × 50 = 50000.
  Load("styles.xml", R"(
    <Style name="Sg Wild">
      <attribute id="sg_big" weight="2000000000"/><attribute id="sg_low" weight="-2000000000"/>
      <attribute id="sg_edge" weight="1000"/>
    </Style>)");
  const TResourceHandle<StyleData> style(L"Sg Wild");
  ASSERT_TRUE(style);
  EXPECT_EQ(style->weights.at(L"sg_big"), 1000);
  EXPECT_EQ(style->weights.at(L"sg_low"), -1000);
  // 1000 itself is within the bound and is kept.
  EXPECT_EQ(style->weights.at(L"sg_edge"), 1000);
  EXPECT_EQ(CountLoggedLines(L"style Sg Wild: weight 2000000000 of sg_big read as 1000\n"), 1);
  EXPECT_EQ(CountLoggedLines(L"style Sg Wild: weight -2000000000 of sg_low read as -1000\n"), 1);
}

TEST_F(StyleGuide, ReadsWeightsCompoundsAndSampleItems) {
  Load("styles.xml", R"(
    <Style name="Sg Casual" desc="Easy does it">
      <attribute id="sg_comfy" weight="3"/><attribute id="sg_denim"/>
      <attribute id="sg_casual;sg_striped;" weight="2"/>
      <attribute id="sg_bold" weight="2"/><attribute id="sg_bold" weight="5"/>
      <attribute id="sg_zero" weight="0"/>
      <Attribute id="sg_capital" weight="9"/>
      <sampleItem id="sg_tee_item"/><sampleItem id="sg_tee_item"/><sampleItem/>
    </Style>
    <Style name="Sg Empty"/>)");
  const TResourceHandle<StyleData> style(L"Sg Casual");
  ASSERT_TRUE(style);
  EXPECT_EQ(style->desc.GetText(), L"Easy does it");
  // The attribute set is sorted and holds each id once: sg_bold appears once, sg_zero is kept
  // despite weight 0, and the capitalised Attribute element is absent.
  EXPECT_EQ(Texts(style->attributes),
            (std::vector<std::wstring>{L"sg_bold", L"sg_casual;sg_striped;", L"sg_comfy", L"sg_denim", L"sg_zero"}));
  EXPECT_EQ(style->weights.at(L"sg_comfy"), 3);
  EXPECT_EQ(style->weights.at(L"sg_denim"), 1) << "weight defaults to 1";
  EXPECT_EQ(style->weights.at(L"sg_bold"), 5) << "a repeated id keeps its last weight";
  EXPECT_EQ(style->weights.at(L"sg_casual;sg_striped;"), 2);
  // Only the id that contains a semicolon becomes a compound; it splits into its two names, and
  // the empty piece after the trailing semicolon is dropped.
  ASSERT_EQ(style->compoundAttributes.size(), 1u);
  EXPECT_EQ(Texts(style->compoundAttributes.at(L"sg_casual;sg_striped;")),
            (std::vector<std::wstring>{L"sg_casual", L"sg_striped"}));
  // Sample items stay in document order and keep the duplicate; the nameless element gives empty
  // text.
  EXPECT_EQ(Texts(style->sampleItems), (std::vector<std::wstring>{L"sg_tee_item", L"sg_tee_item", L""}));

  // Registry names follow load order, and Sg Empty is registered even with no attributes.
  EXPECT_EQ(GetStyleRegistry().names, (std::vector<std::wstring>{L"Sg Casual", L"Sg Empty"}));
  const StyleRegistry& registry = GetStyleRegistry();
  EXPECT_EQ(registry.GetAttributeWeight(L"sg_comfy", L"Sg Casual"), 3);
  EXPECT_EQ(registry.GetAttributeWeight(L"sg_zero", L"Sg Casual"), 0);
  EXPECT_EQ(registry.GetAttributeWeight(L"sg_capital", L"Sg Casual"), 0) << "\"Attribute\" is not read";
  EXPECT_EQ(registry.GetStyleDescription(L"Sg Casual"), L"Easy does it");
  // Names made by the gender prefix need not be styles: they answer, not crash.
  EXPECT_EQ(registry.GetAttributeWeight(L"sg_comfy", L"Female Sg Casual"), 0);
  EXPECT_EQ(registry.GetStyleDescription(L"Female Sg Casual"), L"");
}

TEST(StyleNames, EqualsNoCaseFoldsLatin1Capitals) {
  const struct {
    const wchar_t* id;
    const wchar_t* text;
    bool equal;
  } cases[] = {
      {L"Male", L"male", true},         {L"male", L"MALE", true},    {L"male", L"males", false},
      {L"male", L"mal", false},         {L"\u00c9t\u00c9", L"\u00e9T\u00e9", true},
      {L"\u00d7", L"\u00f7", false},    {L"", L"", true},            {L"a", L"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IStringEqualsNoCase(istring(c.id), c.text), c.equal) << c.id << " / " << c.text;
  }
}

using AttributeCombos = LevelsTest;

// Of the six combo elements, the capitalised Combo is skipped, which leaves five rows: red;gold
// (k1), shine, ghost, plain and red;gold again. The row at index 1 is therefore ac_shine, not
// ac_capital.
TEST_F(AttributeCombos, ReadsRowsAndKeepsOnlyDefinedStylesInTheirLists) {
  Load("styles.xml", R"(<Style name="Ac Glam"/><Style name="Ac Casual"/><Style name="Ac Sporty"/>)");
  Load("combos.xml", R"(
    <AttributeCombos name="AcCombos">
      <combo attribute="ac_red;ac_gold" key="k1" desc="Red and gold" bonus="50"/>
      <Combo attribute="ac_capital" bonus="9"/>
      <combo attribute="ac_shine" include_styles="Ac Glam;ac casual" exclude_styles="AC GLAM" outfits_only="true"/>
      <combo attribute="ac_ghost" include_styles="Ac Nowhere;Ac Missing" items_only="1"/>
      <combo attribute="ac_plain" exclude_styles="Ac Nowhere"/>
      <combo attribute="ac_red;ac_gold" bonus="70"/>
    </AttributeCombos>)");
  const TResourceHandle<OutfitAttributeDataList> list(L"AcCombos");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->rows.size(), 5u) << "\"Combo\" adds no row";
  const AttributeCombo& first = list->rows[0];
  EXPECT_EQ(first.key, L"k1");
  EXPECT_EQ(first.desc, L"Red and gold");
  EXPECT_EQ(first.bonus, 50);
  EXPECT_FALSE(first.outfitsOnly);
  // The attribute text splits on semicolons into a sorted set, so ac_red;ac_gold gives ac_gold,
  // ac_red; row 0 has no style lists and applies to any style.
  EXPECT_EQ(Texts(first.components), (std::vector<std::wstring>{L"ac_gold", L"ac_red"}));
  EXPECT_TRUE(first.AppliesToStyle(L"Ac Sporty"));
  // With no bonus attribute the bonus reads 0.
  EXPECT_EQ(list->rows[1].bonus, 0);
  EXPECT_EQ(Texts(list->rows[1].components), (std::vector<std::wstring>{L"ac_shine"}));
  EXPECT_TRUE(list->rows[1].outfitsOnly);
  EXPECT_TRUE(list->rows[2].itemsOnly);
  // The same attribute text twice: one entry, naming the later row.
  EXPECT_EQ(list->entryByAttribute.at(L"ac_red;ac_gold").rowIndex, 4);
  EXPECT_EQ(list->rowByAttribute.at(L"ac_red;ac_gold"), 4);
  // attributeIds has five entries for the five rows, although only four attribute texts are
  // distinct.
  EXPECT_EQ(list->attributeIds.size(), 5u);

  const struct {
    int row;
    const wchar_t* style;
    bool applies;
  } cases[] = {
      {1, L"Ac Casual", true},   // included in another letter case
      {1, L"Ac Glam", false},    // in both lists
      {1, L"Ac Sporty", false},  // not included
      {2, L"Ac Glam", false},    // every included style undefined: a restriction to nothing
      {2, L"Ac Nowhere", false},
      {3, L"Ac Glam", true},     // an undefined exclusion excludes nothing
  };
  // Style names in the lists match without regard to case, and names that are not defined styles
  // drop out before include and exclude are applied.
  for (const auto& c : cases) {
    EXPECT_EQ(list->rows[static_cast<size_t>(c.row)].AppliesToStyle(c.style), c.applies) << c.row << " " << c.style;
  }
}

// The index maps each defined style to the combos that apply to it, and ix_ghost includes only an
// undefined style, so no style receives it.
TEST_F(AttributeCombos, IndexByStyleIsTheSameWhenRunTwice) {
  Load("styles.xml", R"(<Style name="Ix Glam"/><Style name="Ix Casual"/>)");
  Load("combos.xml", R"(
    <AttributeCombos name="IxCombos">
      <combo attribute="ix_any"/>
      <combo attribute="ix_glam_only" include_styles="Ix Glam"/>
      <combo attribute="ix_not_glam" exclude_styles="Ix Glam"/>
      <combo attribute="ix_ghost" include_styles="Ix Ghost"/>
    </AttributeCombos>)");
  // An undefined list name returns false.
  EXPECT_FALSE(IndexAttributeCombos(L"IxUndefined"));
  ASSERT_TRUE(IndexAttributeCombos(L"IxCombos"));
  const TResourceHandle<OutfitAttributeDataList> list(L"IxCombos");
  // The lambda reads the list again each time it runs, so running it after the second index shows
  // that the second run did not add entries twice.
  const auto expected = [&] {
    EXPECT_EQ(Texts(list->combosByStyle.at(L"Ix Glam")), (std::vector<std::wstring>{L"ix_any", L"ix_glam_only"}));
    EXPECT_EQ(Texts(list->combosByStyle.at(L"Ix Casual")), (std::vector<std::wstring>{L"ix_any", L"ix_not_glam"}));
    EXPECT_EQ(list->combosByStyle.size(), 2u);
  };
  expected();
  ASSERT_TRUE(IndexAttributeCombos(L"IxCombos"));
  expected();
}

}  // namespace
