// The score panels built from a screen of the show's script file through the game's item
// factory: counters that count once their panel is ready, the outfit panel's thermometer, bulge
// and power-up status, the style panel's attribute columns and their animations, and what the
// panels do without the children their screens should give them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/TResourceHandle.h"
#include "framework/scripts/StateMachineXml.h"
#include "levels/styles/StyleData.h"
#include "scoring/show/labels/StyleAttributeLabel.h"
#include "scoring/show/panels/AnimatingScoreActor.h"
#include "scoring/show/panels/ItemScorePanel.h"
#include "scoring/show/panels/OutfitScorePanel.h"
#include "scoring/show/panels/ScoringStylePanel.h"
#include "tests/scoring/show/ShowFixture.h"
#include "widgets/controls/ProgressBar.h"

namespace {

using showtest::ShowTest;

// An item panel, an outfit panel with its thermometer, bulge and power-up status script, and a
// style panel with three columns of three labels; the label animations mark the label's alpha.
const char* kScreen = R"(
  <screen>
    <init>
      <NewItem itemType="ItemScorePanel" name="TopScorePanel">
        <children><init>
          <NewItem itemType="AnimatingScoreActor" name="score"/>
          <NewItem itemType="Actor" name="glow" visible="1"/>
        </init></children>
      </NewItem>
      <NewItem itemType="OutfitScorePanel" name="OutfitScorePanel">
        <children><init>
          <NewItem itemType="AnimatingScoreActor" name="score"/>
          <NewItem itemType="ProgressBar" name="thermometer"/>
          <NewItem itemType="Actor" name="thermometer_bulge" visible="0"/>
          <RunScript script="xml/scripts/ScoringMode2.xml:outfit_powerup_status_animation"/>
        </init></children>
      </NewItem>
      <NewItem itemType="ScoringStylePanel" name="ScoringStylePanel">
        <children><init>
          <NewItem itemType="StyleNameLabel" name="s2_style_name"/>
          <NewItem itemType="Item" name="s2_column_a"/>
          <NewItem itemType="Item" name="s2_column_b"/>
          <NewItem itemType="Item" name="s2_column_c"/>
          <NewItem itemType="StyleAttributeLabel" name="a0" target="s2_column_a" priority="0"/>
          <NewItem itemType="StyleAttributeLabel" name="a1" target="s2_column_a" priority="1"/>
          <NewItem itemType="StyleAttributeLabel" name="a2" target="s2_column_a" priority="2"/>
          <NewItem itemType="StyleAttributeLabel" name="b0" target="s2_column_b" priority="0"/>
          <NewItem itemType="StyleAttributeLabel" name="b1" target="s2_column_b" priority="1"/>
          <NewItem itemType="StyleAttributeLabel" name="b2" target="s2_column_b" priority="2"/>
          <NewItem itemType="StyleAttributeLabel" name="c0" target="s2_column_c" priority="0"/>
          <NewItem itemType="StyleAttributeLabel" name="c1" target="s2_column_c" priority="1"/>
          <NewItem itemType="StyleAttributeLabel" name="c2" target="s2_column_c" priority="2"/>
        </init></children>
      </NewItem>
    </init>
  </screen>
  <outfit_powerup_status_animation>
    <state name="waiting"><SetProperties target="$parent" alpha="10"/></state>
    <state name="active"><SetProperties target="$parent" alpha="20"/></state>
  </outfit_powerup_status_animation>
  <reset_style_panel><init/></reset_style_panel>
  <highlight_attribute_label_animation>
    <state name="wait"/><state name="glow"><SetProperties target="$parent" alpha="100"/></state>
  </highlight_attribute_label_animation>
  <throb_active_attribute_label_animation>
    <state name="wait"/><state name="throb"><SetProperties target="$parent" alpha="150"/></state>
  </throb_active_attribute_label_animation>
  <throb_inactive_attribute_label_animation>
    <state name="wait"/><state name="throb"><SetProperties target="$parent" alpha="200"/></state>
  </throb_inactive_attribute_label_animation>)";

