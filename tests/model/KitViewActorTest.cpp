// Garment views over a small catalogue written by the test: which layers a kit builds, where and
// at which priorities they stand, how they are tinted, and what a change rebuilds or re-tints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ZuvoResourceRegistry.h"
#include "framework/resources/ResourceManager.h"
#include "model/AccessoryKitActor.h"
#include "model/BottomKitActor.h"
#include "model/KitViewActor.h"
#include "model/OnePieceKitActor.h"
#include "model/ShoesKitActor.h"
#include "model/TopKitActor.h"
#include "tests/model/ModelFixture.h"

namespace modeltest {
namespace {

using zs::Color;
using zs::Point;

// Settings first: a kit reads its offset and accent flag while it is built.
constexpr const char* kSettings = R"(
  <intarray name="layer_to_priority_table"><n value="100"/><n value="200"/><n value="300"/><n value="400"/></intarray>
  <Point name="female_top_offset" value="10,20"/>
  <Point name="male_shoes_offset" value="-5,7"/>
  <Point name="tee_offset" value="3,4"/>
  <bool name="tee_draw_accents_below_pattern" value="true"/>
  <colorDefinition name="red" r="200" g="30" b="40"/>
  <colorDefinition name="blue" r="40" g="70" b="190"/>
  <colorDefinition name="white" r="250" g="250" b="250" a="200"/>
  <imagelist name="tee_front"><img src="tee_base"/><img src="tee_shading"/><img src="tee_accent"/><img src="tee_accent_shading"/></imagelist>
  <imagelist name="tee_patterns"><img src="tee_stripes"/><img src="tee_dots"/></imagelist>
  <imagelist name="plain_front"><img src="plain_base"/></imagelist>
  <imagelist name="plain_patterns"><img src="plain_stripes"/></imagelist>
  <imagelist name="gappy_front"><img src="tee_base"/><img/><img src="tee_accent"/><img src="tee_accent_shading"/><img src="tee_base"/></imagelist>
  <imagelist name="blank_patterns"><img/><img src="tee_stripes"/></imagelist>
  <imagelist name="holes_front"><img src="tee_base"/><img src="undefined_image"/><img src="tee_accent"/></imagelist>
)";

// tee has two patterns and a four-entry front list. plain has one entry. gappy has a blank second
// entry plus a fifth. holes names an undefined image. blank's pattern list starts with an empty
// entry. unlisted names a list that does not exist. high_layer's layer 9 lies beyond the
// four-entry priority table. tee_item dresses tee in dots with named colours.
constexpr const char* kKits = R"(
  <kit name="tee" gender="female" kitType="Shirt" layer="3" front="tee_front" patterns="tee_patterns">
    <patterns><pattern name="stripes"/><pattern name="dots"/></patterns>
  </kit>
  <kit name="plain" gender="male" kitType="Shoes" layer="2" front="plain_front" patterns="plain_patterns">
    <patterns><pattern name="stripes"/></patterns>
  </kit>
  <kit name="gappy" gender="female" kitType="Shirt" layer="1" front="gappy_front" patterns="tee_patterns">
    <patterns><pattern name="stripes"/></patterns>
  </kit>
  <kit name="holes" gender="female" kitType="Shirt" layer="1" front="holes_front"/>
  <kit name="blank" gender="female" kitType="Shirt" layer="1" front="tee_front" patterns="blank_patterns">
    <patterns><pattern name="plain"/><pattern name="stripes"/></patterns>
  </kit>
  <kit name="unlisted" gender="female" kitType="Shirt" layer="1" front="no_such_list"/>
  <kit name="high_layer" gender="female" kitType="Shirt" layer="9" front="plain_front"/>
  <shirt name="tee_item" kit="tee" baseColor="red" pattern="dots" patternColor="white" accentColor="blue"/>
)";

