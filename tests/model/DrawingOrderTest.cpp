// The dressed model's drawing order (table entry i is (i + 1) x 10 in these tests), the special
// layering rules, the "_below" names and what headwear does to the hair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ZuvoResourceRegistry.h"
#include "model/DressedModelActor.h"
#include "tests/model/DressedModelFixture.h"

namespace modeltest {
namespace {

class DrawingOrderTest : public DressedModelTest {
 protected:
  // Dresses a model with a female look and applies everything, as a frame would.
  static void Dress(DressedModelActor& model, const std::vector<std::wstring>& names) {
    model.SetModelDescription(L"looks.xml:desc_female");
    model.ApplyPropertyChanges();
    for (const std::wstring& name : names) model.PutOn(name);
    model.ApplyPropertyChanges();
    model.UpdateLayerPriorities();
  }
};

TEST_F(DrawingOrderTest, NakedModelSetsOnlyTheHair) {
  DressedModelActor model;
  model.GetTopKit().SetPriority(7);
  model.UpdateLayerPriorities();
  EXPECT_EQ(model.GetBody().GetHairLayer().GetParent(), &model);
  EXPECT_EQ(model.GetBody().GetHairLayer().GetPriority(), 90 + 150);
  EXPECT_EQ(model.GetTopKit().GetPriority(), 7);
  EXPECT_EQ(model.GetBody().GetPriority(), 5);
}

TEST_F(DrawingOrderTest, RulesMovePiecesAccessoriesAndHair) {
  struct Case {
    const char* label;
    std::vector<std::wstring> worn;
    const wchar_t* first;
    const wchar_t* second;
    int firstWants, secondWants;
    int top, bottom, hair;  // -1: not checked
  } const cases[] = {
      {"no rule", {L"top_item", L"skirt_item"}, nullptr, nullptr, -1, -1, 40, 30, 240},
      {"top over skirt", {L"top_item", L"skirt_item"}, L"top_kit", L"skirt_kit", 2, -1, 130, 30, 240},
      {"both wishes", {L"top_item", L"skirt_item"}, L"top_kit", L"skirt_kit", 2, 5, 130, 160, 240},
      {"wishes of -1", {L"top_item", L"skirt_item"}, L"top_kit", L"skirt_kit", -1, -1, 40, 30, 240},
      {"hat under the hair", {L"hat_item"}, L"hat_kit", L"looks.xml:hair_long_hat", -1, 1, -1, -1, 120},
      {"necklace over the top", {L"top_item", L"pearls_item"}, L"necklace_kit", L"top_kit", -1, 6, 170, -1, 240},
      {"a wish past the table", {L"top_item", L"skirt_item"}, L"top_kit", L"skirt_kit", 42, -1, 40, 30, 240},
  };
  for (const Case& c : cases) {
    GetSpecialCaseTable().Clear();
    if (c.first) Rule(c.first, c.second, c.firstWants, c.secondWants);
    DressedModelActor model;
    Dress(model, c.worn);
    if (c.top >= 0) {
      EXPECT_EQ(model.GetTopKit().GetPriority(), c.top) << c.label;
    }
    if (c.bottom >= 0) {
      EXPECT_EQ(model.GetBottomKit().GetPriority(), c.bottom) << c.label;
    }
    EXPECT_EQ(model.GetBody().GetHairLayer().GetPriority(), c.hair) << c.label;
    // The children are drawn in ascending priority.
    const std::vector<zs::Item*>& children = model.GetChildren();
    for (size_t i = 1; i < children.size(); ++i) {
      EXPECT_LE(children[i - 1]->GetPriority(), children[i]->GetPriority()) << c.label;
    }
  }
}

TEST_F(DrawingOrderTest, TheLaterAccessoryInKeyOrderDecides) {
  // Keys "pearls_item" < "scarf_kit": the scarf's rule is applied last.
  Rule(L"necklace_kit", L"top_kit", -1, 5);
  Rule(L"scarf_kit", L"top_kit", -1, 6);
  DressedModelActor model;
  Dress(model, {L"top_item", L"scarf_kit", L"pearls_item"});
  EXPECT_EQ(model.GetTopKit().GetPriority(), 170);
  EXPECT_EQ(model.FindAccessoryKit(L"pearls_item")->GetPriority(), 70);
}

TEST_F(DrawingOrderTest, FaultyLayersLeavePrioritiesAsTheyAre) {
  DressedModelActor model;
  Dress(model, {L"deep_kit", L"nothing_at_all"});
  model.SetShoes(L"no_such_shoes");
  model.GetShoesKit().SetPriority(33);
  model.ApplyPropertyChanges();
  model.UpdateLayerPriorities();
  EXPECT_EQ(model.GetTopKit().GetPriority(), 0);  // layer 42 is past the table's end
  EXPECT_EQ(model.GetShoesKit().GetPriority(), 33);  // neither item nor kit: no layer read
  EXPECT_TRUE(model.GetShoesKit().GetLayers().empty());

  // A table shorter than 9 entries: the hair keeps its priority.
  GetResourceRegistry().ResetForTests();
  Define("short.xml", R"(<intarray name="layer_to_priority_table"><n value="1"/><n value="2"/></intarray>)");
  DressedModelActor shortTable;
  shortTable.UpdateLayerPriorities();
  EXPECT_EQ(shortTable.GetBody().GetHairLayer().GetPriority(), 400);
  EXPECT_EQ(shortTable.GetBody().GetHairLayer().GetParent(), &shortTable);
}

TEST_F(DrawingOrderTest, BelowNames) {
  Define("below.xml", R"(
    <kit name="x_fullcolor_kit" gender="female" kitType="Shirt" layer="1"/>
    <kit name="x_below_fullcolor_kit" gender="female" kitType="Shirt" layer="1"/>
    <kit name="z_colorized" gender="female" kitType="Shirt" layer="1"/>
    <kit name="z_below_colorized" gender="female" kitType="Shirt" layer="1"/>
    <shirt name="y_colorized_item" kit="top_kit"/>
    <shirt name="y_below_colorized_item" kit="top_kit"/>
    <shirt name="w_fullcolor_item" kit="top_kit"/>)");
  struct Case {
    const wchar_t* name;
    const wchar_t* below;
  } const cases[] = {
      {L"x_fullcolor_kit", L"x_below_fullcolor_kit"},  // "_fullcolor" before "_kit"
      {L"y_colorized_item", L"y_below_colorized_item"},
      {L"z_colorized", L""},            // a kit looks for "_fullcolor" and "_kit" only
      {L"top_kit", L"top_below_kit"},
      {L"w_fullcolor_item", L""},       // candidate not defined
      {L"top_item", L""},
      {L"unknown_kit", L""},            // neither item nor kit
      {L"", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeBelowName(c.name), c.below) << c.name;
}

TEST_F(DrawingOrderTest, HatsSwapTheHairForItsHatVariantAndBack) {
  DressedModelActor model;
  Dress(model, {});
  ModelBodyActor& body = model.GetBody();
  ASSERT_EQ(body.GetHair(), L"looks.xml:hair_long");
  for (int round = 0; round < 2; ++round) {
    model.AddAccessory(L"hat_item");
    model.ApplyPropertyChanges();
    EXPECT_EQ(body.GetHair(), L"looks.xml:hair_long_hat") << round;
    EXPECT_EQ(model.GetHatlessHair(), L"looks.xml:hair_long");
    model.RemoveAccessory(L"hat_item");
    model.ApplyPropertyChanges();
    EXPECT_EQ(body.GetHair(), L"looks.xml:hair_long") << round;
    EXPECT_EQ(model.GetHatlessHair(), L"");
  }
  // A hair accessory hides the hair; with a hat as well the hair still turns to its variant.
  model.AddAccessory(L"wig_item");
  model.ApplyPropertyChanges();
  EXPECT_FALSE(body.IsHairVisible());
  model.AddAccessory(L"hat_item");
  model.ApplyPropertyChanges();
  EXPECT_FALSE(body.IsHairVisible());
  EXPECT_EQ(body.GetHair(), L"looks.xml:hair_long_hat");
  // A hair without a listed variant stays under the hat.
  model.RemoveAllAccessories();
  model.ApplyPropertyChanges();
  EXPECT_TRUE(body.IsHairVisible());
  body.SetHair(L"looks.xml:hair_short");
  model.AddAccessory(L"hat_item");
  model.ApplyPropertyChanges();
  EXPECT_EQ(body.GetHair(), L"looks.xml:hair_short");
  EXPECT_EQ(model.GetHatlessHair(), L"");
}

TEST_F(DrawingOrderTest, TheFirstAccessorySitsBelowTheBehindTopUntilTheOrderIsRecomputed) {
  DressedModelActor model;
  Dress(model, {L"top_item", L"pearls_item"});
  model.RemoveAccessory(L"pearls_item");
  model.AddAccessory(L"chain_item");
  model.ApplyPropertyChanges();  // the accessory views are rebuilt after the rule ran: no effect
  EXPECT_EQ(model.FindAccessoryKit(L"chain_item")->GetPriority(), 70);
  model.SetShoes(L"shoes_item");
  model.ApplyPropertyChanges();  // now the rule meets a built view: behind top (20) - 10
  EXPECT_EQ(model.FindAccessoryKit(L"chain_item")->GetPriority(), 10);
  model.UpdateLayerPriorities();
  EXPECT_EQ(model.FindAccessoryKit(L"chain_item")->GetPriority(), 70);
}

}  // namespace
}  // namespace modeltest