// Panels whose screens lack children they need, and an undefined style: one log line each,
// however many frames pass.
const char* kBareScreen = R"(
  <bare>
    <init>
      <NewItem itemType="OutfitScorePanel" name="BareOutfit">
        <children><init><NewItem itemType="ProgressBar" name="thermometer"/></init></children>
      </NewItem>
      <NewItem itemType="ScoringStylePanel" name="BareStyle">
        <children><init>
          <NewItem itemType="Item" name="bare_column" />
        </init></children>
      </NewItem>
      <NewItem itemType="ScoringStylePanel" name="UnevenStyle">
        <children><init>
          <NewItem itemType="StyleNameLabel" name="s2_style_name"/>
          <NewItem itemType="Item" name="s2_column_a"/>
          <NewItem itemType="Item" name="s2_column_c"/>
          <NewItem itemType="StyleAttributeLabel" name="ua0" target="s2_column_a"/>
          <NewItem itemType="StyleAttributeLabel" name="uc0" target="s2_column_c" priority="0"/>
          <NewItem itemType="StyleAttributeLabel" name="uc1" target="s2_column_c" priority="1"/>
        </init></children>
      </NewItem>
    </init>
  </bare>)";

// Each test starts from the same screen: both script sections are written into one show script
// file, the "screen" section is built under root_, and one frame runs at 1000 ms before the test
// acts.
class Panels : public ShowTest {
 protected:
  void SetUp() override {
    ShowTest::SetUp();
    // The screen's RunScript and the label animations name sections of
    // xml/scripts/ScoringMode2.xml. Writing kScreen and kBareScreen together there lets the last
    // test build "bare" later without writing the file again.
    WriteShowScripts(std::string(kScreen) + kBareScreen);
    BuildScreen(L"screen");
    Frame(now_);
  }

  // The clock is bumped before each Frame, so frames land at now_+16, now_+32 and so on, up to the
  // first frame at or past the end. From 1000, FramesFor(96) runs six frames, 1016 to 1096.
  // FramesFor(100) runs seven and stops at 1112.
  void FramesFor(uint32_t ms) {
    for (const uint32_t end = now_ + ms; now_ < end;) Frame(now_ += 16);
  }
  template <class T>
  T* Find(const std::wstring& name) {
    // A found item of another type gives nullptr, and so does a null lookup. The ASSERT_NE checks
    // in the tests rely on this.
    return dynamic_cast<T*>(root_->FindItem(name));
  }
  AnimatingScoreActor* CounterOf(const std::wstring& panel) {
    // Every panel in kScreen has its own child named "score", so the lookup goes through the named
    // panel. The panel must exist on the built screen, because its lookup result is used without a
    // check.
    return dynamic_cast<AnimatingScoreActor*>(root_->FindItem(panel)->FindItem(L"score"));
  }
  // The label and status animations in kScreen mark their states only by alpha: 100 for glow, 150
  // for the active throb, 200 for the inactive throb, and 10 and 20 for the power-up status.
  // Reading the alpha tells which state reached an item.
  int AlphaOf(const std::wstring& name) { return Find<zs::Actor>(name)->GetAlpha(); }

  // This is the fixture's clock in ms. SetUp's frame runs at 1000, and FramesFor and the tests
  // move it forward.
  uint32_t now_ = 1000;
};

TEST_F(Panels, ACounterCountsToItsPanelsScoreOnceThePanelIsReady) {
  auto* panel = Find<ItemScorePanel>(L"TopScorePanel");
  ASSERT_NE(panel, nullptr);
  AnimatingScoreActor* counter = CounterOf(L"TopScorePanel");
  panel->SetScore(500);
  FramesFor(500);
  EXPECT_EQ(counter->GetDisplayScore(), 0) << "a panel that is not ready keeps its counter still";
  // "_Ready" is the underscored spelling of the ready key. Once it is set, 3000 ms of 16 ms frames
  // is long enough for the eased count to arrive at 500.
  panel->SetProperty(L"_Ready", L"true");
  FramesFor(3000);
  EXPECT_EQ(counter->GetScore(), 500);
  EXPECT_EQ(counter->GetDisplayScore(), 500);

  // The same score again tells the counter nothing.
  counter->SetScore(7);
  // The counter's target was changed to 7 behind the panel's back. Sending 500 again leaves it at
  // 7, so the panel only passes on a score that differs from the one it holds.
  panel->SetScore(500);
  FramesFor(100);
  EXPECT_EQ(counter->GetScore(), 7);
}