// Only tee_base (crop 2, 1) and tee_stripes (crop 6, 8) have crops; these are the offsets the
// position test adds.
constexpr const char* kImages = R"(
  <image id="tee_base" file="tee_base.img" crop="2,1,30,40"/>
  <image id="tee_shading" file="tee_shading.img"/>
  <image id="tee_accent" file="tee_accent.img"/>
  <image id="tee_accent_shading" file="tee_accent_shading.img"/>
  <image id="tee_stripes" file="tee_stripes.img" crop="6,8,10,10"/>
  <image id="tee_dots" file="tee_dots.img"/>
  <image id="plain_base" file="plain_base.img"/>
  <image id="plain_stripes" file="plain_stripes.img"/>
)";

class KitViewTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // Every image file is written as a 30 x 40 fake before any definition names it.
    for (const char* image : {"tee_base", "tee_shading", "tee_accent", "tee_accent_shading", "tee_stripes",
                              "tee_dots", "plain_base", "plain_stripes"}) {
      WriteFile(std::string(image) + ".img", zs::test::FakeImage(30, 40));
    }
    DefineImages(kImages);
    Define("settings.xml", kSettings);
    Define("kits.xml", kKits);
  }

  // The layer names in creation order.
  static std::vector<std::wstring> Names(const KitViewActor& view) {
    std::vector<std::wstring> names;
    for (const auto& layer : view.GetLayers()) names.push_back(layer->GetName());
    return names;
  }
  static zs::Actor* Layer(KitViewActor& view, const std::wstring& name) {
    // Looks a layer up by name; the result is null when no child has that name.
    return dynamic_cast<zs::Actor*>(view.FindChild(name));
  }
  // Colours are compared as packed ARGB values.
  static uint32_t Argb(const Color& c) { return c.GetARGB(); }
};

// Front list entries map in order to _base, _shading, _accent_base and _accent_shading. The
// pattern layer comes from the patterns list at the index of the matching pattern name and follows
// _base. gappy's blank second entry drops _shading, and its fifth entry adds nothing.
TEST_F(KitViewTest, TheImageListDecidesTheLayers) {
  struct Case {
    const wchar_t* kit;
    const wchar_t* pattern;
    bool back;
    std::vector<std::wstring> layers;
  } const cases[] = {
      {L"tee", L"dots", false, {L"_base", L"_pattern", L"_shading", L"_accent_base", L"_accent_shading"}},
      {L"tee", L"", false, {L"_base", L"_shading", L"_accent_base", L"_accent_shading"}},
      {L"tee", L"Dots", false, {L"_base", L"_shading", L"_accent_base", L"_accent_shading"}},  // exact names
      {L"plain", L"stripes", false, {L"_base"}},  // one entry: the base only, even with a pattern
      {L"gappy", L"stripes", false, {L"_base", L"_pattern", L"_accent_base", L"_accent_shading"}},
      {L"holes", L"", false, {L"_base", L"_accent_base"}},  // an undefined image leaves its layer out
      {L"unlisted", L"", false, {}},
      {L"no_such_kit", L"", false, {}},
      {L"tee", L"dots", true, {}},  // no kit names back-view lists
  };
  for (const Case& c : cases) {
    KitViewActor view;
    view.SetKit(c.kit);
    view.SetPatternName(c.pattern);
    view.SetBackViewType(c.back);
    // Setters only record changes; the layers are built when the view cycles.
    EXPECT_TRUE(view.GetLayers().empty());  // nothing until the changes are applied
    view.Cycle();
    EXPECT_EQ(Names(view), c.layers) << c.kit << L" " << c.pattern;
    // Every layer is a child, and the view has no other children.
    EXPECT_EQ(view.GetChildren().size(), c.layers.size());
    // Applying the changes clears every dirty bit.
    EXPECT_EQ(view.GetDirtyBits(), 0);
  }
}

// An image with an empty id now exists. Pattern "plain" is index 0 of blank_patterns, whose entry
// is blank, and it must not resolve to that image. "stripes" is index 1 and resolves to
// tee_stripes.
TEST_F(KitViewTest, APatternWithoutAPictureHasNoLayerEvenWhenAnImageHasAnEmptyId) {
  // An image loaded from a file without an id of its own.
  ASSERT_NE(zs::GetResourceManager()->GetImageFromFile(L"tee_dots.img", L""), nullptr);
  for (const wchar_t* pattern : {L"plain", L"stripes"}) {
    KitViewActor view;
    view.SetKit(L"blank");
    view.SetPatternName(pattern);
    view.Cycle();
    const bool pictured = std::wstring(pattern) == L"stripes";
    EXPECT_EQ(view.FindChild(L"_pattern") != nullptr, pictured) << pattern;
    // 5 is the four front layers plus the pattern; 4 is the front layers alone.
    EXPECT_EQ(view.GetLayers().size(), pictured ? 5u : 4u) << pattern;
  }
}

