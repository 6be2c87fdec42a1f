// Clothing items: type, gender and attributes come from the kit, pattern and colours; the item
// registry lists them, draws them without repeats and makes the items of players' designs.
#include <gtest/gtest.h>

#include <set>

#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "platform/win32/CrtRandom.h"
#include "tests/data/DataFixture.h"

namespace {

// Shared catalogue: red carries an attribute and a cancel of its own, stripes adds sporty to
// pants_kit, and top_a's three patterns let made items use index 2.
constexpr const char* kKitsAndColours = R"(
  <colorDefinition name="red" r="255"><attribute id="warm"/><cancel style="formal" reason="red reason"/></colorDefinition>
  <colorDefinition name="blue" b="255"/>
  <colorDefinition name="white" r="255" g="255" b="255"/>
  <kit name="pants_kit" kitType="Pants" gender="female"><attribute id="casual"/>
    <cancel style="formal" reason="kit reason"/>
    <patterns><pattern name="plain"/><pattern name="stripes"><attribute id="sporty"/></pattern></patterns></kit>
  <kit name="top_a" kitType="Shirt" gender="female">
    <patterns><pattern name="p0"/><pattern name="p1"/><pattern name="p2"/></patterns></kit>
  <kit name="necklace_kit" kitType="acc" acc_type="Necklace" gender="female"/>
  <kit name="tattoo_kit" kitType="acc" acc_type="Tattoo" gender="male"/>
)";

class ClothingItems : public datatest::CatalogTest {
 protected:
  void SetUp() override {
    CatalogTest::SetUp();
    WriteDefinitions("kits.xml", kKitsAndColours);
    LoadResourceFile(L"kits.xml");
  }

  // Attribute ids as text, in the holder's own order, for whole-set comparisons.
  static std::vector<std::wstring> Ids(const ClothingItemData& item) {
    std::vector<std::wstring> ids;
    for (const istring& id : item.attributes.GetAttributes()) ids.push_back(id.GetText());
    return ids;
  }
  static const ClothingItemRegistry& Items() { return GetClothingItemRegistry(); }
};

TEST_F(ClothingItems, TakeTypeGenderAndAttributesFromTheirKit) {
  WriteDefinitions("items.xml", R"(
    <shirt name="jeans_item" kit="pants_kit" gender="male" pattern="stripes" baseColor="red" accentColor="nocolour">
      <cancel style="formal" reason="item reason"/></shirt>
    <shirt name="plain_jeans_item" kit="pants_kit" pattern="checks"/>
    <acc_necklace name="necklace_item" kit="necklace_kit"/>
    <acc_tattoo name="tattoo_item" kit="tattoo_kit"/>
    <pants name="orphan_item" kit="undefined_kit" gender="male"/>)");
  LoadResourceFile(L"items.xml");

  const TResourceHandle<ClothingItemData> jeans(L"jeans_item");
  ASSERT_TRUE(jeans);
  // The <shirt> tag names pants_kit, and the kit decides the type. The item's gender="male" is
  // overridden the same way, as the next line expects.
  EXPECT_EQ(jeans->type, 2) << "the kit's type, not the tag's";
  EXPECT_EQ(jeans->gender, kGenderFemale);
  // stripes is the second pattern of pants_kit, so its index is 1.
  EXPECT_EQ(jeans->patternIndex, 1);
  EXPECT_EQ(jeans->baseColor.GetText(), L"red");
  EXPECT_EQ(jeans->accentColor.GetText(), L"nocolour") << "kept, though it names no colour";
  // The set joins the item's name, the kit name, the kit gender, the base colour name, the
  // attributes of the kit, the pattern and red, and auto_bottoms. The accent nocolour adds
  // nothing.
  EXPECT_EQ(Ids(*jeans), (std::vector<std::wstring>{L"auto_bottoms", L"casual", L"female", L"jeans_item", L"pants_kit",
                                                    L"red", L"sporty", L"warm"}));
  // The item's own cancel wins over both the kit's and red's reason for formal.
  EXPECT_EQ(jeans->attributes.GetCancellations().at(L"formal").GetText(), L"item reason");

  const TResourceHandle<ClothingItemData> plain(L"plain_jeans_item");
  // An unknown pattern gives index -1 but keeps its name and adds no pattern attributes. With no
  // cancel or colour of its own, the item holds the kit's reason.
  EXPECT_EQ(plain->patternIndex, -1) << "no such pattern";
  EXPECT_EQ(plain->pattern.GetText(), L"checks");
  EXPECT_EQ(plain->attributes.GetAttributes().count(L"sporty"), 0u);
  EXPECT_EQ(plain->attributes.GetCancellations().at(L"formal").GetText(), L"kit reason");

  // Accessories of the data are listed under their type and under 5; a tattoo once, under 5.
  EXPECT_EQ(Items().NamesOf(7).count(L"necklace_item"), 1u);
  EXPECT_EQ(Items().NamesOf(5).count(L"necklace_item"), 1u);
  EXPECT_EQ(Items().NamesOf(kGenderFemale, 7).count(L"necklace_item"), 1u);
  EXPECT_EQ(Items().NamesOf(kGenderFemale, 5).count(L"necklace_item"), 1u);
  EXPECT_EQ(Items().NamesOf(kGenderMale, 5).count(L"tattoo_item"), 1u);
  EXPECT_TRUE(IsAccessoryItem(L"tattoo_item"));

  // An item whose kit is undefined is still defined, as type 0, with its own gender.
  const TResourceHandle<ClothingItemData> orphan(L"orphan_item");
  ASSERT_TRUE(orphan);
  EXPECT_EQ(orphan->type, 0);
  EXPECT_EQ(Items().NamesOf(kGenderMale, 0).count(L"orphan_item"), 1u);
  // Only the item's own name: no kit, gender or kit attributes are added.
  EXPECT_EQ(Ids(*orphan), std::vector<std::wstring>{L"orphan_item"});

  // An undefined name reads as type 0, as no accessory, and as female.
  EXPECT_EQ(GetClothingItemType(L"undefined_item"), 0);
  EXPECT_FALSE(IsAccessoryItem(L"undefined_item"));
  EXPECT_EQ(GetClothingItemGender(L"undefined_item"), kGenderFemale);
}

