// The clothing editor's set-up, input, warnings and finishing over the fixture's catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "EditorFixture.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "game/Tutorial.h"
#include "model/InspectableDressedModelActor.h"
#include "platform/win32/WinMessageBox.h"
#include "studio/AttList.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace studiotest {
namespace {

constexpr int kShape = EditorPiece::kShape;
constexpr int kPattern = EditorPiece::kPattern;
constexpr int kBase = EditorPiece::kBaseColour;

// Picker codes start at kPicker, with ten per category, so category 2, slot 3 gives kPicker + 23.
// Slots here stay below 10, so the codes of different categories do not collide.
int Picker(int category, int slot) { return ClothingEditorMode::kPicker + 10 * category + slot; }

std::wstring LabelText(zs::Item* editor, const wchar_t* name) {
  auto* label = dynamic_cast<zs::Label*>(editor->FindItem(name));
  return label ? label->GetText() : L"<none>";
}

TEST_F(EditorTest, SetUpShowsATwoWordStyleOnTwoLabelsAndSelectsTheTopsTabWithItsPatternedKitsOnly) {
  StartEditor();
  EXPECT_EQ(LabelText(editor_, L"style_name"), L"");
  // "Test Look" is split at its space: the single-line label stays empty and each word goes on its
  // own numbered label.
  EXPECT_EQ(LabelText(editor_, L"style_name_1"), L"Test");
  EXPECT_EQ(LabelText(editor_, L"style_name_2"), L"Look");
  EXPECT_EQ(dynamic_cast<zs::TextBlock*>(editor_->FindItem(L"style_descr"))->GetText(), L"A look for tests.");
  EXPECT_EQ(editor_->GetCurrentTab(), 0) << "the event posted at set-up selects the tops";
  // The selected tab's button has priority 10000; once deselected, it drops back to 30.
  EXPECT_EQ(editor_->FindItem(L"editor_tab_button_0")->GetPriority(), 10000);
  // A kit without a pattern is never offered.
  EXPECT_EQ(editor_->GetPiece(0).shapes, (std::vector<std::wstring>{L"t_top_a", L"t_top_cancel"}));
  EXPECT_EQ(editor_->GetPiece(1).shapes, std::vector<std::wstring>{L"t_pants"});
  // Selecting the current tab again changes nothing; another tab gives the first its priority back.
  editor_->SelectTab(0);
  EXPECT_EQ(editor_->FindItem(L"editor_tab_button_0")->GetPriority(), 10000);
  editor_->SelectTab(2);
  EXPECT_EQ(editor_->FindItem(L"editor_tab_button_0")->GetPriority(), 30);
  EXPECT_EQ(editor_->FindItem(L"editor_tab_button_2")->GetPriority(), 10000);
}

TEST_F(EditorTest, AOneWordStyleShowsOnTheFirstLabelAlone) {
  StartEditor(L"Male Formal", L"male");
  EXPECT_EQ(LabelText(editor_, L"style_name"), L"Formal");
  EXPECT_EQ(LabelText(editor_, L"style_name_1"), L"");
  EXPECT_EQ(LabelText(editor_, L"style_name_2"), L"");
}

TEST_F(EditorTest, ButtonClicksOutsideThePlayingStateAreNotTaken) {
  // Passing false leaves the editor outside its interactive state, so clicks are refused and the
  // shape stays unselected at -1. Only GotoState followed by a Step lets clicks through.
  StartEditor(kStyle, L"female", false);
  EXPECT_FALSE(Click(Picker(kShape, 0)));
  EXPECT_FALSE(Click(ClothingEditorMode::kDone));
  EXPECT_EQ(Selection(0, kShape), -1);
  editor_->GotoState(ClothingEditorMode::kInteractive, 0);
  Step();
  EXPECT_TRUE(Click(Picker(kShape, 0)));
  EXPECT_EQ(Selection(0, kShape), 0);
}

TEST_F(EditorTest, FinishingChecksEachPieceInTurnAndSwitchesToTheIncompleteOnesTab) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> picks;  // (tab, picker code)
    const wchar_t* key;
    int tab;
  };
  // The first missing part decides the warning key and the tab shown, checked in this order: the
  // top, its colour, the bottom, then the shoes.
  const Case cases[] = {
      {"nothing chosen", {}, L"Warning.ClothingDesigner.IncompleteOutfitTop", 0},
      {"a top without colour", {{0, Picker(kShape, 0)}}, L"Warning.ClothingDesigner.IncompleteOutfitTopColor", 0},
      {"a coloured top", {{0, Picker(kShape, 0)}, {0, Picker(kBase, 1)}},
       L"Warning.ClothingDesigner.IncompleteOutfitBottom", 1},
      {"no shoes",
       {{0, Picker(kShape, 0)}, {0, Picker(kBase, 1)}, {1, Picker(kShape, 0)}, {1, Picker(kBase, 0)}},
       L"Warning.ClothingDesigner.IncompleteOutfitShoes", 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    StartEditor();
    for (const auto& [tab, code] : test.picks) {
      editor_->SelectTab(tab);
      ASSERT_TRUE(Click(code));
    }
    // A tab other than the expected one is selected first, so the switch seen after Step must come
    // from the posted toggle. That is tab 2 when tab 0 is expected, otherwise tab 0.
    editor_->SelectTab(test.tab == 0 ? 2 : 0);
    ASSERT_TRUE(Click(ClothingEditorMode::kDone));
    Tutorial* popup = editor_->GetTutorials().GetCurrent();
    ASSERT_NE(popup, nullptr);
    // The fixture's text lookup answers "text of " followed by the key.
    EXPECT_EQ(popup->GetText(), std::wstring(L"text of ") + test.key);
    EXPECT_EQ(popup->GetAnchor(), zs::Point(400, 300));
    Step();
    EXPECT_EQ(editor_->GetCurrentTab(), test.tab) << "the posted toggle switches to the piece";
    EXPECT_EQ(editor_->GetState(), ClothingEditorMode::kInteractive);
    EXPECT_FALSE(profile_->HasClosetStyle(kStyle));
    // All cases run inside one test, so TearDown and SetUp give each case a freshly set-up
    // fixture.
    TearDown();
    SetUp();
  }
}