// tee_draw_accents_below_pattern is true. _accent_base therefore gets priority 1, between _base at
// 0 and _pattern at 10, while _accent_shading stays at 40.
TEST_F(KitViewTest, AccentsBelowThePatternDrawJustAboveTheBase) {
  KitViewActor view;
  view.ShowItem(L"tee_item");
  view.ApplyPropertyChanges();
  std::vector<std::pair<std::wstring, int32_t>> order;
  // Sorting by priority makes the child order the draw order being checked.
  view.SortChildren();
  for (const zs::Item* child : view.GetChildren()) order.emplace_back(child->GetName(), child->GetPriority());
  const std::vector<std::pair<std::wstring, int32_t>> expected = {
      {L"_base", 0}, {L"_accent_base", 1}, {L"_pattern", 10}, {L"_shading", 20}, {L"_accent_shading", 40}};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(view.GetPriority(), 400);  // entry 3 of the table: the kit's layer
}

// tee is female, so the top view adds female_top_offset (10, 20), then tee_offset (3, 4), then the
// crop. A plain view adds no category point, and the bottom view finds none. plain is male and has
// no kit offset and no crop, so its base is exactly male_shoes_offset (-5, 7).
TEST_F(KitViewTest, LayersStandAtTheCategoryOffsetPlusTheKitOffsetPlusTheCrop) {
  struct Case {
    std::unique_ptr<KitViewActor> view;
    const wchar_t* kit;
    Point base;     // the "_base" layer (crop 2, 1)
    Point pattern;  // the stripes (crop 6, 8)
  };
  Case cases[] = {
      {std::make_unique<TopKitActor>(), L"tee", Point(10 + 3 + 2, 20 + 4 + 1), Point(10 + 3 + 6, 20 + 4 + 8)},
      {std::make_unique<KitViewActor>(), L"tee", Point(3 + 2, 4 + 1), Point(3 + 6, 4 + 8)},
      {std::make_unique<BottomKitActor>(), L"tee", Point(3 + 2, 4 + 1), Point(3 + 6, 4 + 8)},  // no such point
      {std::make_unique<ShoesKitActor>(), L"plain", Point(-5, 7), Point()},  // a male kit: "male_shoes_offset"
  };
  for (Case& c : cases) {
    c.view->ShowKit(c.kit);
    c.view->SetPatternName(L"stripes");
    c.view->ApplyPropertyChanges();
    // The category is streamed only to name the failing case.
    ASSERT_NE(Layer(*c.view, L"_base"), nullptr) << c.view->GetOffsetCategory();
    EXPECT_EQ(Layer(*c.view, L"_base")->GetPosition(), c.base) << c.view->GetOffsetCategory();
    // plain's one-entry list builds no pattern layer, so its expected pattern point is never
    // checked.
    if (zs::Actor* pattern = Layer(*c.view, L"_pattern")) {
      EXPECT_EQ(pattern->GetPosition(), c.pattern) << c.view->GetOffsetCategory();
    }
  }
  // These two subclasses are checked only for the category name they report.
  EXPECT_EQ(OnePieceKitActor().GetOffsetCategory(), L"onePiece");
  EXPECT_EQ(AccessoryKitActor().GetOffsetCategory(), L"accessory");
}

