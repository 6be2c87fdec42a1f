/*
 * Prepares a clothing editor mode for tests against a small catalogue. SetUp saves the installed
 * item and modifier factories and puts the block ones in their place. It then registers the level
 * factories and defines the catalogue, the style warning script, the incomplete-outfit strings and
 * a fresh player profile. StartEditor creates the mode, sets its target, adds it under the root
 * and builds by hand the named tree of labels, tabs, paging buttons and radio groups, then calls
 * SetupDone and steps one frame. TearDown detaches the editor and puts the saved factories back.
 */
#include "EditorFixture.h"

#include <cstdio>

#include "data/ZuvoResourceRegistry.h"
#include "framework/ItemFactory.h"
#include "framework/RootItem.h"
#include "framework/handlers/EventManager.h"
#include "framework/modifiers/ModifierFactory.h"
#include "levels/LevelFactories.h"
#include "shell/Event.h"
#include "tests/support/OwnedChild.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/RadioGroup.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace studiotest {

namespace {

using zs::test::AddOwnedChild;

// Formats up to two ints into a name of at most 63 characters, and b is ignored by a format with
// one placeholder; for example, (L"editor_button_%i_%i", 2, 5) gives editor_button_2_5.
std::wstring Named(const wchar_t* format, int a, int b = 0) {
  wchar_t name[64];
  std::swprintf(name, 64, format, a, b);
  return name;
}

// Seven colours that differ only in red; three top kits, one with three patterns, one with none,
// and one cancelled for the test style; and closet lists for tops, bottoms and shoes, each with
// base, pattern and accent colours.
const char kCatalogue[] = R"(
  <colorDefinition name="c0" r="10" g="0" b="0"/><colorDefinition name="c1" r="20" g="0" b="0"/>
  <colorDefinition name="c2" r="30" g="0" b="0"/><colorDefinition name="c3" r="40" g="0" b="0"/>
  <colorDefinition name="c4" r="50" g="0" b="0"/><colorDefinition name="c5" r="60" g="0" b="0"/>
  <colorDefinition name="c6" r="70" g="0" b="0"/>
  <kit name="t_top_a" gender="female" kitType="Shirt" layer="3"><attribute id="bold"/>
    <patterns><pattern name="plain" icon="i_plain"/><pattern name="dots" icon="i_dots"/><pattern name="stars" icon="i_stars"/></patterns></kit>
  <kit name="t_top_bare" gender="female" kitType="Shirt" layer="3"><attribute id="bold"/></kit>
  <kit name="t_top_cancel" gender="female" kitType="Shirt" layer="3"><attribute id="bright"/>
    <cancel style="Female Test Look" reason="Too loud for a test."/>
    <patterns><pattern name="plain" icon="i_plain"/></patterns></kit>
  <kit name="t_pants" gender="female" kitType="Pants" layer="2"><attribute id="comfy"/>
    <patterns><pattern name="plain" icon="i_plain"/><pattern name="check" icon="i_check"/></patterns></kit>
  <kit name="t_shoes" gender="female" kitType="Shoes" layer="1"><patterns><pattern name="plain" icon="i_plain"/></patterns></kit>
  <level name="Closet Default"><closetDesignerInfo>
    <Tops><kits><Female><kit id="t_top_a"/><kit id="t_top_bare"/><kit id="t_top_cancel"/></Female></kits>
      <colors><Female><base><c id="c0"/><c id="c1"/><c id="c2"/><c id="c3"/><c id="c4"/><c id="c5"/><c id="c6"/></base>
        <pattern><c id="c1"/><c id="c2"/></pattern><accent><c id="c3"/></accent></Female></colors></Tops>
    <Bottoms><kits><Female><kit id="t_pants"/></Female></kits>
      <colors><Female><base><c id="c4"/></base><pattern><c id="c5"/></pattern><accent><c id="c6"/></accent></Female></colors></Bottoms>
    <Shoes><kits><Female><kit id="t_shoes"/></Female></kits>
      <colors><Female><base><c id="c0"/></base><pattern><c id="c1"/></pattern><accent><c id="c2"/></accent></Female></colors></Shoes>
  </closetDesignerInfo></level>
  <Style name="Female Test Look" desc="A look for tests."><attribute id="bold" weight="2"/><attribute id="comfy"/></Style>
  <bool name="EDITOR_ForceAllToUseTopColorsTable" value="false"/>
  <bool name="DBG_EDITOR_ForceAllStylesToUseDefaultClosetForColors" value="false"/>
)";

// The style warning as the editor's data gives it: a panel holding the reason's text block.
const char kDontWarning[] = R"(<CEDontWarning>
  <Boot><init>
    <NewItem itemType="Actor" name="ce_dont"/>
    <NewItem itemType="TextBlock" name="ce_dont_style_cancel_desc" target="ce_dont" text=""/>
  </init></Boot>
  <Show><init/></Show>
  <Hide><init><DeleteItem target="ce_dont"/></init></Hide>
</CEDontWarning>)";

}  // namespace

