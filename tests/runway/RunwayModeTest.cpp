// The runway mode's lifetime and its ways out of a level, without a level to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameSoundDirector.h"
#include "game/RunwayAccess.h"
#include "runway/RunwayMode.h"
#include "tests/framework/ScriptFixture.h"

namespace {

// Sound ids played while a test runs are kept in played_, so a test can check which music a way
// out starts.
class RunwayModeTest : public zs::itemtest::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    GameSoundDirector sound;
    sound.play = [this](const std::wstring& id, float, const std::wstring&) { played_.push_back(id); };
    InstallGameSoundDirector(sound);
  }
  void TearDown() override {
    InstallGameSoundDirector({});
    ScriptTest::TearDown();
  }

  std::vector<std::wstring> played_;
};

// Each new RunwayMode becomes the live one. Deleting the older runway leaves the newer one live,
// and deleting the last leaves none; the two also get distinct names.
TEST_F(RunwayModeTest, TheLiveRunwayIsTheNewestAndAnOlderOneGoingLeavesItAlone) {
  EXPECT_EQ(GetRunwayMode(), nullptr);
  auto* first = new RunwayMode();
  EXPECT_EQ(GetRunwayMode(), first);
  auto* second = new RunwayMode();
  EXPECT_NE(first->GetName(), second->GetName());
  delete first;
  EXPECT_EQ(GetRunwayMode(), second);
  delete second;
  EXPECT_EQ(GetRunwayMode(), nullptr);
}

