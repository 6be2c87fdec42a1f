// The real game plays a runway level from the level intro of "1 1": the small loading bar fills
// while the runway's loader preloads the level, the runway screen comes up with the city's
// pictures, and the in-game menu, opened by the pause button or by the window losing its focus,
// leaves the level for the main menu or the map with no runway left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelRoadFixture.h"
#include "framework/Actor.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "game/modes/LevelIntroMode.h"
#include "platform/window/InputInjection.h"
#include "render/Display.h"
#include "runway/RunwayMode.h"
#include "shell/ApplicationWin32.h"
#include "shell/system/Log.h"

namespace {

using zs::apptest::BootStep;

class RunwayRun : public zs::apptest::LevelRoad {
 protected:
  static bool LogHas(const std::wstring& text) {
    bool found = false;
    for (const std::wstring& line : zs::LockLogLines()) found = found || line.find(text) != std::wstring::npos;
    zs::UnlockLogLines();
    return found;
  }
  static bool HasPicture(const std::wstring& name) {
    auto* actor = dynamic_cast<zs::Actor*>(Find(name));
    return actor && actor->GetAnim();
  }
  static int32_t RunwayState() { return GetRunwayMode() ? GetRunwayMode()->AsMode().GetState() : -1; }
  static void Focus(bool gained) {
    winlayer::InjectFocus(zs::GetApplication()->GetDisplay()->GetWindow(), gained);
  }

  // From the main menu through the level intro of "1 1" to the runway's play.
  std::vector<BootStep> ToThePlayingRunway() {
    return {
        {"the main menu comes up", [] { return MenuIdle(); }, [] { Script()->StartLevelIntro(); }},
        {"the level intro takes clicks", [] { return Interactive(LevelIntroMode::kName); },
         [] { PostClick(LevelIntroMode::kGo); }},
        // The level's style cards may already be up over it.
        {"the runway plays", [] {
           const int32_t flow = Script()->GetState();
           return RunwayState() == RunwayAccess::kPlaying &&
                  (flow == Velas3Script::kInMode || flow == Velas3Script::kIngameMenu) && !GetLevelIntroMode();
         },
         [this] {
           levelName_ = GetRunwayMode()->GetLevelName();
           screenBuilt_ = Find(L"rwm_content") && Find(L"runway_pause_button") && Find(L"fadeBackground_rw");
           cityShown_ = HasPicture(L"runway_bg") && HasPicture(L"runway_accessories_panel");
           const RunwayMode* runway = dynamic_cast<RunwayMode*>(GetRunwayMode());
           lists_ = runway->BuildLoadLists();
           entries_ = static_cast<int>(runway->GetModelDescriptionQueue().size());
         },
         2000},
        EveryStyleCardRead(),
    };
  }
  // Records the flow's and the runway's states as they change, and whether the small bar showed.
  void Record() {
    Velas3Script* script = Script();
    if (!script) return;
    if (flowStates_.empty() || flowStates_.back() != script->GetState()) flowStates_.push_back(script->GetState());
    smallBarSeen_ = smallBarSeen_ || Find(L"small_loadingBar") != nullptr;
    const int32_t state = RunwayState();
    if (state != -1 && (runwayStates_.empty() || runwayStates_.back() != state)) runwayStates_.push_back(state);
  }
  void ExpectLoadedAndPlayed() {
    EXPECT_EQ(levelName_, L"1 1");
    EXPECT_TRUE(smallBarSeen_);
    EXPECT_TRUE(screenBuilt_);
    EXPECT_TRUE(cityShown_);
    EXPECT_TRUE(LogHas(L">>> Loading took ")) << "the loader's time is logged";
    // The city's 16 pictures; the 37 interface pictures, the racks' garment pictures, the
    // signature model's body and each model still to come with its body and idle picture.
    EXPECT_EQ(lists_.imageFiles.size(), 16u);
    EXPECT_FALSE(lists_.kitImages.empty());
    EXPECT_EQ(lists_.resourceIds.size(), 37u + lists_.kitImages.size() + 1u + 2u * static_cast<size_t>(entries_));
    auto at = [this](int32_t state) { return std::find(flowStates_.begin(), flowStates_.end(), state); };
    ASSERT_NE(at(Velas3Script::kRunwayLoaded), flowStates_.end()) << ::testing::PrintToString(flowStates_);
    EXPECT_NE(std::find(at(Velas3Script::kRunwayLoaded), flowStates_.end(), Velas3Script::kInMode), flowStates_.end());
    EXPECT_NE(at(Velas3Script::kIngameMenu), flowStates_.end()) << ::testing::PrintToString(flowStates_);
    // The phases up to play, then the way out through close and shutdown.
    const std::vector<int32_t> played = {GameMode::kBoot,         GameMode::kSetup,         GameMode::kOpen,
                                         RunwayAccess::kStarted,  RunwayAccess::kPlaying,   GameMode::kClose,
                                         GameMode::kShutdown};
    EXPECT_EQ(runwayStates_, played);
    EXPECT_EQ(GetRunwayMode(), nullptr);
    EXPECT_TRUE(RunwayMode::GetPreloadedKitImages().empty()) << "the shutdown released the garments' pictures";
  }

