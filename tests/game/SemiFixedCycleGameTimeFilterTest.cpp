// The game's clock filter: readings within a frame agree, the next stamp moves them on, and the
// filter works from the time it is handed.
#include <gtest/gtest.h>

#include "game/SemiFixedCycleGameTimeFilter.h"
#include "shell/system/Clock.h"
#include "shell/system/RefCounter.h"

namespace {

class InstalledFilter : public ::testing::Test {
 protected:
  void SetUp() override { zs::InstallTimeFilter(filter_.Get()); }
  void TearDown() override { zs::InstallTimeFilter(nullptr); }

  zs::RefPtr<SemiFixedCycleGameTimeFilter> filter_ = new SemiFixedCycleGameTimeFilter();
};

TEST_F(InstalledFilter, EveryReadingOfAFrameAnswersItsStart) {
  const uint32_t before = zs::GetTimeMs();  // unfiltered until the first stamp
  filter_->StampFrameTime();
  const uint32_t start = filter_->GetFrameStart();
  EXPECT_GE(start, before);
  zs::SleepMs(30);
  EXPECT_EQ(zs::GetTimeMs(), start);
  EXPECT_EQ(zs::GetTimeMs(), start);

  filter_->StampFrameTime();
  EXPECT_GE(filter_->GetFrameStart(), start + 30);
  EXPECT_EQ(zs::GetTimeMs(), filter_->GetFrameStart());
}

TEST_F(InstalledFilter, OffsetShiftsTheFrameTime) {
  filter_->SetTimeOffset(-500);
  filter_->StampFrameTime();
  EXPECT_EQ(zs::GetTimeMs(), filter_->GetFrameStart() - 500u);
  filter_->SetTimeOffset(0);
}

// Whatever time is handed in maps to the stamp: the filter does not read the clock itself.
TEST(SemiFixedCycleGameTimeFilter, MapsTheTimeItIsHanded) {
  SemiFixedCycleGameTimeFilter filter;
  EXPECT_EQ(filter.Filter(1234), 1234u);  // nothing stamped yet
  filter.StampFrameTime();                // not installed: stamps the raw clock
  const uint32_t start = filter.GetFrameStart();
  EXPECT_EQ(filter.Filter(start + 40), start);
  EXPECT_EQ(filter.Filter(start + 4000000000u), start);  // across the clock's wrap
  filter.SetTimeOffset(25);
  EXPECT_EQ(filter.Filter(start + 7), start + 25);
}

}  // namespace