// Traced for _base: the view colour has r 128 and the named red has r 200, so the layer gets 128 *
// 200 / 255 = 100 with red's g 30 and b 40. The pattern's white gives 128 * 250 / 255 = 125 and
// keeps alpha 200.
TEST_F(KitViewTest, ColoursTintInPlaceWhileOtherChangesMakeNewLayers) {
  KitViewActor view;
  view.SetColor(Color(128, 255, 255, 255));
  view.SetAddColor(Color(1, 2, 3, 0));
  view.ShowItem(L"tee_item");
  view.Cycle();
  const std::vector<std::shared_ptr<zs::Actor>> built = view.GetLayers();
  ASSERT_EQ(built.size(), 5u);
  // The view's colour times the named colour; shadings are tinted white; all take the added colour.
  EXPECT_EQ(Argb(Layer(view, L"_base")->GetColor()), Argb(Color(128 * 200 / 255, 30, 40, 255)));
  EXPECT_EQ(Argb(Layer(view, L"_pattern")->GetColor()), Argb(Color(128 * 250 / 255, 250, 250, 200)));
  EXPECT_EQ(Argb(Layer(view, L"_shading")->GetColor()), Argb(Color(128, 255, 255, 255)));
  EXPECT_EQ(Argb(Layer(view, L"_accent_shading")->GetAddColor()), Argb(Color(1, 2, 3, 0)));

  // Changing only colour names re-tints the existing actors. With blue, _base gets r 128 * 40 /
  // 255 = 20.
  view.SetBaseColor(L"blue");
  view.SetAccentColor(L"red");
  view.Cycle();
  EXPECT_EQ(view.GetLayers(), built);  // the same actors
  EXPECT_EQ(Argb(Layer(view, L"_base")->GetColor()), Argb(Color(128 * 40 / 255, 70, 190, 255)));
  EXPECT_EQ(Argb(Layer(view, L"_accent_base")->GetColor()), Argb(Color(128 * 200 / 255, 30, 40, 255)));

  view.SetColor(Color(255, 255, 255, 255));  // the view's own colour re-tints too
  // Drawing also applies a pending colour change. With the view at full white, _base is exactly
  // blue.
  view.Draw(zs::DrawContext());
  EXPECT_EQ(view.GetLayers(), built);
  EXPECT_EQ(Argb(Layer(view, L"_base")->GetColor()), Argb(Color(40, 70, 190, 255)));

  view.SetItem(L"something else");  // the item alone changes no layer
  view.Cycle();
  EXPECT_EQ(view.GetLayers(), built);

  // The unary plus turns each captureless lambda into a plain function pointer, so the three share
  // one list type.
  for (auto change : {+[](KitViewActor& v) { v.SetPatternName(L"stripes"); },
                      +[](KitViewActor& v) { v.SetOffsetCategory(L"top"); },
                      +[](KitViewActor& v) { v.SetKit(L"gappy"); }}) {
    // The copy keeps the old actors alive, so their parent can be checked after the rebuild.
    const std::vector<std::shared_ptr<zs::Actor>> before = view.GetLayers();
    change(view);
    view.Cycle();
    ASSERT_FALSE(view.GetLayers().empty());
    for (const auto& layer : view.GetLayers()) {
      for (const auto& old : before) EXPECT_NE(layer, old);
      EXPECT_EQ(layer->GetParent(), &view);
    }
    // Each replaced layer is detached from the view, not left behind as a child.
    for (const auto& old : before) EXPECT_EQ(old->GetParent(), nullptr);
  }
}

// The unknown name yields pure white with no added colour, even though the view's colour is grey
// and its added colour is 9.
TEST_F(KitViewTest, AnUnknownColourLeavesItsLayerWhite) {
  KitViewActor view;
  view.SetColor(Color(128, 128, 128, 255));
  view.SetKit(L"tee");
  view.SetBaseColor(L"no_such_colour");
  view.SetAddColor(Color(9, 9, 9, 0));
  view.Cycle();
  ASSERT_NE(Layer(view, L"_base"), nullptr);
  EXPECT_EQ(Argb(Layer(view, L"_base")->GetColor()), Argb(Color(255, 255, 255, 255)));
  EXPECT_EQ(Argb(Layer(view, L"_base")->GetAddColor()), 0u);
  // Without a colour name the layer is tinted white, which carries the view's colour.
  EXPECT_EQ(Argb(Layer(view, L"_accent_base")->GetColor()), Argb(Color(255, 255, 255, 255)));
  view.SetAccentColor(L"red");
  // Setting the accent to red and back to empty still counts as a change. The re-tint then gives
  // the layer the view's grey.
  view.SetAccentColor(L"");
  view.Cycle();
  EXPECT_EQ(Argb(Layer(view, L"_accent_base")->GetColor()), Argb(Color(128, 128, 128, 255)));
}