TEST_F(Panels, ItemPanelsGlowAndSortByTheScoreTheyShow) {
  auto* panel = Find<ItemScorePanel>(L"TopScorePanel");
  AnimatingScoreActor* counter = CounterOf(L"TopScorePanel");
  // The counter's target and shown value both start at 250, so it has nothing to count, and the
  // panel's score matches what it shows.
  counter->SetScore(250);
  counter->SetDisplayScore(250);
  panel->SetScore(250);
  panel->SetReady(true);
  FramesFor(16);
  // The panel's priority follows the shown score, negated, so 250 gives -250 and a higher score
  // gets a lower value.
  EXPECT_EQ(panel->GetPriority(), -250);
  EXPECT_FALSE(Find<zs::Actor>(L"glow")->IsVisible()) << "the first ready frame pushes the glow too";
  // Setting the "glowing" key has no effect until the next frame pushes it to the glow child.
  panel->SetProperty(L"glowing", L"1");
  FramesFor(16);
  EXPECT_TRUE(Find<zs::Actor>(L"glow")->IsVisible());
  // After this reset, a priority set by hand survives the next frame instead of being overwritten
  // with -250.
  panel->ResetSyncPriorityWithScore();
  panel->SetPriority(3);
  FramesFor(16);
  EXPECT_EQ(panel->GetPriority(), 3);
}

TEST_F(Panels, TheOutfitThermometerFillsWithTheCountAndResetEmptiesIt) {
  auto* panel = Find<OutfitScorePanel>(L"OutfitScorePanel");
  auto* bar = Find<zs::ProgressBar>(L"thermometer");
  auto* bulge = Find<zs::Actor>(L"thermometer_bulge");
  AnimatingScoreActor* counter = CounterOf(L"OutfitScorePanel");
  // One more frame lets the status script settle in "waiting", whose alpha is 10.
  FramesFor(16);
  EXPECT_EQ(panel->GetAlpha(), 10) << "the status script waits";

  // The top is 1000, the award 1200 and the score 1500, so the count passes the top first and the
  // award afterwards.
  panel->SetThermometerTopScore(1000);
  panel->SetProperty(L"powerupAwardScore", L"1200");
  panel->SetScore(1500);
  panel->SetReady(true);
  FramesFor(64);
  // After four frames the bar sits strictly between 0 and 100. It follows the counted value;
  // following the target would fill it at once, since 1500 is above the top.
  const float early = bar->GetPercentage();
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 100.0f);
  EXPECT_EQ(panel->GetAlpha(), 10);
  // Once the count arrives at 1500, that is 150% of the top of 1000. The bar stays at 100 and the
  // bulge is shown.
  FramesFor(5000);
  ASSERT_EQ(counter->GetDisplayScore(), 1500);
  EXPECT_FLOAT_EQ(bar->GetPercentage(), 100.0f);
  EXPECT_TRUE(bulge->IsVisible());
  EXPECT_EQ(panel->GetAlpha(), 20) << "the counted score passed the power-up award";
  auto* status = dynamic_cast<zs::StateMachineXml*>(panel->FindItem(OutfitScorePanel::kPowerupStatusScript));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->GetState(), status->FindState(L"active"));

  // ResetPanel zeroes the shown score and hides the bulge at once. The bar and the status script
  // only follow on the next frame.
  panel->ResetPanel();
  EXPECT_EQ(counter->GetDisplayScore(), 0) << "reset shows 0 at once";
  EXPECT_FALSE(bulge->IsVisible());
  FramesFor(16);
  EXPECT_FLOAT_EQ(bar->GetPercentage(), 0.0f);
  EXPECT_EQ(status->GetState(), status->FindState(L"waiting"));
  EXPECT_EQ(panel->GetAlpha(), 10);
}