TEST_F(ClothingItems, DrawsEachNameOnceThenRefillsAndSkipsBelowLayers) {
  WriteDefinitions("items.xml", R"(<shirt name="a_item" kit="top_a"/><shirt name="b_item" kit="top_a"/>
      <shirt name="c_item" kit="top_a"/><shirt name="top_below_item" kit="top_a"/><shirt name="top2_Below_item" kit="top_a"/>)");
  LoadResourceFile(L"items.xml");
  // The draws follow crt_srand, so the seed makes the two passes comparable.
  crt_srand(12345);
  std::multiset<std::wstring> firstPass;
  for (int i = 0; i < 4; ++i) firstPass.insert(GetRandomClothingItemName(kGenderFemale, 1));
  // Four draws give each of the four drawable names once. top_below_item is left out while
  // top2_Below_item is drawn, so the skip does not take every name with "below" in it.
  EXPECT_EQ(firstPass, (std::multiset<std::wstring>{L"a_item", L"b_item", L"c_item", L"top2_Below_item"}));
  const std::wstring refilled = GetRandomClothingItemName(kGenderFemale, 1);
  // The fifth draw starts a refilled pool and repeats one name.
  EXPECT_EQ(firstPass.count(refilled), 1u);
  EXPECT_EQ(GetRandomClothingItemName(kGenderMale, 1), L"") << "nothing to draw";

  // The same seed gives the same order.
  GetClothingItemRegistry().Clear();
  LoadResourceFile(L"items.xml");
  crt_srand(12345);
  std::multiset<std::wstring> again;
  for (int i = 0; i < 4; ++i) again.insert(GetRandomClothingItemName(kGenderFemale, 1));
  EXPECT_EQ(again, firstPass);
}