// A kit signal is expected from each ShowClothing call, giving a count of 2 by the time the same
// kit name is set again.
TEST_F(KitViewTest, ShowingItemsKitsAndOtherNames) {
  KitViewActor view;
  int kitChanges = 0;
  view.ConnectKit([&kitChanges](const std::wstring&, const std::wstring&) { ++kitChanges; });

  view.ShowClothing(L"tee_item");
  EXPECT_EQ(view.GetItem(), L"tee_item");
  EXPECT_EQ(view.GetKit(), L"tee");
  EXPECT_EQ(view.GetPatternName(), L"dots");
  EXPECT_EQ(view.GetBaseColor(), L"red");
  EXPECT_EQ(view.GetPatternColor(), L"white");
  EXPECT_EQ(view.GetAccentColor(), L"blue");
  EXPECT_EQ(kitChanges, 1);

  // The name is not an item, so it is taken as a kit: the item is cleared while the previous looks
  // stay.
  view.ShowClothing(L"gappy");  // a kit after an item keeps the item's looks
  EXPECT_EQ(view.GetItem(), L"");
  EXPECT_EQ(view.GetKit(), L"gappy");
  EXPECT_EQ(view.GetPatternName(), L"dots");
  EXPECT_EQ(view.GetBaseColor(), L"red");
  EXPECT_EQ(view.GetAccentColor(), L"blue");

  view.ApplyPropertyChanges();
  view.SetKit(L"gappy");  // the same name: nothing changes, nothing fires
  EXPECT_EQ(kitChanges, 2);
  EXPECT_EQ(view.GetDirtyBits(), 0);

  // A name that is neither item nor kit is still stored as the kit and builds no layers.
  view.ShowClothing(L"neither_item_nor_kit");
  EXPECT_EQ(view.GetKit(), L"neither_item_nor_kit");
  view.Cycle();
  EXPECT_TRUE(view.GetLayers().empty());
  EXPECT_TRUE(view.GetChildren().empty());

  view.ShowItem(L"");  // the empty item empties the view and its looks
  EXPECT_EQ(view.GetKit(), L"");
  EXPECT_EQ(view.GetBaseColor(), L"");
  EXPECT_EQ(view.GetPatternName(), L"");
  // The emptied view reports gender female, clothing type 0 and pattern index -1.
  EXPECT_EQ(view.GetGender(), istring(L"female"));
  EXPECT_EQ(view.GetClothingType(), 0);
  EXPECT_EQ(view.GetPatternIndex(), -1);
}

// "pattern" and "_PatternName" both set the pattern name, so the signal sees "stripes<" (the old
// value was empty) and then "dots<stripes". Nine keys reach eight properties, which gives dirty
// bits 0xff. "yes" is read as true.
TEST_F(KitViewTest, PropertiesComeFromTheirKeysAndSignalNewAndOldValues) {
  KitViewActor view;
  std::vector<std::wstring> seen;
  view.ConnectPatternName([&seen](const std::wstring& n, const std::wstring& o) { seen.push_back(n + L"<" + o); });
  struct Key {
    const wchar_t* key;
    const wchar_t* value;
  } const keys[] = {{L"_Kit", L"tee"},           {L"pattern", L"stripes"},     {L"_PatternName", L"dots"},
                    {L"baseColor", L"red"},      {L"_PatternColor", L"white"}, {L"accentColor", L"blue"},
                    {L"_Item", L"tee_item"},     {L"backViewType", L"yes"},    {L"_OffsetCategory", L"top"}};
  for (const Key& k : keys) view.SetProperty(k.key, k.value);
  EXPECT_EQ(view.GetKit(), L"tee");
  EXPECT_EQ(view.GetPatternName(), L"dots");
  EXPECT_EQ(view.GetBaseColor(), L"red");
  EXPECT_EQ(view.GetPatternColor(), L"white");
  EXPECT_EQ(view.GetAccentColor(), L"blue");
  EXPECT_EQ(view.GetItem(), L"tee_item");
  EXPECT_TRUE(view.GetBackViewType());
  EXPECT_EQ(view.GetOffsetCategory(), L"top");
  EXPECT_EQ(view.GetDirtyBits(), 0xff);
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"stripes<", L"dots<stripes"}));
  view.SetProperty(L"Pattern", L"x");  // keys are compared exactly
  EXPECT_EQ(view.GetPatternName(), L"dots");
}

