// Model looks drawn without repeats from their lists' bags, the defaults of undefined and empty
// lists, hats hiding hair, image lists and the clothing type of a name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/catalog/GameResourceHelpers.h"
#include "data/catalog/ImageListFactory.h"
#include "data/catalog/ModelLooks.h"
#include "data/TResourceHandle.h"
#include "tests/data/DataFixture.h"

namespace {

using Looks = datatest::CatalogTest;
using Set = std::set<std::wstring>;

// Three draws from a three-entry list can only give three distinct values if each list's bag hands
// out every entry once before it refills, and the second pass checks that the refill again yields
// all three.
TEST_F(Looks, EachEntryComesOncePerPassAndEachListHasItsOwnBag) {
  WriteDefinitions("looks.xml", R"(
      <wstringarray name="looks_hair_a"><v value="a1"/><v value="a2"/><v value="a3"/></wstringarray>
      <wstringarray name="looks_hair_b"><v value="b1"/><v value="b2"/><v value="b3"/></wstringarray>
      <wstringarray name="FEMALE_MODEL_DESCRIPTIONS"><v value="d1"/><v value="d2"/><v value="d3"/></wstringarray>)");
  LoadResourceFile(L"looks.xml");
  // The assertions below expect that genders other than male also draw from
  // FEMALE_MODEL_DESCRIPTIONS.
  const istring female(L"looks_gender_f"), other(L"looks_gender_o"), male(L"male");
  for (int pass = 0; pass < 2; ++pass) {
    Set hairA, hairB, faces, descriptionsF, descriptionsO;
    // Tests Actor placement, rotation, animation cels, hit testing, alpha and drawing, using
    // RecordingSurface images and a RecordingDisplay that logs each draw call instead of drawing.
    // Actors are hung under the fixture's root_ so that root-space conversions, rendering and
    // event dispatch reach them. Each test sets up its actors first and then checks through
    // queries, a Render pass or a dispatched mouse event.
    for (int i = 0; i < 3; ++i) {
      // One list drawn for two genders shares a bag; the second list has its own.
      hairA.insert(PickRandomHairStyle(L"looks_hair_a", i % 2 ? female : male));
      hairB.insert(PickRandomHairStyle(L"looks_hair_b", female));
      faces.insert(PickRandomFace(L"looks_hair_a", female));  // faces keep bags apart from hair
      descriptionsF.insert(PickRandomModelDescription(female));
      descriptionsO.insert(PickRandomModelDescription(other));
    }
    EXPECT_EQ(hairA, (Set{L"a1", L"a2", L"a3"}));
    EXPECT_EQ(hairB, (Set{L"b1", L"b2", L"b3"}));
    EXPECT_EQ(faces, (Set{L"a1", L"a2", L"a3"}));
    EXPECT_EQ(descriptionsF, (Set{L"d1", L"d2", L"d3"}));
    EXPECT_EQ(descriptionsO, (Set{L"d1", L"d2", L"d3"}));
  }
}

TEST_F(Looks, UndefinedAndEmptyListsGiveTheGendersDefault) {
  WriteDefinitions("looks.xml", R"(<wstringarray name="looks_empty"/>)");
  LoadResourceFile(L"looks.xml");
  const size_t bags = CountModelLookBags();
  const istring male(L"male"), female(L"female");
  EXPECT_EQ(PickRandomHairStyle(L"looks_undefined", male), L"xml/model_image_resources.xml:male_hair_style_1");
  EXPECT_EQ(PickRandomHairStyle(L"looks_undefined", female), L"xml/model_image_resources.xml:female_hair_style_1");
  EXPECT_EQ(PickRandomFace(L"looks_undefined", male), L"xml/model_image_resources.xml:male_model1_face1");
  // An unrecognised gender is expected to get the female default.
  EXPECT_EQ(PickRandomFace(L"looks_undefined", istring(L"looks_x")), L"xml/model_image_resources.xml:female_model1_face1");
  EXPECT_EQ(PickRandomModelDescription(male), L"xml/model_image_resources.xml:male_model_a_description");
  EXPECT_EQ(CountModelLookBags(), bags);
  EXPECT_EQ(PickRandomFace(L"looks_empty", male), L"xml/model_image_resources.xml:male_model1_face1");
  // Asking the empty list a second time gives the same default again rather than failing on an
  // empty bag.
  EXPECT_EQ(PickRandomFace(L"looks_empty", male), L"xml/model_image_resources.xml:male_model1_face1");
}

TEST_F(Looks, HatsHideTheHairOfTheirGendersList) {
  WriteDefinitions("hats.xml", R"(<wstringarray name="FEMALE_MODEL_HAIRS_HAT"><v value="x:long"/></wstringarray>)");
  LoadResourceFile(L"hats.xml");
  // The hat list named FEMALE is expected to serve both female and any gender that is not male.
  EXPECT_TRUE(IsHairHiddenByHat(L"x:long", istring(L"female")));
  EXPECT_TRUE(IsHairHiddenByHat(L"x:long", istring(L"looks_other")));
  EXPECT_FALSE(IsHairHiddenByHat(L"x:long", istring(L"male")));  // no male list
  // Hair names are matched in their exact letter case here, so "x:LONG" is not hidden.
  EXPECT_FALSE(IsHairHiddenByHat(L"x:LONG", istring(L"female")));
}

TEST_F(Looks, ImageListsKeepAnEntryForEveryChild) {
  // The imagelist factory is registered here because the CatalogTest fixture sets up only the
  // clothing tags.
  Registry().RegisterFactory(istring(L"imagelist"), std::make_shared<ImageListFactory>());
  WriteDefinitions("lists.xml", R"(<imagelist name="looks_list"><image src="a"/><other/><x src="c"/></imagelist>
      <kit name="looks_kit" kitType="Shoes"/><shoes name="looks_item" kit="looks_kit"/><shirt name="looks_orphan"/>)");
  LoadResourceFile(L"lists.xml");
  const TResourceHandle<std::vector<std::wstring>> list{istring(L"looks_list")};
  ASSERT_TRUE(list);
  // Every child gives one entry whatever its tag, and a child with no src gives an empty text.
  EXPECT_EQ(*list, (std::vector<std::wstring>{L"a", L"", L"c"}));

  // The test expects 3 for a kit declared with kitType Shoes. An item naming that kit takes the
  // kit's value, while an item without a kit and an undefined name both give 0.
  EXPECT_EQ(GetClothingTypeByName(istring(L"looks_kit")), 3);
  EXPECT_EQ(GetClothingTypeByName(istring(L"looks_item")), 3);
  EXPECT_EQ(GetClothingTypeByName(istring(L"looks_orphan")), 0);
  EXPECT_EQ(GetClothingTypeByName(istring(L"looks_nothing")), 0);
  // The comparison ignores letter case, and a non-empty name against empty text gives 1.
  EXPECT_EQ(CompareIStringNoCase(istring(L""), L""), 0);
  EXPECT_EQ(CompareIStringNoCase(istring(L"looks_kit"), L"LOOKS_KIT"), 0);
  EXPECT_EQ(CompareIStringNoCase(istring(L"looks_kit"), L""), 1);
  // A name with no localised text defined comes back unchanged.
  EXPECT_EQ(GetLocalizedAttributeName(istring(L"looks_attr")), L"looks_attr");
}

}  // namespace
