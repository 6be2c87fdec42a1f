/*
 * Checks RandomInRange and Random32 on C-runtime draws, the clock's replaceable time filter, and
 * SleepMs. The random tests seed crt_srand first so that every run sees the same sequence.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/win32/CrtRandom.h"
#include "shell/system/Clock.h"
#include "shell/system/Random.h"

using namespace zs;

TEST(Random, RangeInEitherOrder) {
  crt_srand(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // Bounds given high-first still cover every value from 1 to 5.
    const int v = RandomInRange(5, 1);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 5);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomInRange(3, 3), 3);
  for (int i = 0; i < 200; ++i) {
    // The result is unused; this case only has to run through.
    const int v = RandomInRange(INT_MAX, INT_MIN);  // a span that overflows int arithmetic
    (void)v;
  }
}

TEST(Random, FirstDrawMapsToTheBottomOfTheRange) {
  crt_srand(1);  // first draw 41: 41 * 10 / 32768 truncates to 0
  EXPECT_EQ(RandomInRange(10, 19), 10);
}

TEST(Random, Random32NeverFillsEitherFifteenBitHalf) {
  crt_srand(12345);
  bool negativeSeen = false;
  for (int i = 0; i < 20000; ++i) {
    const auto v = static_cast<uint32_t>(Random32());
    // Both 15-bit fields, bits 2 to 16 and 17 to 31, must never be all ones, while bit 31 alone
    // may still make the value negative.
    ASSERT_NE((v >> 2) & 0x7FFFu, 0x7FFFu);
    ASSERT_NE((v >> 17) & 0x7FFFu, 0x7FFFu);
    negativeSeen = negativeSeen || static_cast<int>(v) < 0;
  }
  EXPECT_TRUE(negativeSeen);
}

namespace {

class FixedFilter : public GameTimeFilter {
 public:
  explicit FixedFilter(bool* destroyed) : destroyed_(destroyed) {}
  ~FixedFilter() override { *destroyed_ = true; }
  // Reads the clock itself, as the game's filter does to learn "now".
  uint32_t Filter(uint32_t) override { return 1000000 + (GetTimeMs() > 1000000 ? 1 : 0); }

 private:
  bool* destroyed_;
};

}  // namespace

TEST(Clock, InstalledFilterSeesTheRawTimeAndIsReleased) {
  bool destroyed = false;
  // The clock takes ownership of the filter; installing nullptr deletes it, which sets destroyed.
  InstallTimeFilter(new FixedFilter(&destroyed));
  EXPECT_EQ(GetTimeMs(), 1000000u);
  InstallTimeFilter(nullptr);
  EXPECT_TRUE(destroyed);
  EXPECT_LT(GetTimeMs(), 1000000u);
}

TEST(Clock, AdvancesAtLeastTheSleptTime) {
  const uint32_t before = GetTimeMs();
  SleepMs(20);
  // 19 allows 1 ms of rounding in the tick count.
  EXPECT_GE(GetTimeMs() - before, 19u);
  SleepMs(-5);  // returns at once
}