TEST_F(EditorTest, ACompleteDesignIsStoredWithUntouchedAndNoPatternTold) {
  StartEditor();
  ASSERT_TRUE(Click(Picker(kShape, 0)));
  // Base colour slot 3 is stored as "c3".
  ASSERT_TRUE(Click(Picker(kBase, 3)));
  editor_->SelectTab(1);
  ASSERT_TRUE(Click(Picker(kShape, 0)));
  ASSERT_TRUE(Click(Picker(kBase, 0)));
  // Pattern slot 0 on the pants is stored as -1, while the top, whose pattern was never touched,
  // keeps -2.
  ASSERT_TRUE(Click(Picker(kPattern, 0)));
  editor_->SelectTab(2);
  ASSERT_TRUE(Click(Picker(kShape, 0)));
  ASSERT_TRUE(Click(Picker(kBase, 0)));
  ASSERT_TRUE(Click(ClothingEditorMode::kDone));
  Step();
  EXPECT_EQ(editor_->GetState(), GameMode::kClose);
  ASSERT_TRUE(profile_->HasClosetStyle(kStyle));
  const ClosetStyle& stored = profile_->GetClosetStyle(kStyle);
  EXPECT_EQ(stored[0].shapeKit, L"t_top_a");
  EXPECT_EQ(stored[0].baseColor, L"c3");
  EXPECT_EQ(stored[0].patternIdx, -2);
  EXPECT_EQ(stored[1].shapeKit, L"t_pants");
  EXPECT_EQ(stored[1].patternIdx, -1);
  EXPECT_EQ(stored[2].shapeKit, L"t_shoes");
  EXPECT_TRUE(stored[2].patternColor.empty()) << "pattern colour and accent are not required";
  // Every stored piece carries a generated name.
  for (const ClosetStylePiece& piece : stored) EXPECT_FALSE(piece.generatedName.empty());
}