TEST_F(ClothingItems, MadeItemsAreNamedByKitGenderPatternAndColours) {
  const std::wstring plain =
      CreateClothingItem(1, kGenderFemale, L"top_a", L"red", L"blue", L"white", -1, L"player1::", L"", L"");
  // With pattern -1, the name is the prefix, kit, gender, base and accent joined by +. The third
  // colour, white, is left out.
  EXPECT_EQ(plain, L"player1::top_a+female+red+blue");
  const std::wstring patterned = CreateClothingItem(1, kGenderFemale, L"top_a", L"red", L"blue", L"white", 2,
                                                    L"player1::", kPlayerClosetItem.GetText(), L"evening");
  // With pattern 2, the index and the third colour come before base and accent:
  // top_a+female+2+white+red+blue.
  EXPECT_EQ(patterned, L"player1::top_a+female+2+white+red+blue");
  const TResourceHandle<ClothingItemData> first{istring(patterned)};
  ASSERT_TRUE(first);
  // Index 2 resolves to top_a's third pattern, p2, and the two texts after the prefix become
  // attributes.
  EXPECT_EQ(first->pattern.GetText(), L"p2");
  EXPECT_EQ(first->attributes.GetAttributes().count(kPlayerClosetItem), 1u);
  EXPECT_EQ(first->attributes.GetAttributes().count(L"evening"), 1u);

  // The same call again replaces the item and lists it once; the listing keeps the gender given.
  CreateClothingItem(1, kGenderMale, L"top_a", L"red", L"blue", L"white", 2, L"player1::", L"", L"");
  const TResourceHandle<ClothingItemData> second{istring(L"player1::top_a+male+2+white+red+blue")};
  ASSERT_TRUE(second);
  EXPECT_EQ(second->gender, kGenderFemale) << "the kit's gender";
  EXPECT_EQ(Items().NamesOf(kGenderMale, 1).size(), 1u);
  // Calling again with the first arguments returns the same name. It defines a new object in place
  // of the old one and lists it once under type 1.
  EXPECT_EQ(CreateClothingItem(1, kGenderFemale, L"top_a", L"red", L"blue", L"white", 2, L"player1::", L"", L""),
            patterned);
  EXPECT_EQ(Items().NamesOf(1).count(istring(patterned)), 1u);
  EXPECT_NE(TResourceHandle<ClothingItemData>(istring(patterned)).Get(), first.Get()) << "replaced";

  // No kit, no item.
  EXPECT_EQ(CreateClothingItem(1, kGenderFemale, L"undefined_kit", L"red", L"", L"", -1, L"p::", L"", L""), L"");
  EXPECT_FALSE(Registry().IsDefined(L"p::undefined_kit+female++red+"));
  EXPECT_FALSE(IsClothingItemName(L"p::undefined_kit+female+red+"));
}

TEST_F(ClothingItems, ADesignBeingEditedIsListedButNeverDrawn) {
  WriteDefinitions("items.xml", R"(<shirt name="catalogue_top_item" kit="top_a"/>)");
  LoadResourceFile(L"items.xml");
  for (int look = 0; look < 3; ++look) {
    // Three defines of the same editor name with changing colours each return that name.
    ASSERT_EQ(DefineClothingItemAs(L"ClothingEditorMode::design_top", 1, kGenderFemale, L"top_a",
                                   look == 1 ? L"red" : L"blue", L"", L"", -1),
              L"ClothingEditorMode::design_top");
  }
  EXPECT_TRUE(IsClothingItemName(L"ClothingEditorMode::design_top"));
  // There are two names under female type 1: the catalogue top and the design, listed once despite
  // three defines.
  EXPECT_EQ(Items().NamesOf(kGenderFemale, 1).size(), 2u);
  // Every draw gives the catalogue top, so the listed design is never in the pool.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(GetRandomClothingItemName(kGenderFemale, 1), L"catalogue_top_item") << i;
  // A reload and a new look of the design change nothing of that.
  GetClothingItemRegistry().Clear();
  LoadResourceFile(L"items.xml");
  DefineClothingItemAs(L"ClothingEditorMode::design_top", 1, kGenderFemale, L"top_a", L"red", L"", L"", -1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(GetRandomClothingItemName(kGenderFemale, 1), L"catalogue_top_item") << i;
}

TEST_F(ClothingItems, ClosetItemsAndClearedNamesAreNeverDrawn) {
  WriteDefinitions("items.xml", R"(<shirt name="catalogue_top_item" kit="top_a"/>)");
  LoadResourceFile(L"items.xml");
  // The closet attribute keeps this made item out of the draws.
  CreateClothingItem(1, kGenderFemale, L"top_a", L"red", L"blue", L"", -1, L"player1::", kPlayerClosetItem.GetText(), L"");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(GetRandomClothingItemName(kGenderFemale, 1), L"catalogue_top_item");

  // A reload of a catalogue without the item: nothing of the earlier load stays listed or drawn.
  GetClothingItemRegistry().Clear();
  // An empty body still writes a defs root with no children.
  WriteDefinitions("items.xml", "");
  LoadResourceFile(L"items.xml");
  EXPECT_FALSE(IsClothingItemName(L"catalogue_top_item"));
  EXPECT_TRUE(Items().NamesOf(kGenderFemale, 1).empty());
  // With nothing listed, the draw returns the empty text.
  EXPECT_EQ(GetRandomClothingItemName(kGenderFemale, 1), L"");
}

}  // namespace