TEST_F(Panels, AnOutfitPanelWithoutTopOrAwardKeepsItsThermometerAndStatusOff) {
  auto* panel = Find<OutfitScorePanel>(L"OutfitScorePanel");
  AnimatingScoreActor* counter = CounterOf(L"OutfitScorePanel");
  // Not ready: the thermometer still follows what the counter shows.
  counter->SetScore(900);
  counter->SetDisplayScore(900);
  FramesFor(32);
  EXPECT_FLOAT_EQ(Find<zs::ProgressBar>(L"thermometer")->GetPercentage(), 0.0f);
  EXPECT_FALSE(Find<zs::Actor>(L"thermometer_bulge")->IsVisible());
  EXPECT_EQ(panel->GetAlpha(), 10);
  // With no top set, the bar stayed at 0. Now 900 shown against a top of 1800 gives 50, even
  // though the panel is not ready.
  panel->SetThermometerTopScore(1800);
  FramesFor(16);
  EXPECT_FLOAT_EQ(Find<zs::ProgressBar>(L"thermometer")->GetPercentage(), 50.0f);
}

// Defines a style whose attribute ids are given; none has a localized name.
void DefineStyle(const std::wstring& name, const std::vector<std::wstring>& attributes) {
  // Each id becomes a weight of 1 in the style's weights, keyed by istring, and the style is
  // registered under its name, which is what the panel's style key looks up.
  auto style = std::make_shared<StyleData>();
  style->name = istring(name);
  for (const std::wstring& a : attributes) style->weights[istring(a)] = 1;
  GetResourceRegistry().DefineResource(istring(name), std::make_shared<ZuvoResource>(style));
}

std::vector<std::wstring> Listed(const ScoringStylePanel& panel) {
  std::vector<std::wstring> listed;
  // Each active attribute yields "labelname=text", read through the label handle, in the order
  // GetActiveAttributes gives them.
  for (const auto& [attribute, label] : panel.GetActiveAttributes()) {
    listed.push_back(label.Get()->GetName() + L"=" + label.Get()->GetText());
  }
  return listed;
}

TEST_F(Panels, TheStylePanelListsAttributesRowByRowFromColumnCToColumnA) {
  // 12 ids, one of which repeats the shown name: 11 to list on 9 labels.
  DefineStyle(L"Female Sx Listing", {L"sx01", L"sx02", L"sx03", L"sx04", L"sx05", L"sx06", L"Sx Listing", L"sx07",
                                     L"sx08", L"sx09", L"sx10", L"sx11"});
  auto* panel = Find<ScoringStylePanel>(L"ScoringStylePanel");
  panel->SetProperty(L"style", L"Female Sx Listing");
  // The name label shows the style's name without its leading "Female ".
  EXPECT_EQ(Find<zs::TextBlock>(L"s2_style_name")->GetText(), L"Sx Listing");
  // Labels fill by rows of priority: 0 across c, b and a, then 1, then 2. With nine labels, the
  // ids after sx09 have no label to go on.
  EXPECT_EQ(Listed(*panel), (std::vector<std::wstring>{L"c0=sx01", L"b0=sx02", L"a0=sx03", L"c1=sx04", L"b1=sx05",
                                                       L"a1=sx06", L"c2=sx07", L"b2=sx08", L"a2=sx09"}));
  // "score panel" is the prefix of the missing-child messages, so a complete panel logs none of
  // them.
  EXPECT_EQ(CountLogged(L"score panel"), 0);
}

