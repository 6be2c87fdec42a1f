/*
 * Builds the power-up tests on DressingTest: SetUp writes a solid picture for every power-up
 * image, defines them, loads a style guide whose weights and type multipliers give the test
 * garments fixed scores, and sets the frame clock to now_. StartPowerUps starts a dressing level,
 * then adds the named items the runway's screen has (timer, power-up panel and Highlight tags) and
 * attaches the drag layer, the score display and the power-up slots to the content. Advance and
 * ClickId drive the tree one frame at a time; a posted click reaches the runway only in the next
 * cycle.
 */
#include "tests/runway/powerups/PowerUpsFixture.h"

#include "framework/Actor.h"
#include "framework/RootItem.h"
#include "framework/resources/ResAnim.h"
#include "game/Tutorial.h"
#include "shell/Event.h"
#include "widgets/text/Label.h"

namespace runwaytest {

namespace {

// SetUp writes each of these as a 30×30 PNG of the same name and defines it under that id.
const char* const kPowerUpImages[] = {
    "runway_powerUp_dazzle",     "runway_powerUp_shuffleAll",       "runway_powerUp_shuffleTops",
    "runway_powerUp_shuffleBottoms", "runway_powerUp_shuffleShoes", "runway_powerUp_shuffleShoes_male",
    "runway_powerUp_matchPieces", "runway_powerUp_swapStyle",       "runway_powerUp_superModel",
    "runway_powerUp_highlight",  "runway_power_ups_slot",           "runway_style_panel",
};

// Scores come out as 50 points per weight times the type's multiplier, to the point: a shirt of
// weight 2 scores 120, trousers of weight 2 90, shoes of weight 1 50; a suit's attribute of
// weight 4 scores 211 and two of weight 2 score 105 each, 210 together.
constexpr const char* kScoring = R"(
  <float name="ScoringGranularity" value="1"/>
  <floatarray name="ClothingTypeScoringMultiplierTable">
    <v value="1"/><v value="1.2"/><v value="0.9"/><v value="1"/><v value="1.0533333"/><v value="1"/><v value="1"/>
    <v value="1"/><v value="1"/><v value="1"/><v value="1"/><v value="1"/><v value="1"/><v value="1"/><v value="1"/>
  </floatarray>
  <Style name="Female Casual">
    <attribute id="top2" weight="2"/><attribute id="bottom2" weight="2"/><attribute id="shoe1" weight="1"/>
    <attribute id="suit4" weight="4"/><attribute id="suitA" weight="2"/><attribute id="suitB" weight="2"/>
    <attribute id="casual25" weight="25"/><attribute id="man1" weight="1"/>
  </Style>
  <Style name="Female Glam"><attribute id="glam5" weight="5"/><attribute id="top2" weight="1"/></Style>
  <Style name="Male Casual"><attribute id="man1" weight="1"/><attribute id="top2" weight="3"/></Style>
  <Style name="Male Formal"><attribute id="man1" weight="2"/></Style>
  <shirt name="pu_top120_item" kit="dr_top_kit"><attribute id="top2"/></shirt>
  <shirt name="pu_top0_item" kit="dr_top_kit"/>
  <pants name="pu_bottom90_item" kit="dr_pants_kit"><attribute id="bottom2"/></pants>
  <shoes name="pu_shoes50_item" kit="dr_shoes_kit"><attribute id="shoe1"/></shoes>
  <suit name="pu_suit211_item" kit="dr_gown_kit"><attribute id="suit4"/></suit>
  <suit name="pu_suit210_item" kit="dr_gown_kit"><attribute id="suitA"/><attribute id="suitB"/></suit>
  <shoes name="pu_casual_item" kit="dr_shoes_kit"><attribute id="casual25"/><attribute id="glam5"/></shoes>
  <shirt name="pu_mtop_item" kit="dr_mtop_kit"><attribute id="man1"/></shirt>
)";

}  // namespace

// The clock starts at now_, 1000 ms, and moves only through Advance, so timings in tests are
// exact.
void PowerUpsTest::SetUp() {
  DressingTest::SetUp();
  std::string images;
  for (const char* image : kPowerUpImages) {
    WriteSolidPng(std::string(image) + ".png", 30, 30, 0xFF8040C0u);
    // One image element per picture, for example id "runway_style_panel" with file
    // "runway_style_panel.png", all passed to DefineImages together.
    images += std::string("<image id=\"") + image + "\" file=\"" + image + ".png\"/>";
  }
  DefineImages(images);
  Define("pu_scoring.xml", kScoring);
  SetFrameTime(now_);
}

