// The level clock in the runway's update: it ticks only while play runs, and the hurry-up comes
// at ten seconds.
#include <gtest/gtest.h>

#include <string>

#include "game/Tutorial.h"
#include "tests/runway/RoomsFixture.h"

namespace runwaytest {
namespace {

using RunwayClock = RoomsTest;

TEST_F(RunwayClock, TenSecondsLeftMarkAHurryRoomAndOneMillisecondMoreDoesNot) {
  DefineLevel(L"hurry", L"numDressingRooms=\"2\"", L"<StyleEntry style=\"A\"/><StyleEntry style=\"B\"/>");
  const struct {
    int before;
    int hurryRoom;  // -1 none, 0 any room
  } cases[] = {{10016, 0}, {10017, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    StartRunway(L"hurry");
    while (runway_->GetTutorialManager().ShowNext()) {
    }
    runway_->GetScoreAndResults().SetLevelClockMs(c.before);
    Advance(16);
    EXPECT_EQ(runway_->GetScoreAndResults().GetLevelClockMs(), c.before - 16);
    EXPECT_EQ(runway_->GetDressingRooms().GetHurryRoom() >= 0, c.hurryRoom == 0);
    delete runway_;
    runway_ = nullptr;
  }
}

TEST_F(RunwayClock, TheClockStandsWhilePausedInADazzleCountdownOrUnderATip) {
  DefineLevel(L"stands", L"numDressingRooms=\"1\" startTime=\"60\"", L"<StyleEntry style=\"A\"/>");
  StartRunway(L"stands");
  ScoreAndResults& board = runway_->GetScoreAndResults();
  TutorialManager& tips = runway_->GetTutorialManager();
  while (tips.ShowNext()) {
  }
  ASSERT_FALSE(tips.IsShowing());
  Advance(1000);
  ASSERT_EQ(board.GetLevelClockMs(), 59000) << "the clock runs";

  runway_->Pause(true);
  Advance(1000);
  EXPECT_EQ(board.GetLevelClockMs(), 59000) << "paused";
  runway_->Pause(false);
  Advance(1000);
  EXPECT_EQ(board.GetLevelClockMs(), 58000) << "no time was made up for the pause";

  runway_->SetStartDelayMs(1500);
  Advance(1000);
  EXPECT_EQ(board.GetLevelClockMs(), 58000) << "in a Dazzle countdown";
  Advance(1000);
  EXPECT_EQ(board.GetLevelClockMs(), 57000) << "the update that ends the countdown ticks";

  // A queued tip shows at the runway's next update, which holds the clock, and so do the
  // updates while it is up.
  tips.Enqueue(L"a tip", zs::Point{10, 10}, false, false, true);
  Advance(1000);
  ASSERT_TRUE(tips.IsShowing());
  Advance(1000);
  EXPECT_EQ(board.GetLevelClockMs(), 57000) << "under a tip";
}

}  // namespace
}  // namespace runwaytest