TEST_F(Panels, ThrobsRunFromTheLastListedLabelAndHighlightsOnlyTheMatched) {
  DefineStyle(L"Female Sx Throb", {L"sx01", L"sx02", L"sx03", L"sx04"});
  auto* panel = Find<ScoringStylePanel>(L"ScoringStylePanel");
  panel->SetStyle(L"Female Sx Throb");
  // Listed on c0, b0, a0, c1.
  ASSERT_TRUE(panel->HandleCommand(L"throb_attributes", nullptr));
  FramesFor(96);  // now 1096
  EXPECT_NE(AlphaOf(L"c1"), 200);
  FramesFor(16);
  EXPECT_EQ(AlphaOf(L"c1"), 200) << "the last label throbs at 100 ms";
  EXPECT_NE(AlphaOf(L"c0"), 200);
  FramesFor(400);
  EXPECT_EQ(AlphaOf(L"c0"), 200) << "the first at 400 ms";

  // sx02 is on b0 and sx04 on c1, while sx99 is listed nowhere and gets no label. Highlights go in
  // listing order, so b0 glows within 112 ms and c1 only after that.
  panel->HighlightAttributes({istring(L"sx02"), istring(L"sx04"), istring(L"sx99")});
  const uint32_t start = now_;
  FramesFor(112);
  EXPECT_EQ(AlphaOf(L"b0"), 100);
  EXPECT_NE(AlphaOf(L"c1"), 100);
  FramesFor(96);
  EXPECT_EQ(AlphaOf(L"c1"), 100) << "the second match at 200 ms, after " << now_ - start;
  EXPECT_NE(AlphaOf(L"c0"), 100);
  EXPECT_TRUE(Find<StyleAttributeLabel>(L"c1")->IsHighlighted());
  EXPECT_FALSE(Find<StyleAttributeLabel>(L"a0")->IsHighlighted());
}

TEST_F(Panels, AStyleForAResultRebuildsEvenWhenTheStyleIsTheSame) {
  DefineStyle(L"Female Sx Again", {L"sx01", L"sx02"});
  auto* panel = Find<ScoringStylePanel>(L"ScoringStylePanel");
  auto* label = Find<StyleAttributeLabel>(L"c0");
  // Forcing a rebuild through a result works with a null result pointer.
  panel->SetStyleForResult(L"Female Sx Again", nullptr);
  // The highlight on c0 serves as a marker: a rebuild clears it, and skipping the rebuild leaves
  // it set.
  label->SetHighlighted(true);
  panel->SetStyle(L"Female Sx Again");  // unchanged: no rebuild
  EXPECT_TRUE(label->IsHighlighted());
  panel->SetStyleForResult(L"Female Sx Again", nullptr);  // a rebuild clears the highlights
  EXPECT_FALSE(label->IsHighlighted());
  EXPECT_EQ(Listed(*panel), (std::vector<std::wstring>{L"c0=sx01", L"b0=sx02"}));
  // An empty style name leaves the panel with no active attributes.
  panel->SetStyle(L"");
  EXPECT_TRUE(panel->GetActiveAttributes().empty());
}

TEST_F(Panels, MissingChildrenAndAnUndefinedStyleAreSkippedWithOneLogLineEach) {
  BuildScreen(L"bare");
  DefineStyle(L"Female Sx Bare", {L"sx01", L"sx02", L"sx03", L"sx04"});
  auto* outfit = Find<OutfitScorePanel>(L"BareOutfit");
  // A top score is set, and ten frames then run; the missing bulge is still logged only once.
  outfit->SetThermometerTopScore(10);
  FramesFor(160);
  EXPECT_EQ(CountLogged(L"score panel BareOutfit has no thermometer_bulge"), 1);

  auto* bare = Find<ScoringStylePanel>(L"BareStyle");
  // Three style changes, one of them to an undefined style, rebuild the panel repeatedly. Each
  // missing-child message still appears only once, and no attribute is listed.
  bare->SetStyle(L"Female Sx Bare");
  bare->SetStyle(L"Female Sx Undefined");
  bare->SetStyle(L"Female Sx Bare");
  EXPECT_TRUE(bare->GetActiveAttributes().empty());
  EXPECT_EQ(CountLogged(L"score panel BareStyle has no s2_style_name"), 1);
  EXPECT_EQ(CountLogged(L"score panel BareStyle has no s2_column_a"), 1);
  EXPECT_EQ(CountLogged(L"\"Female Sx Undefined\" is not defined"), 1);

  // Column b is missing and c is longer than a: every label that exists is used.
  auto* uneven = Find<ScoringStylePanel>(L"UnevenStyle");
  uneven->SetStyle(L"Female Sx Bare");
  // Row 0 has uc0 and ua0, since column b is absent and ua0, given no priority, counts as row 0.
  // Row 1 has only uc1, and sx04 has no label left.
  EXPECT_EQ(Listed(*uneven), (std::vector<std::wstring>{L"uc0=sx01", L"ua0=sx02", L"uc1=sx03"}));
}

}  // namespace