// Entry("Casual", "female") gives <StyleEntry style="Casual" gender="female" />; more is pasted in
// as raw attributes, and the space before "/>" stays when it is empty.
std::string PowerUpsTest::Entry(const std::string& style, const std::string& gender, const std::string& more) {
  return "<StyleEntry style=\"" + style + "\" gender=\"" + gender + "\" " + more + "/>";
}

// Initial({"SwapStyle"}) gives <initialPowerUps><PowerUp id="SwapStyle"/></initialPowerUps>; an
// empty list gives only the open and close tags.
std::string PowerUpsTest::Initial(const std::vector<std::string>& names) {
  std::string list = "<initialPowerUps>";
  for (const std::string& name : names) list += "<PowerUp id=\"" + name + "\"/>";
  return list + "</initialPowerUps>";
}

void PowerUpsTest::StartPowerUps(const std::vector<std::string>& entries, const std::string& extras) {
  StartDressingLevel(entries, extras);
  // Names the item, hangs it under parent and keeps it in screen_ alongside the other screen
  // items; it returns the item so callers can cast or place it.
  auto owned = [this](zs::Item* parent, zs::Item* item, const wchar_t* name) {
    item->SetName(name);
    parent->AddChild(item);
    screen_.emplace_back(item);
    return item;
  };
  timer_ = static_cast<zs::Label*>(owned(content_, new zs::Label(), L"runway_timer"));
  panel_ = owned(content_, new zs::Actor(), L"runway_power_ups_panel");
  panel_->SetPosition(zs::Point(686, 41));
  // Builds highlightTag_left and highlightTag_right, hidden at first, each holding HighScore and
  // LowScore labels, for example highlightTag_leftHighScore, which Tag finds by name.
  for (const wchar_t* side : {L"left", L"right"}) {
    zs::Item* tag = owned(content_, new zs::Actor(), (std::wstring(L"highlightTag_") + side).c_str());
    tag->SetVisible(false);
    for (const wchar_t* score : {L"HighScore", L"LowScore"}) {
      owned(tag, new zs::Label(), (std::wstring(L"highlightTag_") + side + score).c_str());
    }
  }
  runway_->GetMouseDrugger().AttachTo(content_);
  runway_->GetScoreAndResults().AttachTo(content_);
  runway_->GetPowerUpSlots().Reset();
  runway_->GetPowerUpSlots().AttachTo(content_);
  // Sounds from the level start are cleared so tests count only what their own actions play.
  played_.clear();
}

void PowerUpsTest::Advance(uint32_t ms) {
  // The clock moves before the cycle so the update sees the new time: Advance(16) from 1000 sets
  // 1016.
  SetFrameTime(now_ += ms);
  root_->Cycle();
}

void PowerUpsTest::ClickId(int32_t id) {
  // Posting only queues the click; the 16 ms cycle that follows delivers it.
  root_->PostEvent(zs::kEventButtonClick, id, 0, 0);
  Advance(16);
}

std::wstring PowerUpsTest::AnimOf(const zs::Actor& actor) {
  const zs::ResAnim* anim = actor.GetAnim();
  return anim ? anim->GetId() : std::wstring();
}

zs::Label* PowerUpsTest::Tag(const wchar_t* name) const {
  // Null when there is no runway, no item of that name, or an item that is not a Label.
  return dynamic_cast<zs::Label*>(runway_ ? runway_->FindItem(name) : nullptr);
}

std::vector<zs::Point> PowerUpsTest::TipAnchors() {
  std::vector<zs::Point> anchors;
  TutorialManager& tips = runway_->GetTutorialManager();
  // Once one was shown, the manager shows the next queued tip at once.
  if (tips.IsShowing()) anchors.push_back(tips.GetCurrent()->GetAnchor());
  // ShowNext keeps returning true while it showed another tip, so this drains the queue; a null
  // current tip adds no anchor.
  while (tips.ShowNext()) {
    if (tips.GetCurrent()) anchors.push_back(tips.GetCurrent()->GetAnchor());
  }
  return anchors;
}

}  // namespace runwaytest
