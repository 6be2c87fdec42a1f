// The road of one level in the real game, driven by clicks and keys through the window layer:
// the map, the quote card, the level's scene, the small loading screen and the runway, and back
// to the map; a game closed while the runway loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelRoadFixture.h"
#include "framework/Actor.h"
#include "framework/resources/ResourceManager.h"
#include "game/GameMode.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "game/modes/CutsceneMode.h"
#include "game/modes/LevelIntroMode.h"
#include "levels/player/PlayerProfile.h"
#include "platform/window/InputInjection.h"
#include "platform/window/WinUser.h"
#include "render/Display.h"
#include "shell/ApplicationWin32.h"

namespace {

using zs::apptest::BootStep;
using zs::apptest::LevelRoad;

// Each test takes the two shared steps from the main menu to the first level on the map and
// appends its own after them.
class Road : public LevelRoad {
 protected:
  // Boot, play, and play the first level from the map.
  static std::vector<BootStep> ToTheQuoteCard() {
    return {
        {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_play_button"); }},
        {"the map takes clicks", [] { return Interactive(L"LevelSelectionMode"); }, [] { ClickItem(L"ls_play_button"); }},
    };
  }
};

TEST_F(Road, FromTheMapThroughQuoteCardSceneAndLoadingToTheRunwayAndBack) {
  // Only the player list is written, so Lea has no stored progress.
  MakePlayer("Lea");
  std::wstring quote, author;
  bool mapGoneAtQuote = false, cutsceneGoneAtScene = false, introSetAside = false, introGoneAtRunway = false;
  int spaces = 0;
  uint32_t quotePixel = 0, scenePixel = 0, loadingPixel = 0;
  std::vector<BootStep> steps = ToTheQuoteCard();
  steps.insert(steps.end(), {
      {"the quote card takes clicks", [] { return Interactive(CutsceneMode::kName); },
       [&] {
         // By the time the quote card takes clicks, the map mode has already gone.
         mapGoneAtQuote = Mode(L"LevelSelectionMode") == nullptr;
         quote = Text(L"quotes_body_text");
         author = Text(L"quotes_author_label");
       }},
      {"a frame of the quote card", Drawn([] { return AlphaOf(L"quotes_content") == 255; }),
       [&] {
         // The pixel returned is kept to compare at the end with the scene's and the loading
         // screen's.
         quotePixel = SaveFrame("levelroad_quote.png", 400, 160);
         ClickItem(L"quotes_continue_button");
       }},
      // Each space key finishes a balloon's text or ends a pause.
      {"the scene is over", [&] {
         // The condition does the work itself: while the scene is still running, each poll presses
         // space once and counts it, and it passes only when the intro takes clicks and no script
         // runs or waits.
         if (!Interactive(LevelIntroMode::kName)) return false;
         if (SceneOver()) return true;
         PressSpace();
         ++spaces;
         return false;
       },
       [&] { cutsceneGoneAtScene = GetCutsceneMode() == nullptr; }, 1500},
      {"the replay button shows", [] { return Visible(L"level_intro_button_replay"); },
       [&] {
         scenePixel = SaveFrame("levelroad_scene.png", 100, 200);
         ClickItem(L"level_intro_skip_button");
       }},
      {"the small loading screen shows", [] { return Find(L"small_load_screen") != nullptr; },
       [&] {
         LevelIntroMode* intro = GetLevelIntroMode();
         // The intro is still found while the loading screen shows, but disabled.
         introSetAside = intro && !intro->IsEnabled();
       }},
      {"a frame of the loading screen", Drawn([] { return AlphaOf(L"small_load_screen") == 255; }),
       [&] { loadingPixel = SaveFrame("levelroad_loading.png", 400, 300); }},
      {"the runway has loaded and the scene has gone", [] {
         return StyleCardsRead() && Script()->GetState() == Velas3Script::kInMode && !GetLevelIntroMode();
       },
       [&] {
         introGoneAtRunway = true;
         // Once the runway is ready and the intro is gone, the runway quits to the map to finish
         // the road.
         GetRunwayMode()->QuitToLevelSelection(false);
       }, 2000},
      {"back on the map", [] { return Interactive(L"LevelSelectionMode"); }, [] {}},
  });
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_TRUE(mapGoneAtQuote);
  EXPECT_FALSE(quote.empty());
  // rfind with position 0 finds "- " only at the start, so the author line must begin with it; the
  // wide text is narrowed only for the failure message.
  EXPECT_EQ(author.rfind(L"- ", 0), 0u) << std::string(author.begin(), author.end());
  EXPECT_TRUE(cutsceneGoneAtScene);
  EXPECT_GT(spaces, 0);
  EXPECT_TRUE(introSetAside) << "the scene stays on screen, disabled, while the runway loads";
  EXPECT_TRUE(introGoneAtRunway);
  // The card's cream, the stage's picture and the loading screen differ.
  EXPECT_NE(quotePixel, scenePixel);
  EXPECT_NE(scenePixel, loadingPixel);
}

TEST_F(Road, ClosingTheGameWhileTheRunwayLoadsEndsCleanly) {
  // No frames or pixels here: the quote card and the scene are passed with posted click codes
  // instead of their buttons.
  MakePlayer("Lea");
  bool loading = false;
  std::vector<BootStep> steps = ToTheQuoteCard();
  steps.insert(steps.end(), {
      {"the quote card takes clicks", [] { return Interactive(CutsceneMode::kName); }, [] { PostClick(CutsceneMode::kCloseQuoteCard); }},
      {"the scene takes clicks", [] { return Interactive(LevelIntroMode::kName); }, [] { PostClick(LevelIntroMode::kGo); }},
      {"the runway is loading", [] { return GetRunwayMode() != nullptr; },
       [&] { loading = Script()->GetState() != Velas3Script::kInMode || GetLevelIntroMode() != nullptr; }},
  });
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_TRUE(loading);
}

}  // namespace
