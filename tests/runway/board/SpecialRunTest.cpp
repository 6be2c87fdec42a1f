// Special runs: one at a time, the banner shown at the next look, blinking through the last ten
// seconds and hidden at the first look at or after the end.
#include <gtest/gtest.h>

#include "runway/board/SpecialRun.h"

namespace {

using Change = SpecialRun::Change;

// The run begins at 1000 ms and lasts 30000 ms, so it ends at 31000 and blinking starts at 21000,
// ten seconds earlier. Each change is reported by exactly one look, and looks between the
// thresholds report kNothing.
TEST(SpecialRun, TheBannerShowsBlinksForTheLastTenSecondsAndGoesAtTheEnd) {
  SpecialRun run;
  run.Reset();
  EXPECT_FALSE(run.IsActive(SpecialRun::kNone, 0)) << "no run after a reset";
  // EndRunning reports false when no run is going.
  EXPECT_FALSE(run.EndRunning(1000));
  run.Begin(SpecialRun::kModelPairs, 30000, 1000);
  EXPECT_TRUE(run.IsActive(SpecialRun::kModelPairs, 1000));
  EXPECT_FALSE(run.IsActive(SpecialRun::kClimax, 1000));
  EXPECT_EQ(run.Look(1000), Change::kShowBanner);
  EXPECT_EQ(run.Look(20999), Change::kNothing);
  EXPECT_EQ(run.Look(21000), Change::kStartBlinking) << "10 s before the end";
  EXPECT_EQ(run.Look(25000), Change::kNothing);
  // IsActive still holds at the end time itself (31000) and turns false one millisecond later.
  EXPECT_TRUE(run.IsActive(SpecialRun::kModelPairs, 31000)) << "active up to its end time";
  EXPECT_EQ(run.Look(30999), Change::kNothing);
  // This is the first look at or after 31000, so it ends the run.
  EXPECT_EQ(run.Look(31000), Change::kEndRun);
  EXPECT_FALSE(run.IsActive(SpecialRun::kModelPairs, 31001));
  EXPECT_EQ(run.GetType(), SpecialRun::kModelPairs) << "the type stays after the end";
  // After the end, later looks report nothing more.
  EXPECT_EQ(run.Look(40000), Change::kNothing);
}

// A 5000 ms run starting at 0 is already inside its last ten seconds, since its blink time would
// be -5000. The banner still shows first, so blinking waits for the following look at 16 ms.
TEST(SpecialRun, AShortRunBlinksAtTheLookAfterItsBannerShowed) {
  SpecialRun run;
  run.Begin(SpecialRun::kDoubleTime, 5000, 0);
  EXPECT_EQ(run.Look(0), Change::kShowBanner);
  EXPECT_EQ(run.Look(16), Change::kStartBlinking);
  EXPECT_EQ(run.Look(7000), Change::kEndRun) << "a look past the end hides it at once";
}

// EndRunning at 5000 stops the pairs run well before its 30000 end. IsActive drops at once, and
// the next look reports kEndRun before the new run's banner.
TEST(SpecialRun, ANewRunEndsTheRunningOneFirst) {
  SpecialRun run;
  run.Begin(SpecialRun::kModelPairs, 30000, 0);
  EXPECT_EQ(run.Look(0), Change::kShowBanner);
  ASSERT_TRUE(run.EndRunning(5000));
  EXPECT_FALSE(run.IsActive(SpecialRun::kModelPairs, 5000));
  EXPECT_EQ(run.Look(5000), Change::kEndRun) << "the pairs banner goes at once";
  EXPECT_EQ(run.GetType(), SpecialRun::kModelPairs) << "the ending run is still the pairs run";
  // The new run starts at the same instant, and its own look then shows its banner.
  run.Begin(SpecialRun::kClimax, 20000, 5000);
  EXPECT_EQ(run.Look(5000), Change::kShowBanner);
  EXPECT_TRUE(run.IsActive(SpecialRun::kClimax, 5000));
}

// No look falls between EndRunning and the new Begin, so kEndRun is never reported. The first look
// after Begin goes straight to kShowBanner.
TEST(SpecialRun, ARunEndedWhileNobodyLookedShowsTheNewBannerAtTheNextLook) {
  SpecialRun run;
  run.Begin(SpecialRun::kClimax, 30000, 0);
  ASSERT_TRUE(run.EndRunning(100));  // banners not bound: no look
  run.Begin(SpecialRun::kDoubleTime, 30000, 100);
  EXPECT_EQ(run.Look(200), Change::kShowBanner);
  EXPECT_EQ(run.Look(300), Change::kNothing);
}

}  // namespace