void EditorTest::SetUp() {
  ModelTest::SetUp();
  // The previous factories are kept so TearDown can restore them rather than leave them unset.
  previousItems_ = zs::GetItemFactory();
  previousModifiers_ = zs::GetModifierFactory();
  zs::SetItemFactory(&widgets_);
  zs::SetModifierFactory(&modifiers_);
  RegisterLevelFactories(GetResourceRegistry());
  Define("catalogue.xml", kCatalogue);
  WriteFile("xml/scripts/CEDontWarning.xml", kDontWarning);
  for (const wchar_t* key : {L"Warning.ClothingDesigner.IncompleteOutfitTop", L"Warning.ClothingDesigner.IncompleteOutfitTopColor",
                             L"Warning.ClothingDesigner.IncompleteOutfitBottom",
                             L"Warning.ClothingDesigner.IncompleteOutfitBottomColor",
                             L"Warning.ClothingDesigner.IncompleteOutfitShoes",
                             L"Warning.ClothingDesigner.IncompleteOutfitShoesColor"}) {
    // Each warning's text is its key prefixed with "text of ", so tests can tell the warnings
    // apart.
    resources_->DefineString(key, std::wstring(L"text of ") + key);
  }
  // The profile reads and writes through the fixture's file store.
  profile_ = std::make_unique<PlayerProfile>(files_.get());
  profile_->Reset();
  // No lesson popups: the warnings show at once.
  for (int id = 0; id <= 30; ++id) profile_->SetTutorTrigger(id, false);
  SetFrameTime(now_);
}

void EditorTest::TearDown() {
  // A mode taken out of the tree finishes and deletes itself.
  if (editor_) root_->RemoveChild(editor_);
  // Forgetting the pointer keeps the fixture from reaching a mode that has deleted itself.
  editor_ = nullptr;
  // The profile is released before the factories and the base fixture it was built on.
  profile_.reset();
  zs::SetItemFactory(previousItems_);
  zs::SetModifierFactory(previousModifiers_);
  ModelTest::TearDown();
}

ClothingEditorMode* EditorTest::StartEditor(const std::wstring& style, const std::wstring& gender, bool interactive) {
  editor_ = new ClothingEditorMode();
  // The target is set before the mode joins the tree.
  editor_->SetTarget(1, style, gender);
  root_->AddChild(editor_);
  zs::Item* content = AddOwnedChild<zs::Item>(editor_, L"cem_content");
  for (const wchar_t* name : {L"style_name", L"style_name_1", L"style_name_2"}) AddOwnedChild<zs::Label>(content, name);
  AddOwnedChild<zs::TextBlock>(content, L"style_descr");
  for (int piece = 0; piece < ClothingEditorMode::kPieces; ++piece) {
    // Tabs get rising priorities: piece 0 gets 30, piece 1 gets 31, and so on.
    AddOwnedChild<zs::Button>(content, Named(L"editor_tab_button_%i", piece))->SetPriority(30 + piece);
  }
  for (int c = 0; c < EditorPiece::kCategories; ++c) {
    AddOwnedChild<zs::Button>(content, Named(L"editor_prev_button_%i", c));
    AddOwnedChild<zs::Button>(content, Named(L"editor_next_button_%i", c));
    auto* group = AddOwnedChild<zs::RadioGroup>(content, Named(L"cem_buttons_%i", c));
    // Each category's radio group holds as many buttons as that category's page size.
    for (int slot = 0; slot < ClothingEditorMode::PageSize(c); ++slot) {
      auto* button = AddOwnedChild<zs::Button>(group, Named(L"editor_button_%i_%i", c, slot));
      // Pattern buttons carry a swatch and a pattern actor, named by slot only; buttons of other
      // categories carry one background, named by category and slot.
      if (c == EditorPiece::kPattern) {
        AddOwnedChild<zs::Actor>(button, Named(L"editor_swatch_%i", slot));
        AddOwnedChild<zs::Actor>(button, Named(L"editor_pattern_%i", slot));
      } else {
        AddOwnedChild<zs::Actor>(button, Named(L"editor_bg_%i_%i", c, slot));
      }
    }
  }
  // SetupDone comes only after the whole tree exists; an interactive start then jumps straight to
  // the interactive state.
  editor_->SetupDone();
  if (interactive) editor_->GotoState(ClothingEditorMode::kInteractive, 0);
  // One frame lets the start take effect before the test looks at the editor.
  Step();
  return editor_;
}

bool EditorTest::Click(int32_t code) {
  zs::Event event;
  event.SetEventType(zs::kEventButtonClick);
  event.SetEventInt(zs::kPropFrameworkP0, code);
  return editor_->HandleEvent(event);
}

void EditorTest::Step() {
  // Moves the shared clock on by 20 before the cycle, so each step sees a later frame time.
  SetFrameTime(now_ += 20);
  root_->Cycle();
}

int EditorTest::Selection(int piece, int category) const {
  // Reads the current selection of one category of one piece; the category is cast to size_t for
  // indexing.
  return editor_->GetPiece(piece).categories[static_cast<size_t>(category)].selection;
}

}  // namespace studiotest