// Priority 77 must survive three rounds of applying, and each message must be logged once.
// Dropping the table applies only to the last case, so the first two still have it.
TEST_F(KitViewTest, APriorityThatCannotBeFoundKeepsTheCurrentOneAndIsLoggedOnce) {
  struct Case {
    const wchar_t* kit;
    bool withTable;
    const wchar_t* logged;
  } const cases[] = {
      {L"high_layer", true, L"layer 9 of kit high_layer is outside layer_to_priority_table"},
      {L"kit_nobody_defined", true, L"no kit \"kit_nobody_defined\""},
      {L"tee", false, L"no int array layer_to_priority_table"},
  };
  for (const Case& c : cases) {
    // Defining the table's name as null takes the table away for this case.
    if (!c.withTable) GetResourceRegistry().DefineResource(istring(L"layer_to_priority_table"), nullptr);
    KitViewActor view;
    view.SetPriority(77);
    view.SetKit(c.kit);
    for (int i = 0; i < 3; ++i) {
      view.ApplyLayerPriority();
      view.ApplyPropertyChanges();
    }
    EXPECT_EQ(view.GetPriority(), 77) << c.kit;
    EXPECT_EQ(CountLogged(c.logged), 1) << c.kit;
  }
}

// The probe records which layers are visible and their added red each time it draws. In the first
// outline pass only the base layers show, with 201 / 2 = 100. At the end all five show the view's
// added 4, _base is back to plain red and nothing is left dirty.
TEST_F(KitViewTest, TheOutlinePassShowsTheBaseLayersInHalfTheOutlineColourAndPutsThemBack) {
  // Notes which layers show, and in what added colour, while the view draws its outline copies.
  struct Probe : zs::Item {
    void Draw(const zs::DrawContext&) override {
      auto* view = dynamic_cast<KitViewActor*>(GetParent());
      std::wstring shown;
      for (const auto& layer : view->GetLayers()) {
        if (layer->IsVisible()) shown += layer->GetName() + L"=" + std::to_wstring(layer->GetAddColor().r) + L" ";
      }
      seen.push_back(shown);
    }
    std::vector<std::wstring> seen;
  };
  KitViewActor view;
  view.ShowItem(L"tee_item");
  view.SetAddColor(Color(4, 4, 4, 0));
  view.ApplyPropertyChanges();
  Probe probe;
  // Priority 1000 puts the probe above every layer, so it draws after them.
  probe.SetPriority(1000);
  view.AddChild(&probe);  // added after the build: a rebuild would drop it
  view.SetOutlineEnable(true);
  view.SetOutlineColor(Color(201, 100, 50, 255));
  zs::itemtest::RecordingDisplay display;
  zs::DrawContext context;
  context.display = &display;
  view.Draw(context);
  ASSERT_EQ(probe.seen.size(), 17u);
  EXPECT_EQ(probe.seen.front(), L"_base=100 _accent_base=100 ");
  const std::wstring all = L"_base=4 _pattern=4 _shading=4 _accent_base=4 _accent_shading=4 ";
  EXPECT_EQ(probe.seen.back(), all);
  EXPECT_EQ(Argb(Layer(view, L"_base")->GetColor()), Argb(Color(200, 30, 40, 255)));
  EXPECT_EQ(view.GetDirtyBits(), 0);
  // The probe is a local that is destroyed before the view, so it is detached first.
  view.RemoveChild(&probe);
}

}  // namespace
}  // namespace modeltest