// A design whose save fails is taken back out of the profile (the file does not hold it either)
// and the player is told; an earlier design of the style stays as the file has it.
TEST_F(EditorTest, ADesignThatCannotBeSavedIsToldAndLeftAsTheFileHasIt) {
  const struct {
    const char* what;
    bool storedBefore;
  } cases[] = {{"a new design", false}, {"a design made again", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    profile_->SetName(L"Bo");
    ClosetStyle earlier;
    earlier[0].shapeKit = L"t_top_b";
    if (c.storedBefore) profile_->GetClosetStyle(kStyle) = earlier;
    ASSERT_TRUE(profile_->SaveProfile());
    // Nothing can replace a folder: the file's new copy cannot be written.
    std::filesystem::create_directories(folder_ / "saves" / "Bo_player_data.xml.tmp");
    ClearRecordedMessageBoxes();
    StartEditor();
    for (int tab = 0; tab < 3; ++tab) {
      editor_->SelectTab(tab);
      ASSERT_TRUE(Click(Picker(kShape, 0)));
      ASSERT_TRUE(Click(Picker(kBase, 0)));
    }
    ASSERT_TRUE(Click(ClothingEditorMode::kDone));
    Step();
    EXPECT_EQ(editor_->GetState(), GameMode::kClose);
    // With no earlier design the style is absent again; with one, the earlier top stays in the
    // profile.
    EXPECT_EQ(profile_->HasClosetStyle(kStyle), c.storedBefore);
    if (c.storedBefore) {
      EXPECT_EQ(profile_->GetClosetStyle(kStyle)[0].shapeKit, L"t_top_b");
    }
    // A second profile loaded from disk shows that the file holds only what was saved before this
    // design.
    PlayerProfile onDisk(files_.get());
    onDisk.SetName(L"Bo");
    ASSERT_TRUE(onDisk.LoadProfile());
    EXPECT_EQ(onDisk.HasClosetStyle(kStyle), c.storedBefore);
    // Exactly one message box is expected, naming the style's design, and the same words are
    // logged.
    const std::vector<RecordedMessageBox> boxes = GetRecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(std::wstring(L"the design of ") + kStyle), std::wstring::npos);
    EXPECT_TRUE(Logged(std::wstring(L"save failed: the design of ") + kStyle));
    // Removing the saves folder clears the blocking folder before the next case saves again.
    std::filesystem::remove_all(folder_ / "saves");
    TearDown();
    SetUp();
  }
}

TEST_F(EditorTest, LeavingThroughTheSkipWarningStoresNothing) {
  StartEditor();
  ASSERT_TRUE(Click(Picker(kShape, 0)));
  // Skip opens a modal warning. Only its leave button closes the editor, and the shape already
  // chosen is not stored.
  ASSERT_TRUE(Click(ClothingEditorMode::kSkip));
  EXPECT_TRUE(editor_->GetSubMenu().IsModal());
  ASSERT_TRUE(Click(ClothingEditorMode::kLeave));
  EXPECT_FALSE(editor_->GetSubMenu().IsModal());
  Step();
  EXPECT_EQ(editor_->GetState(), GameMode::kClose);
  EXPECT_FALSE(profile_->HasClosetStyle(kStyle));
}

TEST_F(EditorTest, ACancellingGarmentOpensTheStyleWarningWhoseButtonsTakeItBackOrKeepIt) {
  for (const bool takeBack : {true, false}) {
    SCOPED_TRACE(takeBack ? "take it back" : "keep it");
    StartEditor();
    ASSERT_TRUE(Click(Picker(kShape, 0)));
    EXPECT_EQ(editor_->GetSubMenu().FindItem(L"ce_dont"), nullptr);
    // The second shape, "t_top_cancel", cancels the style, so the modal warning appears with the
    // cancel reason. Before this choice no "ce_dont" item exists.
    ASSERT_TRUE(Click(Picker(kShape, 1)));
    auto* reason = dynamic_cast<zs::TextBlock*>(editor_->GetSubMenu().FindItem(L"ce_dont_style_cancel_desc"));
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->GetText(), kCancelReason);
    EXPECT_TRUE(editor_->GetSubMenu().IsModal());
    // Reverting puts the shape back to slot 0 and keeping leaves slot 1; the model shows the
    // chosen top only after the next Step.
    ASSERT_TRUE(Click(takeBack ? ClothingEditorMode::kRevertChoice : ClothingEditorMode::kKeepChoice));
    EXPECT_FALSE(editor_->GetSubMenu().IsModal());
    EXPECT_EQ(Selection(0, kShape), takeBack ? 0 : 1);
    Step();
    EXPECT_EQ(editor_->GetModel()->GetTop(), takeBack ? L"t_top_a" : L"t_top_cancel");
    TearDown();
    SetUp();
  }
}

