// The choose-style page in the real game: its style buttons laid out by count, the clothing
// editor started on the chosen style behind the small loading screen and left without storing, and the
// go button's city music and runway.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ClothingEditorAccess.h"
#include "game/GameMode.h"
#include "game/GameSoundDirector.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "game/modes/ChooseStyleMode.h"
#include "game/menus/Menu.h"
#include "game/modes/LevelIntroMode.h"
#include "studio/ClothingEditorMode.h"
#include "tests/app/runway/LevelRoadFixture.h"

namespace {

using zs::apptest::BootStep;
using zs::apptest::LevelRoad;

// Prefixes of the style buttons' names, to which Places appends the indices 0 to 4; in the tests
// the shown edit buttons match the level rows and the shown create buttons the closet rows.
const wchar_t kEdit[] = L"choose_style_edit_outfit_button_";
const wchar_t kCreate[] = L"choose_style_create_outfit_button_";

// What the clothing editor was opened on; flag -1 with empty strings is what EditorTarget returns
// when no clothing editor mode is found.
struct Target {
  int flag = -1;
  std::wstring style, gender;
};

// Runs each test on the level road fixture with a frame clock and drops any recording sound
// director when the test ends.
class ChooseStyle : public LevelRoad {
 protected:
  void SetUp() override {
    LevelRoad::SetUp();
    // The road's fades and scenes are waits for game time.
    UseFrameClock(kWaitingFrameRate);
  }
  // An empty director replaces the recorder a test installed, whose play callback refers to that
  // test's local vectors, which are gone once the test returns.
  void TearDown() override {
    InstallGameSoundDirector({});
    LevelRoad::TearDown();
  }

