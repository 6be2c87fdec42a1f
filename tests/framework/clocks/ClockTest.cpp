#include <gtest/gtest.h>

#include "framework/TypeIds.h"
#include "framework/clocks/Clock.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/modifiers/Modifier.h"
#include "shell/system/Clock.h"
#include "tests/framework/FrameworkFixture.h"

namespace zs::itemtest {
namespace {

using ClockTest = FrameworkTest;

ClockHandler* HandlerOf(Item& item) { return dynamic_cast<ClockHandler*>(item.GetHandler(kTypeClockHandler)); }

TEST_F(ClockTest, ReadsWithinOneFrameAgreeAndThePauseStaysExact) {
  Clock clock;
  root_->AddChild(&clock);
  Item below(L"below");
  clock.AddChild(&below);
  SetFrameTime(5000);
  EXPECT_EQ(below.GetTicks(), 5000);
  clock.Pause(true);
  // Pausing inside the frame does not move the time the frame already read.
  EXPECT_EQ(below.GetTicks(), 5000);
  EXPECT_EQ(below.GetTicks(), clock.GetTicks());

  SetFrameTime(7000);
  EXPECT_EQ(below.GetTicks(), 5000);  // frozen while paused
  clock.Pause(false);
  EXPECT_EQ(below.GetTicks(), 5000);
  SetFrameTime(7500);
  // 2000 ms paused: the clock reads exactly that far behind the frame clock, read after read.
  EXPECT_EQ(static_cast<int32_t>(GetTimeMs()) - below.GetTicks(), 2000);
  EXPECT_EQ(below.GetTicks(), 5500);
  EXPECT_EQ(root_->GetTicks(), 7500);  // the root's own clock was never paused
  root_->Cycle();                      // the pause and resume broadcasts change no other clock
  EXPECT_EQ(root_->GetTicks(), 7500);
  clock.RemoveItem(true);
}

TEST_F(ClockTest, PausesNest) {
  Clock clock;
  ClockHandler* handler = HandlerOf(clock);
  ASSERT_NE(handler, nullptr);
  handler->SetPaused(true);
  handler->SetPaused(true);
  handler->SetPaused(false);
  EXPECT_TRUE(handler->GetTime().IsPaused());
  EXPECT_EQ(handler->GetPauseCount(), 1);
  handler->SetPaused(false);
  handler->SetPaused(false);  // one resume too many counts as none
  EXPECT_FALSE(handler->GetTime().IsPaused());
  EXPECT_EQ(handler->GetPauseCount(), 0);
}

TEST_F(ClockTest, PauseOthersPausesEveryOtherClockInTheTree) {
  Clock a, b, c;
  for (Clock* clock : {&a, &b, &c}) root_->AddChild(clock);
  a.PauseOthers(true);
  root_->Cycle();
  EXPECT_FALSE(HandlerOf(a)->GetTime().IsPaused());
  EXPECT_TRUE(HandlerOf(b)->GetTime().IsPaused());
  EXPECT_TRUE(HandlerOf(c)->GetTime().IsPaused());
  EXPECT_TRUE(HandlerOf(*root_)->GetTime().IsPaused());
  a.PauseOthers(false);
  root_->Cycle();
  EXPECT_FALSE(HandlerOf(b)->GetTime().IsPaused());
  EXPECT_FALSE(HandlerOf(*root_)->GetTime().IsPaused());
}

class Progress : public Modifier {
 public:
  explicit Progress(int32_t duration) : Modifier(duration, L"") {}
  void Apply(double t, double) override { last = t; }
  double last = -1.0;
};

TEST_F(ClockTest, ModifiersFollowTheirOwnersClock) {
  Clock clock;
  Item owner(L"animated");
  root_->AddChild(&clock);
  clock.AddChild(&owner);
  auto* progress = new Progress(1000);
  SetFrameTime(1000);
  owner.AddModifier(progress, nullptr);
  root_->Cycle();
  EXPECT_DOUBLE_EQ(progress->last, 0.0);
  SetFrameTime(1500);
  root_->Cycle();
  EXPECT_DOUBLE_EQ(progress->last, 0.5);
  clock.Pause(true);
  SetFrameTime(2000);
  root_->Cycle();
  EXPECT_DOUBLE_EQ(progress->last, 0.5);
  clock.Pause(false);
  SetFrameTime(2500);
  root_->Cycle();
  EXPECT_DOUBLE_EQ(progress->last, 1.0);  // 1500 ms after it started, 500 of them paused
  clock.RemoveItem(true);
}

}  // namespace
}  // namespace zs::itemtest
