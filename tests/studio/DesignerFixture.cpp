/*
 * Sets up and drives a special designer mode under the live-scoring root. SetUp installs the block
 * item and modifier factories, then defines the extra wardrobe, writes the male looks file and the
 * mode's screen script, and defines three styles. TearDown ends any designer before it unsets the
 * factories. Tests start a mode with StartDesigner, which cycles frames until the wanted state is
 * reached, then send it Click and Key events and finish with EndDesigner. Each cycle moves the
 * shared frame clock now_ on by 20 from its start of 1000.
 */
#include "tests/studio/DesignerFixture.h"

#include "framework/ItemFactory.h"
#include "framework/modifiers/ModifierFactory.h"
#include "levels/styles/StyleRegistry.h"
#include "shell/Event.h"

namespace studiotest {

namespace {

// Male pieces, and kits whose layers the layering keys' cases need.
constexpr const char* kMoreWardrobe = R"(
  <kit name="m_top_kit" gender="male" kitType="Shirt" layer="3"/>
  <kit name="m_pants_kit" gender="male" kitType="Pants" layer="2"/>
  <shirt name="m_top_item" kit="m_top_kit"/>
  <pants name="m_pants_item" kit="m_pants_kit"/>
  <kit name="top5_kit" gender="female" kitType="Shirt" layer="5"/>
  <kit name="pants5_kit" gender="female" kitType="Pants" layer="5"/>
  <kit name="pants4_kit" gender="female" kitType="Pants" layer="4"/>
  <kit name="suit1_kit" gender="female" kitType="Suit" layer="1"/>
  <kit name="acc3_kit" gender="female" kitType="Accessory" acc_type="Necklace" layer="3"/>
  <acc_necklace name="acc3_item" kit="acc3_kit"/>
  <wstringarray name="FEMALE_MODEL_DESCRIPTIONS"><v value="looks.xml:desc_female"/></wstringarray>
  <wstringarray name="MALE_MODEL_DESCRIPTIONS"><v value="looks_male.xml:desc_male"/></wstringarray>
  <wstringarray name="MALE_MODEL_HAIRS"><v value="looks.xml:hair_short"/></wstringarray>
)";

constexpr const char* kMaleLooks = R"(<looks>
  <desc_male gender="male" body="looks.xml:body_a" hair="MALE_MODEL_HAIRS" face="FEMALE_MODEL_FACES"/>
</looks>)";

constexpr const char* kScreen = R"(<DONOTREMOVE_SpecialDesignerMode>
  <resources/>
  <setup><init>
    <NewItem itemType="Actor" name="sdm_content" position="0,0"/>
    <NewItem itemType="ClickableLabel" name="selected_style_label" target="sdm_content" text=""/>
  </init></setup>
  <open><init/></open>
  <close><init/></close>
  <shutdown><init/></shutdown>
</DONOTREMOVE_SpecialDesignerMode>)";

}  // namespace

void DesignerTest::SetUp() {
  LiveScoringTest::SetUp();
  zs::SetItemFactory(&widgets_);
  zs::SetModifierFactory(&modifiers_);
  Define("more_wardrobe.xml", kMoreWardrobe);
  WriteFile("looks_male.xml", kMaleLooks);
  WriteFile("xml/scripts/DONOTREMOVE_SpecialDesignerMode.xml", kScreen);
  DefineStyles({"Female B", "Male A", "Female A"});
  // Starts the frame clock at now_, 1000, so each CycleOnce moves it on from a known time.
  SetFrameTime(now_);
}

void DesignerTest::TearDown() {
  // The designer goes first, while the factories that built its items are still installed.
  EndDesigner();
  zs::SetModifierFactory(nullptr);
  zs::SetItemFactory(nullptr);
  LiveScoringTest::TearDown();
}

void DesignerTest::DefineStyles(const std::vector<std::string>& names) {
  // Clearing first makes the given names the whole set; without it, earlier styles would remain
  // beside them.
  GetStyleRegistry().Clear();
  std::string styles;
  for (const std::string& name : names) styles += "<Style name=\"" + name + "\"><attribute id=\"red\" weight=\"1\"/></Style>";
  // The counter outlives the fixture, so every call across all tests gets a new file name: the
  // first is styles1.xml, the next styles2.xml.
  static int files = 0;
  Define("styles" + std::to_string(++files) + ".xml", styles);
}

SpecialDesignerMode* DesignerTest::StartDesigner(int32_t state) {
  // The caller does not own the mode: EndDesigner finds it through GetSpecialDesignerMode and
  // deletes it.
  auto* mode = new SpecialDesignerMode();
  mode->StartInParent(root_, std::wstring());
  return Reach(*mode, state) ? mode : nullptr;
}

bool DesignerTest::Reach(SpecialDesignerMode& mode, int32_t state) {
  // At most 400 cycles, which is 8000 of frame time at 20 a cycle.
  for (int i = 0; i < 400; ++i) {
    // A pending switch means the state is about to change, so a matching state alone is not
    // enough.
    if (mode.GetState() == state && !mode.HasPendingSwitch()) return true;
    CycleOnce();
  }
  return false;
}

void DesignerTest::CycleOnce() {
  now_ += 20;
  SetFrameTime(now_);
  root_->Cycle();
}

void DesignerTest::EndDesigner() {
  // One cycle afterwards lets the root finish the deletions the mode left pending.
  if (SpecialDesignerMode* mode = GetSpecialDesignerMode()) delete mode;
  CycleOnce();
}

bool DesignerTest::Click(zs::Item& mode, int32_t code) {
  zs::Event event;
  event.SetEventType(zs::kEventButtonClick);
  // The button code travels in the event's first framework parameter; the result tells whether the
  // mode handled the event.
  event.SetEventInt(zs::kPropFrameworkP0, code);
  return mode.HandleEvent(event);
}

bool DesignerTest::Key(zs::Item& mode, int keyCode) {
  zs::Event event;
  event.SetEventType(zs::kEventKeyDown);
  event.SetEventInt(zs::kPropKeyCode, keyCode);
  return mode.HandleEvent(event);
}

}  // namespace studiotest