TEST_F(RunwayModeTest, WaysOutOfALevel) {
  struct Case {
    const char* what;
    int way;  // 0 end, 1 to the level selection during a show, 2 without one, 3 main menu
    int32_t state;
    bool endingToOutro;
    bool exitToMainMenu;
    bool music;
  };
  // Only EndLevel holds the close for the outro. Only a quit to level selection during a show
  // reaches shutdown without the close. Only the main menu sets exitToMainMenu and plays
  // MUSIC_MainMenu.
  const Case cases[] = {
      {"end of the level holds the close for the outro", 0, GameMode::kClose, true, false, false},
      {"level selection during a show skips the close", 1, GameMode::kShutdown, false, false, false},
      {"level selection closes", 2, GameMode::kClose, false, false, false},
      {"main menu closes with the menu music", 3, GameMode::kClose, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    played_.clear();
    auto* runway = new RunwayMode();
    // modelsSent is set first, so the check below shows that every way out except EndLevel clears
    // it.
    runway->modelsSent = true;
    switch (c.way) {
      case 0: runway->EndLevel(); break;
      case 1: runway->QuitToLevelSelection(true); break;
      case 2: runway->QuitToLevelSelection(false); break;
      default: runway->ExitToMainMenu(); break;
    }
    EXPECT_TRUE(runway->IsLevelOver());
    EXPECT_EQ(runway->IsEndingToOutro(), c.endingToOutro);
    EXPECT_EQ(runway->exitToMainMenu, c.exitToMainMenu);
    if (c.way != 0) {
      EXPECT_FALSE(runway->AreModelsSent());
    }
    // One cycle turns the requested way out into the state checked below.
    runway->Cycle();
    EXPECT_EQ(runway->GetState(), c.state);
    EXPECT_EQ(played_, c.music ? std::vector<std::wstring>{L"MUSIC_MainMenu"} : std::vector<std::wstring>{});
    // No way out leaves the runway paused.
    EXPECT_FALSE(runway->IsPaused());
    delete runway;
  }
}

TEST_F(RunwayModeTest, PauseNestsOnTheRunwaysOwnClock) {
  // Pause counts its calls: two Pause(true) calls need two Pause(false) calls before IsPaused
  // turns false.
  RunwayMode runway;
  runway.Pause(true);
  runway.Pause(true);
  EXPECT_TRUE(runway.IsPaused());
  runway.Pause(false);
  EXPECT_TRUE(runway.IsPaused());
  runway.Pause(false);
  EXPECT_FALSE(runway.IsPaused());
}

// No show is installed here: the send fails and leaves the runway as it was.
TEST_F(RunwayModeTest, ASendThatStartsNoShowLeavesTheSentMarksAsTheyWere) {
  for (const bool sentBefore : {false, true}) {
    SCOPED_TRACE(sentBefore);
    RunwayMode runway;
    runway.sentRooms = {1};
    runway.modelsSent = sentBefore;
    // Rooms 0 and 2 would replace the sent list, but with no show the list stays {1}, the sent
    // mark keeps its earlier value, the runway is not paused and no scoring mode is held.
    runway.SendModelsToScoring({0, 2});
    EXPECT_EQ(runway.sentRooms, std::vector<int>{1});
    EXPECT_EQ(runway.AreModelsSent(), sentBefore);
    EXPECT_FALSE(runway.IsPaused());
    EXPECT_EQ(runway.scoringMode.Get(), nullptr);
    runway.Cycle();
    // Even after a cycle the runway has not moved to kToScoring.
    EXPECT_NE(runway.GetState(), RunwayAccess::kToScoring);
  }
}

TEST_F(RunwayModeTest, StartedTheRunwayCuesTheFlowOnceAndPlays) {
  auto* flow = new zs::itemtest::CueProbe(L"runway test flow");
  root_->AddChild(flow);
  // Unlike the runway below, the probe is also added to the root as an owned item.
  root_->AddOwnedItem(flow);
  auto* runway = new RunwayMode();
  runway->SetCueTarget(L"runway test flow");
  // A state machine taken out of the tree ends and deletes itself: the root does not own it.
  root_->AddChild(runway);
  // The first cycle cues the flow once, with kind -1 and data 0; the second moves the runway to
  // kPlaying without a second cue.
  runway->GotoState(RunwayAccess::kStarted, 0);
  runway->Cycle();
  EXPECT_EQ(flow->kinds, std::vector<int32_t>{-1});
  EXPECT_EQ(flow->data, std::vector<intptr_t>{0});
  runway->Cycle();
  EXPECT_EQ(runway->GetState(), RunwayAccess::kPlaying);
  EXPECT_EQ(flow->kinds.size(), 1u);
}

TEST_F(RunwayModeTest, TheCloseWaitsWhileTheOutroHoldsIt) {
  // The close script is a single wait state, so whether it ran shows up as an item under the
  // runway.
  WriteFile("xml/scripts/RunwayMode.xml", "<RunwayMode><close><state name=\"wait\"/></close></RunwayMode>");
  RunwayMode runway;
  runway.EndLevel();
  runway.Cycle();
  ASSERT_EQ(runway.GetState(), GameMode::kClose);
  // EndLevel left the outro hold on, so this OnClose makes no script; clearing both the outro hold
  // and the sent mark lets the second OnClose make it.
  runway.OnClose();
  EXPECT_EQ(runway.FindItem(runway.GetCloseScriptId()), nullptr) << "no close script while held";
  runway.SetEndingToOutro(false);
  runway.SetModelsSent(false);
  runway.OnClose();
  EXPECT_NE(runway.FindItem(runway.GetCloseScriptId()), nullptr) << "released, the close script runs";
}

TEST(StripStyleGenderPrefix, TakesOffOneLeadingGenderWordLetterCaseCounting) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"Female Casual", L"Casual"}, {L"Male Casual", L"Casual"}, {L"female Casual", L"female Casual"},
      {L"Female Male Punk", L"Male Punk"}, {L"Casual", L"Casual"}, {L"", L""}, {L"Female", L"Female"},
  };
  // Only an exact-case leading Female or Male followed by a space is removed, and only once:
  // Female Male Punk loses just Female, while a bare Female or a lower-case female stays whole.
  for (const auto& [text, stripped] : cases) EXPECT_EQ(StripStyleGenderPrefix(text), stripped) << text;
}

}  // namespace