TEST_F(EditorTest, ARevertBeforeAnyChoiceDoesNothing) {
  StartEditor();
  // With no choice to take back, every selection of every piece stays -1 and the state stays
  // interactive.
  ASSERT_TRUE(Click(ClothingEditorMode::kRevertChoice));
  for (int piece = 0; piece < ClothingEditorMode::kPieces; ++piece) {
    for (int c = 0; c < EditorPiece::kCategories; ++c) EXPECT_EQ(Selection(piece, c), -1);
  }
  EXPECT_EQ(editor_->GetState(), ClothingEditorMode::kInteractive);
}

TEST_F(EditorTest, FiftyChoicesLeaveTheCatalogueAsLargeAsTheFirst) {
  StartEditor();
  ASSERT_TRUE(Click(Picker(kShape, 0)));
  // The count is taken after the first choice, so the fifty base and pattern picks over slots 0 to
  // 4 must add no registry entries.
  const size_t items = GetClothingItemRegistry().GetNames().size();
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(Click(Picker(i % 2 == 0 ? kBase : kPattern, i % 5)));
  }
  EXPECT_EQ(GetClothingItemRegistry().GetNames().size(), items);
}

TEST_F(EditorTest, TheAttributeListLightsWhatTheDesignScoresFor) {
  StartEditor();
  AttList* list = editor_->GetAttList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->HasAttribute(L"bold"));
  EXPECT_TRUE(list->HasAttribute(L"comfy"));
  EXPECT_EQ(list->MetFraction(), 0.0);
  ASSERT_TRUE(Click(Picker(kShape, 0)));
  // The top meets one of the two listed attributes, giving half; the pants then meet the other.
  EXPECT_EQ(list->MetFraction(), 0.5) << "the bold top";
  editor_->SelectTab(1);
  ASSERT_TRUE(Click(Picker(kShape, 0)));
  EXPECT_EQ(list->MetFraction(), 1.0) << "and the comfy pants";
}

TEST_F(EditorTest, AStoredDesignIsLoadedOnItsPagesWhenTheEditorOpens) {
  // The stored top, base colour "c6" and pattern 0 are set before the editor opens, so set-up must
  // load them.
  ClosetStyle& style = profile_->GetClosetStyle(kStyle);
  style[0].shapeKit = L"t_top_cancel";
  style[0].baseColor = L"c6";
  style[0].patternIdx = 0;
  StartEditor();
  // The stored kit maps to shape slot 1, "c6" maps to base slot 6, and stored pattern 0 maps to
  // pattern slot 1, one past it.
  EXPECT_EQ(Selection(0, kShape), 1);
  EXPECT_EQ(Selection(0, kBase), 6);
  EXPECT_EQ(editor_->GetPiece(0).categories[kBase].pageOffset, 2) << "the page holding it, clamped";
  EXPECT_EQ(Selection(0, kPattern), 1);
  // The loaded top cancels the style: the warning is up from the set-up, and a revert with no
  // choice made yet leaves the design alone.
  EXPECT_TRUE(editor_->GetSubMenu().IsModal());
  ASSERT_TRUE(Click(ClothingEditorMode::kRevertChoice));
  EXPECT_EQ(Selection(0, kShape), 1);
}

}  // namespace
}  // namespace studiotest
