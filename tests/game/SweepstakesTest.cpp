/*
 * Tests the sweepstakes rules against a calendar clock the test controls. SetUp sets gNow to a
 * fixed local time and points the calendar time source at SetNow, so every check sees that moment
 * until a test reassigns gNow. TearDown hands the source back with nullptr. The cases cover the
 * end date in the vendor file, the page address built from that file, and which profile owns a
 * recorded entry.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "game/menus/Sweepstakes.h"
#include "levels/player/PlayerProfile.h"
#include "platform/win32/time/CalendarTime.h"
#include "tests/framework/ResourceFixture.h"

namespace {

std::time_t gNow = 0;
std::time_t SetNow() { return gNow; }

// Fields are given in calendar terms and converted to mktime's offsets. Out-of-range fields are
// normalised by mktime, and tm_isdst = -1 lets it decide daylight saving.
std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

class SweepstakesTest : public zs::test::ResourceTest {
 protected:
  void SetUp() override {
    // 15 June 2026, 14:30 local time.
    gNow = LocalTime(2026, 6, 15, 14, 30);
    zs::win32::SetCalendarTimeSource(&SetNow);
  }
  void TearDown() override { zs::win32::SetCalendarTimeSource(nullptr); }
};

// A well-formed end date runs only while the current moment falls before that day at the current
// time of day, so the end date itself is already over. Spaces around the parts are accepted. An
// overflowing day rolls forward, so a day number one past the fixture's day runs and the fixture's
// own day does not. A wrong part count, words, suffixes, a sign, zero, an empty value, a missing
// or empty name, or another section all give false.
TEST_F(SweepstakesTest, RunsUntilTheEndDateAtTheCurrentTimeOfDay) {
  const struct {
    const char* file;
    bool running;
  } cases[] = {
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=2026/6/15\n", false},  // today: over
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=2026/6/16\n", true},   // tomorrow
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=2026/06/14\n", false},
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=2099/12/31\n", true},
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes= 2026 / 7 / 1 \n", true},
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=2026/5/47\n", true},  // normalised: 16 June
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=2026/5/46\n", false},
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=0\n", false},
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=2099/12\n", false},
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=2099/12/31/1\n", false},
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=2099/Dec/31\n", false},
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=2099/12/31st\n", false},
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=-2099/12/31\n", false},
      {"[vendor]\nname=Zuvo\nexpirationSweepstakes=\n", false},
      {"[vendor]\nname=Zuvo\n", false},
      {"[vendor]\nname=\nexpirationSweepstakes=2099/12/31\n", false},
      {"[vendor]\nexpirationSweepstakes=2099/12/31\n", false},
      {"[other]\nname=Zuvo\nexpirationSweepstakes=2099/12/31\n", false},
  };
  // Each case overwrites the same file, and each call reads it anew.
  for (const auto& c : cases) {
    WriteFile("CFG/vendor.cfg", c.file);
    EXPECT_EQ(ReadVendorConfig(files_.get()), c.running) << c.file;
  }
}

TEST_F(SweepstakesTest, WithoutTheFileNoSweepstakesRuns) { EXPECT_FALSE(ReadVendorConfig(files_.get())); }

// On the day before the end, 23:59 still runs and midnight of the end day does not.
TEST_F(SweepstakesTest, OnlyTheMomentOfTheDayDecidesOnTheDayBefore) {
  WriteFile("CFG/vendor.cfg", "[vendor]\nname=Zuvo\nexpirationSweepstakes=2026/6/16\n");
  gNow = LocalTime(2026, 6, 15, 23, 59);
  EXPECT_TRUE(ReadVendorConfig(files_.get()));
  gNow = LocalTime(2026, 6, 16, 0, 0);
  EXPECT_FALSE(ReadVendorConfig(files_.get()));
}

// An empty host gives the demo page. With a host, the address is built from the host and the form
// value.
TEST_F(SweepstakesTest, ThePageIsTheDemoFormWithoutAHostAndTheSurveyFormWithOne) {
  WriteFile("CFG/vendor.cfg", "[vendor]\nname=Zuvo\nsweepstakesHost=\n");
  EXPECT_EQ(SweepstakesPageAddress(files_.get()), kSweepstakesDemoPage);
  const std::string form(54, 'F');
  WriteFile("CFG/vendor.cfg", "[vendor]\nname=Zuvo\nsweepstakesHost=survey.example.com\nsweepstakesForm=" + form + "\n");
  EXPECT_EQ(SweepstakesPageAddress(files_.get()), "http://survey.example.com/servlet/website/ResponseForm?" + form);
}

// An entry made while no profile exists is held until the next profile is constructed, which takes
// it over. Once that profile is gone, nobody has entered. An entry made under a named, saved
// profile comes back only when a profile of that name is loaded.
TEST_F(SweepstakesTest, TheEntryBelongsToThePlayerWhoTookPartAndOneMadeBeforeAnyProfilePassesOn) {
  ASSERT_EQ(GetCurrentProfile(), nullptr);
  EXPECT_FALSE(IsSweepstakesEntered());
  RecordSweepstakesEntry();
  EXPECT_TRUE(IsSweepstakesEntered());
  {
    PlayerProfile first(files_.get());
    EXPECT_TRUE(first.sweepstakesEntered);
    EXPECT_TRUE(IsSweepstakesEntered());
  }
  // Taken over once: the next player has not taken part.
  EXPECT_FALSE(IsSweepstakesEntered());
  {
    PlayerProfile second(files_.get());
    second.SetName(L"Anna");
    EXPECT_FALSE(IsSweepstakesEntered());
    RecordSweepstakesEntry();
    EXPECT_TRUE(second.sweepstakesEntered);
    ASSERT_TRUE(second.SaveProfile());
  }
  EXPECT_FALSE(IsSweepstakesEntered());
  PlayerProfile other(files_.get());
  other.SetName(L"Berta");
  EXPECT_FALSE(IsSweepstakesEntered());
  // A new profile with the same name does not show the entry until LoadProfile reads the saved
  // one.
  PlayerProfile again(files_.get());
  again.SetName(L"Anna");
  ASSERT_TRUE(again.LoadProfile());
  EXPECT_TRUE(IsSweepstakesEntered());
}

}  // namespace
