// The real game's first level: its rooms bring in the first entries' models with the model
// descriptions the runway drew for them, the timer counts down while the level plays and stands
// while the in-game menu is open.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "RunwayGameFixture.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "game/menus/Menu.h"
#include "model/DressedModelActor.h"
#include "runway/RunwayMode.h"

namespace {

using zs::apptest::BootStep;

using RunwayRoomsRun = zs::apptest::RunwayGame;

TEST_F(RunwayRoomsRun, TheRoomsHoldTheFirstModelsAndTheTimerRunsUntilTheMenuOpens) {
  QuickBoot();
  std::deque<std::wstring> drawn;  // the runway's model descriptions as it drew them
  std::vector<std::wstring> styles, descriptions, expectedStyles, cardStyles;
  std::set<std::wstring> boardStyles, unprepared;
  std::wstring startText, pausedText, laterText;
  int menuFrames = 0;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [] { StartRunwayAt(0, 0, true); }},
      {"the runway plays", [] { return RunwayPlays(); },
       [&] {
         RunwayMode* runway = dynamic_cast<RunwayMode*>(GetRunwayMode());
         // Every style of the board has its card made at the start, queued or not.
         cardStyles = runway->StyleCardQueue();
         for (int i = 0; i < runway->StyleEntryCount(); ++i) {
           const std::wstring style = runway->GetStyleEntry(i).style.GetText();
           boardStyles.insert(style);
           if (!GetMenu()->GetStyleCardPictures(style)) unprepared.insert(style);
         }
         runway->StyleCardQueue().clear();
         DressingRooms& rooms = runway->GetDressingRooms();
         for (int i = 0; i < rooms.Count(); ++i) {
           styles.push_back(rooms.GetRoom(i).GetStyleName());
           descriptions.push_back(rooms.GetRoom(i).GetModel()->GetModelDescription());
           expectedStyles.push_back(runway->GetStyleEntry(i).style.GetText());
         }
         startText = TimerText();
       }},
      {"the timer falls", [&] { return TimerText() != startText; }, {}, 300},
      // The small loading screen's end cues the main flow, which would close a menu opened before.
      {"the small loading screen has gone", [] { return SmallLoadingGone(); }, {}, 300},
      {"the pause button opens the in-game menu", [] { return true; }, [] { ClickItem(L"runway_pause_button"); }},
      {"the menu is open", [] { return GetRunwayMode()->IsPaused(); }, [&] { pausedText = TimerText(); }},
      {"a second and a half under the menu", [&] { return ++menuFrames > 90; }, [&] { laterText = TimerText(); }, 200},
      {"the player leaves for the main menu", [] { return true; },
       [] {
         GetMenu()->QuitFromIngameMenu();
       }},
      {"the main menu is back", [] { return Script()->GetState() == Velas3Script::kMainMenu && !GetRunwayMode(); }, {}},
  };
  const bool ran = RunSteps(steps, [&](int) {
    // The queue as the runway drew it, before the rooms take from it.
    const auto* runway = dynamic_cast<RunwayMode*>(GetRunwayMode());
    if (drawn.empty() && runway) drawn = runway->GetModelDescriptionQueue();
  });
  ASSERT_TRUE(ran) << failedStep_;
  ASSERT_EQ(styles.size(), 2u) << "the first level has two rooms";
  EXPECT_EQ(styles, expectedStyles);
  EXPECT_GT(boardStyles.size(), cardStyles.size()) << "the level has a style without a queued card";
  EXPECT_TRUE(unprepared.empty()) << unprepared.size() << " board styles have no card made";
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(descriptions, (std::vector<std::wstring>{drawn[0], drawn[1]}));
  EXPECT_FALSE(descriptions[0].empty());
  EXPECT_EQ(startText, L"60");
  EXPECT_LT(std::stoi(pausedText), 60) << "the clock ran while the level played";
  EXPECT_EQ(laterText, pausedText) << "and stood while the menu was open";
}

}  // namespace
