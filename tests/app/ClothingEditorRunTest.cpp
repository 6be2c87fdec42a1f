// The clothing editor in the real game: opened from the choose-style page, a design picked by
// clicks through the window, an incomplete finish refused with its warning, a complete one
// stored in the player's profile and progress file before the page comes back, and offered on
// a closet rack of the runway level that follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelRoadFixture.h"
#include "framework/ResourceManager.h"
#include "game/ClothingEditorAccess.h"
#include "game/Tutorial.h"
#include "game/Velas3Script.h"
#include "game/modes/ChooseStyleMode.h"
#include "game/modes/LevelIntroMode.h"
#include "levels/PlayerProfile.h"
#include "game/RunwayAccess.h"
#include "model/InspectableDressedModelActor.h"
#include "runway/RunwayMode.h"
#include "studio/AttList.h"
#include "studio/ClothingEditorMode.h"

namespace {

using zs::apptest::BootStep;
using zs::apptest::LevelRoad;

class ClothingEditorRun : public LevelRoad {
 protected:
  // Reads the live editor afresh on every poll, so no pointer is kept across frames while modes
  // come and go.
  static ClothingEditorMode* Editor() { return GetLiveClothingEditor(); }
  // A step may act only when the editor mode is interactive (state 101 with no pending root
  // events) and the live editor pointer is set; both are rechecked on each poll.
  static bool EditorTakesClicks() { return Interactive(ClothingEditorMode::kName) && Editor(); }
  static int Selection(int piece, int category) {
    ClothingEditorMode* editor = Editor();
    // Returns -2 while no editor is up. The piece is the garment (tabs 0 tops, 1 bottoms, 2
    // shoes), and the category is the picker row the steps click: 0 shape, 1 pattern, 2 colour.
    return editor ? editor->GetPiece(piece).categories[static_cast<size_t>(category)].selection : -2;
  }
  // Waits for the editor to take clicks with the selection made, then clicks the next item.
  static BootStep Pick(const std::string& what, std::function<bool()> done, const std::wstring& next) {
    // done runs only after EditorTakesClicks has proved the editor exists, so it may dereference
    // Editor() unguarded. Each Pick confirms the previous click took effect before making its own.
    return {what, [done] { return EditorTakesClicks() && done(); }, [next] { ClickItem(next); }};
  }
};

// Results are captured into locals by reference and asserted only after RunSteps. A stalled step
// reports failedStep_, and the -1 and empty sentinels then fail the checks.
TEST_F(ClothingEditorRun, ADesignPickedByClicksIsStoredInTheProgressFileOnFinishingAndOfferedOnTheNextRunwaysClosetRacks) {
  // Progress without tutorial flags: no lesson popup covers the pickers.
  MakePlayer("Lea", "<curStage>0</curStage>");
  std::wstring style, firstWarning, secondWarning;
  int tabAfterWarning = -1;
  double metWithTop = -1.0;
  std::wstring worn, topWarning, colourWarning;
  ClosetStyle stored;
  std::string progressFile;
  std::vector<std::wstring> onClosetRacks;
  std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_play_button"); }},
      {"the map takes clicks", [] { return Interactive(L"LevelSelectionMode"); }, [] { ClickItem(L"ls_play_button"); }},
      {"the quote card takes clicks", [] { return Interactive(L"CutsceneMode"); }, [] { PostClick(18001); }},
      {"the scene takes clicks", [] { return Interactive(LevelIntroMode::kName); },
       [] { PostClick(LevelIntroMode::kDesign); }},
      {"the page takes clicks", [] { return Interactive(ChooseStyleMode::kName) && !GetLevelIntroMode(); },
       [&] {
         // Row 1's name is kept because the profile stores the design under it; it is expected to
         // be "Female Glam".
         style = GetChooseStyleMode()->GetLevelRows().at(1).name;
         // The _1 suffix is the same row 1 read above.
         ClickItem(L"choose_style_edit_outfit_button_1");
       }},
      {"the editor takes clicks on its tops", [] { return EditorTakesClicks() && Editor()->GetCurrentTab() == 0; },
       [] { ClickItem(L"editor_done_button"); }},
      {"the missing top is told", [] {
         // Guarded because the condition is evaluated before EditorTakesClicks has proved the
         // editor exists.
         Tutorial* popup = Editor() ? Editor()->GetTutorials().GetCurrent() : nullptr;
         return EditorTakesClicks() && popup;
       },
       [&] {
         firstWarning = Editor()->GetTutorials().GetCurrent()->GetText();
         // The warning must leave the player on the tops tab (expected 0).
         tabAfterWarning = Editor()->GetCurrentTab();
         ClickItem(L"editor_button_0_0");
       }},
      Pick("a shape is chosen", [] { return Selection(0, 0) == 0; }, L"editor_done_button"),
      {"the missing colour is told", [&] {
         Tutorial* popup = Editor() ? Editor()->GetTutorials().GetCurrent() : nullptr;
         // Requiring text unlike the first warning keeps the step from firing while the top
         // warning is still shown.
         return EditorTakesClicks() && popup && popup->GetText() != firstWarning;
       },
       [&] {
         secondWarning = Editor()->GetTutorials().GetCurrent()->GetText();
         // The top's colour is index 1. Its pattern row is never clicked, so the stored patternIdx
         // stays -2.
         ClickItem(L"editor_button_2_1");
       }},
      Pick("the top has a colour", [] { return Selection(0, 2) == 1; }, L"editor_tab_button_1"),
      {"the bottoms tab is up", [&] { return EditorTakesClicks() && Editor()->GetCurrentTab() == 1; },
       [&] {
         // Measured on the bottoms tab with only the top designed. It is expected to be 1.0
         // because the chosen top meets the style's single listed attribute.
         metWithTop = Editor()->GetAttList()->MetFraction();
         worn = Editor()->GetModel()->GetTop();
         // Bottom choices follow: shape 1, colour 0, and pattern button 0. Selection(1,1) == 0 on
         // that button is stored as patternIdx -1, unlike the untouched top's -2.
         ClickItem(L"editor_button_0_1");
       }},
      Pick("a bottom shape is chosen", [] { return Selection(1, 0) == 1; }, L"editor_button_2_0"),
      Pick("the bottom has a colour", [] { return Selection(1, 2) == 0; }, L"editor_button_1_0"),
      Pick("the bottom has no pattern", [] { return Selection(1, 1) == 0; }, L"editor_tab_button_2"),
      Pick("the shoes tab is up", [] { return Editor()->GetCurrentTab() == 2; }, L"editor_button_0_0"),
      Pick("a shoe shape is chosen", [] { return Selection(2, 0) == 0; }, L"editor_button_2_0"),
      Pick("the shoes have a colour", [] { return Selection(2, 2) == 0; }, L"editor_done_button"),
      // Read while the game still runs: the profile the game keeps, and the file it wrote.
      {"a new page takes clicks", [] { return Interactive(ChooseStyleMode::kName) && !GetClothingEditorMode(); },
       [&] {
         zs::ResourceManager* resources = zs::GetResourceManager();
         // The "?" fallback makes the equality checks fail if a key is missing, rather than
         // letting two empty texts match.
         topWarning = resources->GetString(L"Warning.ClothingDesigner.IncompleteOutfitTop", L"?");
         colourWarning = resources->GetString(L"Warning.ClothingDesigner.IncompleteOutfitTopColor", L"?");
         PlayerProfile* profile = Profile();
         // Without an entry under the row's name, stored stays a default ClosetStyle and the piece
         // checks fail.
         stored = profile && profile->HasClosetStyle(style) ? profile->GetClosetStyle(style) : ClosetStyle();
         // The same name that MakePlayer wrote, so this is the game's own rewrite of that file.
         progressFile = ReadText(UserFile("saves/Lea_player_data.xml"));
         PostClick(ChooseStyleMode::kGo);
       }},
      {"the runway has loaded and its style cards are read", [] {
         // StyleCardsRead clicks through the cards on each poll, so this condition must be polled
         // repeatedly until the queue empties.
         return StyleCardsRead() && Script()->GetState() == Velas3Script::kInMode && !GetChooseStyleMode() &&
                GetRunwayMode()->AsMode().GetState() >= GameMode::kFirstModeState;
       },
       [&] {
         auto* runway = dynamic_cast<RunwayMode*>(GetRunwayMode());
         // Leaving early keeps onClosetRacks empty, and every per-piece find check then fails.
         if (!runway) return;
         Racks& racks = runway->GetRacks();
         for (int r = Racks::kFirstClosetRack; r < Racks::kFirstClosetRack + Racks::kClosetRackCount; ++r) {
           Rack& rack = racks.GetRack(r);
           for (int slot = 0; slot < rack.SlotCount(); ++slot) {
             const RackItem& item = rack.GetSlot(slot);
             // Empty slots are skipped; the final check matches garments by their generated names.
             if (!item.empty) onClosetRacks.push_back(item.GetItemName());
           }
         }
       },
       2000},
  };
  // failedStep_ names the step whose condition never came true.
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_EQ(style, L"Female Glam");
  EXPECT_EQ(firstWarning, topWarning);
  EXPECT_EQ(secondWarning, colourWarning);
  EXPECT_EQ(tabAfterWarning, 0);
  // "Female Glam" lists "formal" alone (its own name is left out); the first top is formal.
  EXPECT_EQ(metWithTop, 1.0);
  EXPECT_EQ(worn, L"f_top_a");
  EXPECT_EQ(stored[0].shapeKit, L"f_top_a");
  EXPECT_EQ(stored[0].baseColor, L"red");
  EXPECT_EQ(stored[0].patternIdx, -2) << "the top's pattern was never touched";
  EXPECT_EQ(stored[1].shapeKit, L"f_skirt_b");
  EXPECT_EQ(stored[1].baseColor, L"blue");
  EXPECT_EQ(stored[1].patternIdx, -1) << "the bottom was given no pattern";
  EXPECT_EQ(stored[2].shapeKit, L"f_shoes_a");
  EXPECT_EQ(stored[2].baseColor, L"black");
  // Non-empty names are required so the rack search below cannot pass on empty strings.
  for (const ClosetStylePiece& piece : stored) EXPECT_FALSE(piece.generatedName.empty());
  EXPECT_NE(progressFile.find("<closetStyles_0_name>Female Glam</closetStyles_0_name>"), std::string::npos)
      << progressFile;
  EXPECT_NE(progressFile.find("f_skirt_b"), std::string::npos) << progressFile;
  // The next level's closet offers the design's three garments.
  for (const ClosetStylePiece& piece : stored) {
    // Each garment of the stored design must hang on some closet rack.
    EXPECT_NE(std::find(onClosetRacks.begin(), onClosetRacks.end(), piece.generatedName), onClosetRacks.end())
        << std::string(piece.generatedName.begin(), piece.generatedName.end());
  }
}

}  // namespace