  std::vector<int32_t> flowStates_;
  std::vector<int32_t> runwayStates_;
  bool smallBarSeen_ = false, screenBuilt_ = false, cityShown_ = false;
  std::wstring levelName_;
  RunwayMode::LoadLists lists_;
  int entries_ = 0;
};

TEST_F(RunwayRun, ThePauseButtonOpensTheInGameMenuWhichLeavesForTheMainMenu) {
  MakePlayer("Runa");
  bool pausedUnderMenu = false;
  std::vector<BootStep> steps = ToThePlayingRunway();
  steps.insert(steps.end(), {
      {"the pause button", [] { return Find(L"runway_pause_button") != nullptr; },
       [] { ClickItem(L"runway_pause_button"); }},
      {"the in-game menu is up", [] { return AlphaOf(L"ingame_panel") == 255; },
       [&] {
         pausedUnderMenu = GetRunwayMode()->IsPaused();
         ClickItem(L"ingame_mainmenu_button");
       }},
      {"the quit question is up", [] { return AlphaOf(L"quit_panel") == 255; }, [] { ClickItem(L"quit_yes_button"); }},
      {"the main menu is back and the runway is gone",
       [] { return Script()->GetState() == Velas3Script::kMainMenu && GetRunwayMode() == nullptr; }, {}},
  });
  ASSERT_TRUE(RunSteps(steps, [this](int) { Record(); })) << failedStep_ << " flow "
                                                           << ::testing::PrintToString(flowStates_) << " runway "
                                                           << ::testing::PrintToString(runwayStates_);
  EXPECT_TRUE(pausedUnderMenu);
  ExpectLoadedAndPlayed();
  EXPECT_EQ(flowStates_.back(), Velas3Script::kMainMenu);
}

TEST_F(RunwayRun, ALostWindowFocusOpensTheInGameMenuWhichLeavesForTheMap) {
  MakePlayer("Runa");
  std::vector<BootStep> steps = ToThePlayingRunway();
  steps.insert(steps.end(), {
      {"the window loses its focus", [] { return true; }, [] { Focus(false); }},
      {"the in-game menu opens", [] { return Script()->GetState() == Velas3Script::kIngameMenu; },
       [] { Focus(true); }},
      {"the in-game menu is up", [] { return AlphaOf(L"ingame_panel") == 255; },
       [] { ClickItem(L"ingame_levelselect_button"); }},
      {"the quit question is up", [] { return AlphaOf(L"quit_panel") == 255; }, [] { ClickItem(L"quit_yes_button"); }},
      {"the map is up and the runway is gone",
       [] { return Interactive(L"LevelSelectionMode") && GetRunwayMode() == nullptr; }, {}, 2000},
  });
  ASSERT_TRUE(RunSteps(steps, [this](int) { Record(); })) << failedStep_ << " flow "
                                                           << ::testing::PrintToString(flowStates_) << " runway "
                                                           << ::testing::PrintToString(runwayStates_);
  ExpectLoadedAndPlayed();
}

// The pause button pressed as soon as the runway's screen is there, while the small loading
// screen still fades out: the loading screen's end leaves the in-game menu open over the paused
// level, and only the menu's own resume closes it.
TEST_F(RunwayRun, TheInGameMenuOpenedUnderTheClosingLoadingScreenStaysOpen) {
  MakePlayer("Runa");
  bool openedUnderLoading = false, openAfterLoading = false, pausedAfterLoading = false;
  int framesAfterLoading = 0;
  const bool ran = RunSteps(
      {
          {"the main menu comes up", [] { return MenuIdle(); }, [] { Script()->StartLevelIntro(); }},
          {"the level intro takes clicks", [] { return Interactive(LevelIntroMode::kName); },
           [] { PostClick(LevelIntroMode::kGo); }},
          {"the runway's screen is up under the closing loading screen",
           [] {
             return Script()->GetState() == Velas3Script::kInMode && GetRunwayMode() &&
                    Find(L"runway_pause_button") && Find(L"small_load_screen");
           },
           [&] {
             TheMenu()->ShowIngameMenu();
             openedUnderLoading = Find(L"small_load_screen") != nullptr;
           },
           2000},
          {"the loading screen has gone", [] { return Find(L"small_load_screen") == nullptr; }, {}},
          // The opening script's end and its event have come back by now; a few more frames let
          // anything they started take effect.
          {"some frames later", [&] { return ++framesAfterLoading > 30; },
           [&] {
             openAfterLoading = Script()->GetState() == Velas3Script::kIngameMenu && AlphaOf(L"ingame_panel") == 255;
             pausedAfterLoading = GetRunwayMode() && GetRunwayMode()->IsPaused();
             ClickItem(L"ingame_resume_button");
           }},
          // The level's style cards may come up over it once it plays.
          {"the resume button closes the menu and the level plays",
           [] { return !Find(L"ingame_panel") && RunwayState() == RunwayAccess::kPlaying; }, {}, 2000},
      },
      [this](int) { Record(); });
  ASSERT_TRUE(ran) << failedStep_ << " flow " << ::testing::PrintToString(flowStates_);
  EXPECT_TRUE(openedUnderLoading);
  EXPECT_TRUE(openAfterLoading) << "flow " << ::testing::PrintToString(flowStates_);
  EXPECT_TRUE(pausedAfterLoading);
}

}  // namespace