  // From the main menu to the first level's scene, then its design button.
  static std::vector<BootStep> ToTheChooseStylePage() {
    // Each step names what it waits for, gives the condition that must hold and the action taken
    // then; the tests append their own steps to these four.
    return {
        {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_play_button"); }},
        {"the map takes clicks", [] { return Interactive(L"LevelSelectionMode"); }, [] { ClickItem(L"ls_play_button"); }},
        {"the quote card takes clicks", [] { return Interactive(L"CutsceneMode"); }, [] { PostClick(18001); }},
        {"the scene takes clicks", [] { return Interactive(LevelIntroMode::kName); }, [] { PostClick(LevelIntroMode::kDesign); }},
    };
  }
  // Positions of the first five buttons with the given prefix, with (-1, -1) for one that is
  // missing or hidden, so a whole layout compares against one expected vector; three visible
  // buttons give three positions then two kHidden.
  static std::vector<zs::Point> Places(const wchar_t* prefix) {
    std::vector<zs::Point> places;
    for (int i = 0; i < 5; ++i) {
      zs::Item* button = Find(prefix + std::to_wstring(i));
      places.push_back(button && button->IsVisible() ? button->GetPosition() : zs::Point(-1, -1));
    }
    return places;
  }
  // Empty Target unless the current clothing editor mode is a ClothingEditorMode, so a step run
  // without the editor records flag -1.
  static Target EditorTarget() {
    auto* editor = dynamic_cast<ClothingEditorMode*>(GetClothingEditorMode());
    if (!editor) return {};
    return {editor->GetTargetFlag(), editor->GetTargetStyle(), editor->GetTargetGender()};
  }
};

// The value Places records for a missing or invisible button.
const zs::Point kHidden(-1, -1);

TEST_F(ChooseStyle, ThreeLevelStylesGoToTheirPlacesAndOneStartsTheEditorWhichReturnsToANewPage) {
  MakePlayer("Lea");
  std::vector<zs::Point> levelPlaces, closetPlaces;
  std::vector<ChooseStyleMode::StyleRow> rows;
  // Every flag starts at the value the test expects to be overturned, so a step that never runs
  // leaves its check failing.
  bool setAside = false, pageClosedForEditor = false, ignoredAbsentRow = false, background = false;
  Target target;
  std::vector<std::wstring> music;
  GameSoundDirector recorder;
  // Each played sound id is appended; volume and the third argument are ignored.
  recorder.play = [&](const std::wstring& id, float, const std::wstring&) { music.push_back(id); };
  InstallGameSoundDirector(recorder);
  std::vector<BootStep> steps = ToTheChooseStylePage();
  steps.insert(steps.end(), {
      {"the page takes clicks", [] { return Interactive(ChooseStyleMode::kName) && !GetLevelIntroMode(); },
       [&] {
         // Rows and button places are read on the page's first interactive frame, before any click
         // changes them.
         rows = GetChooseStyleMode()->GetLevelRows();
         levelPlaces = Places(kEdit);
         closetPlaces = Places(kCreate);
         auto* bg = dynamic_cast<zs::Actor*>(Find(L"choose_style_bg"));
         background = bg && bg->GetAnim();
         SaveFrame("levelroad_choose_style.png", 0, 0);
         // No closet style is listed: its first button's code does nothing.
         PostClick(ChooseStyleMode::kClosetStyle);
       }},
      {"the absent row was ignored", [] { return Interactive(ChooseStyleMode::kName); },
       [&] {
         // With no closet row the closet click must open neither the editor mode nor the small
         // loading screen.
         ignoredAbsentRow = !GetClothingEditorMode() && Find(L"small_load_screen") == nullptr;
         // The third level style, index 2; the editor's target is later compared with rows[2].
         PostClick(ChooseStyleMode::kLevelStyle + 2);
       }},
      {"the editor loads", [] { return GetClothingEditorMode() != nullptr; },
       [&] {
         ChooseStyleMode* page = GetChooseStyleMode();
         // While the editor mode is loading the page should still exist but be disabled; setAside
         // stays false if the page is already gone.
         setAside = page && !page->IsEnabled();
       }},
      {"the editor takes clicks", [] { return Interactive(ClothingEditorMode::kName); },
       [&] {
         target = EditorTarget();
         // By the time the editor takes clicks the page mode must be closed, not merely disabled.
         pageClosedForEditor = GetChooseStyleMode() == nullptr;
         SaveFrame("levelroad_editor.png", 0, 0);
         PostClick(ClothingEditorMode::kLeave);
       }},
      {"a new page takes clicks", [] { return Interactive(ChooseStyleMode::kName) && !GetClothingEditorMode(); },
       [&] {
         // Only sounds played after the go click are kept, so the first recorded one is the
         // runway's music.
         music.clear();
         PostClick(ChooseStyleMode::kGo);
       }},
      {"the runway has loaded and the page has gone", [] {
         // This step has no action: it only waits until the runway's style cards are read, the
         // script is in a mode and the page mode has gone.
         return StyleCardsRead() && Script()->GetState() == Velas3Script::kInMode && !GetChooseStyleMode();
       },
       [] {}, 2000},
  });
  // failedStep_ names the step that did not complete, so the failure message points at it.
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  // Level "1 1" has three styles, none designed yet.
  ASSERT_EQ(rows.size(), 3u);
  // Three level rows fill three of the five edit slots: two in the column at x 91 (y 109 and 176),
  // the third starting a second column at x 283.
  EXPECT_EQ(levelPlaces, (std::vector<zs::Point>{{91, 109}, {91, 176}, {283, 109}, kHidden, kHidden}));
  // With no closet styles every create button is hidden.
  EXPECT_EQ(closetPlaces, std::vector<zs::Point>(5, kHidden));
  for (const auto& row : rows) {
    // A row whose name starts with "Male " must be male and any other female; rfind from position
    // 0 tests only the prefix.
    EXPECT_EQ(row.gender, row.name.rfind(L"Male ", 0) == 0 ? L"male" : L"female") << std::string(row.name.begin(), row.name.end());
  }
  EXPECT_TRUE(background);
  EXPECT_TRUE(ignoredAbsentRow);
  EXPECT_TRUE(setAside);
  EXPECT_TRUE(pageClosedForEditor);
  // Flag 1 for a level style here, against 0 for the closet style in the next test.
  EXPECT_EQ(target.flag, 1);
  EXPECT_EQ(target.style, rows[2].name);
  EXPECT_EQ(target.gender, rows[2].gender);
  ASSERT_FALSE(music.empty());
  // Either seaside track may come first.
  EXPECT_TRUE(music.front() == L"Seaside_0" || music.front() == L"Seaside_1") << std::string(music.front().begin(), music.front().end());
}

TEST_F(ChooseStyle, ADesignedStyleIsListedAmongTheClosetStylesAndEditedAsOne) {
  // The player's file lists one closet style, so one closet row and one create button are
  // expected.
  MakePlayer("Lea", "<closetStylesCount>1</closetStylesCount><closetStyles_0_name>Female Glam</closetStyles_0_name>");
  std::vector<zs::Point> levelPlaces, closetPlaces;
  std::vector<ChooseStyleMode::StyleRow> closet;
  Target target;
  std::vector<BootStep> steps = ToTheChooseStylePage();
  steps.insert(steps.end(), {
      {"the page takes clicks", [] { return Interactive(ChooseStyleMode::kName); },
       [&] {
         closet = GetChooseStyleMode()->GetClosetRows();
         levelPlaces = Places(kEdit);
         closetPlaces = Places(kCreate);
         PostClick(ChooseStyleMode::kClosetStyle);
       }},
      {"the editor takes clicks", [] { return Interactive(ClothingEditorMode::kName); }, [&] { target = EditorTarget(); }},
  });
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  ASSERT_EQ(closet.size(), 1u);
  EXPECT_EQ(closet[0].name, L"Female Glam");
  // Two level buttons here, at y 115 and 183, where the first test's column sat at 109 and 176;
  // the single closet button goes to y 454.
  EXPECT_EQ(levelPlaces, (std::vector<zs::Point>{{91, 115}, {91, 183}, kHidden, kHidden, kHidden}));
  EXPECT_EQ(closetPlaces, (std::vector<zs::Point>{{91, 454}, kHidden, kHidden, kHidden, kHidden}));
  // Clicking the closet style opens the editor on that style's name and gender with flag 0.
  EXPECT_EQ(target.flag, 0);
  EXPECT_EQ(target.style, L"Female Glam");
  EXPECT_EQ(target.gender, L"female");
}

TEST_F(ChooseStyle, TheInGameMenusQuitPlaysTheMenuMusicAtOnceAndShowsTheMenuWhenThePageShutsDown) {
  MakePlayer("Lea");
  std::vector<std::pair<std::wstring, int32_t>> music;
  GameSoundDirector recorder;
  recorder.play = [&](const std::wstring& id, float, const std::wstring&) {
    // Each sound is stored with the script state at the moment it plays, or -1 when there is no
    // script, so the order against the main menu can be checked.
    music.emplace_back(id, Script() ? Script()->GetState() : -1);
  };
  InstallGameSoundDirector(recorder);
  bool pageRunning = false;
  std::vector<BootStep> steps = ToTheChooseStylePage();
  steps.insert(steps.end(), {
      {"the page takes clicks", [] { return Interactive(ChooseStyleMode::kName); },
       [] { PostClick(ChooseStyleMode::kMenu); }},
      {"the in-game menu is open", [] { return Script()->GetState() == Velas3Script::kIngameMenuUnpaused; },
       [&] {
         pageRunning = GetChooseStyleMode() && GetChooseStyleMode()->GetState() == 101;
         // Only sounds from the quit onward are kept.
         music.clear();
         PostClick(Menu::kIngameQuitToMainMenu);
       }},
      {"the quit question is open", [] { return Script()->GetState() == Velas3Script::kSecondIngamePanel; },
       [] { PostClick(Menu::kQuitYes); }},
      {"back at the main menu, the page gone", [] { return MenuIdle() && !GetChooseStyleMode(); }, [] {}},
  });
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_TRUE(pageRunning) << "the menu opens over the page without pausing it";
  ASSERT_FALSE(music.empty());
  EXPECT_EQ(music.front().first, L"MUSIC_MainMenu");
  // The first music must play while the script is not yet in its main-menu state.
  EXPECT_NE(music.front().second, Velas3Script::kMainMenu) << "the music comes before the main menu";
}

}  // namespace
