// The level a runway plays: its city's pictures by gender and city, its numbers, and the
// loader's lists of what to preload.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/CatalogIds.h"
#include "levels/stages/RunwayLevelData.h"
#include "runway/RunwayLevel.h"
#include "runway/RunwayMode.h"
#include "tests/framework/ScriptFixture.h"

namespace {

// Only style and gender are set; every other entry field keeps its default.
StyleEntry Entry(const wchar_t* style, const istring& gender) {
  StyleEntry entry;
  entry.style = istring(style);
  entry.gender = gender;
  return entry;
}

// Defines a level in the registry under the name; the caller fills the record.
void DefineLevel(const wchar_t* name, const RunwayLevelData& data) {
  // Each city case redefines the same name, and the loop expects the level it then binds to see
  // the latest record.
  GetResourceRegistry().DefineResource(istring(name), std::make_shared<ZuvoResource>(data));
}

// Defining the name with null is how these tests drop their level at the end.
void ForgetLevel(const wchar_t* name) { GetResourceRegistry().DefineResource(istring(name), nullptr); }

bool Has(const std::vector<std::wstring>& list, const std::wstring& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

TEST(RunwayLevel, CityPicturesByCityAndGender) {
  struct Case {
    const char* what;
    const wchar_t* city;
    std::vector<istring> genders;
    size_t count;
    std::wstring present;
    std::wstring absent;
  };
  // LosAngeles with a female entry gives 24 files, among them bust5 but no plain bust; every other
  // case gives 16. The city keeps its spelling in the folder path. Any female entry selects the
  // female pictures, while an empty or all-male board selects the male ones.
  const Case cases[] = {
      {"LosAngeles has five busts of each", L"LosAngeles", {kGenderFemale}, 24,
       L"images/modes/runway/cities/LosAngeles/female_shirt_bust5.png",
       L"images/modes/runway/cities/LosAngeles/female_shirt_bust.png"},
      {"another spelling is another city", L"losangeles", {kGenderFemale}, 16,
       L"images/modes/runway/cities/losangeles/female_pants_bust.png",
       L"images/modes/runway/cities/losangeles/female_pants_bust1.png"},
      {"an empty board loads the male pictures", L"seaside", {}, 16,
       L"images/modes/runway/cities/seaside/male_suit_bust.png",
       L"images/modes/runway/cities/seaside/female_suit_bust.png"},
      {"an all-male board too, signatures keep their names", L"seaside", {kGenderMale, kGenderMale}, 16,
       L"images/modes/runway/cities/seaside/f_signature.png",
       L"images/modes/runway/cities/seaside/female_shoes_bust.png"},
      {"one female model is enough for the female pictures", L"seaside", {kGenderMale, kGenderFemale}, 16,
       L"images/modes/runway/cities/seaside/female_shoes_bust.png",
       L"images/modes/runway/cities/seaside/male_shoes_bust.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunwayLevelData data;
    data.bg = c.city;
    // Each gender becomes one Casual entry, so an empty list leaves the board empty.
    for (const istring& gender : c.genders) data.styleBoard.push_back(Entry(L"Casual", gender));
    DefineLevel(L"runway city test", data);
    RunwayLevel level;
    level.Bind(L"runway city test");
    const std::vector<std::wstring> files = level.CityImageFiles();
    EXPECT_EQ(files.size(), c.count);
    EXPECT_TRUE(Has(files, c.present)) << ::testing::PrintToString(files);
    EXPECT_FALSE(Has(files, c.absent));
    // In every case index 4 is the city folder's BG.jpg, so the order of the list matters, not
    // just its contents.
    EXPECT_EQ(files[4], level.GetImageFolder() + L"BG.jpg");
  }
  // The level is forgotten only after all cases, because each case rebinds the same name.
  ForgetLevel(L"runway city test");
}

TEST(RunwayLevel, OnlyAnUpperCaseBGLoadsAsSixteenBitPictures) {
  // Any path containing an upper-case BG, even in a folder name, gets 565; a lower-case or
  // mixed-case bg gets an empty format.
  EXPECT_EQ(RunwayLevel::ImageFormatFor(L"images/modes/runway/cities/a/BG.jpg"), L"565");
  EXPECT_EQ(RunwayLevel::ImageFormatFor(L"images/modes/runway/cities/BGcity/poster.png"), L"565");
  EXPECT_EQ(RunwayLevel::ImageFormatFor(L"images/modes/runway/cities/a/bg.jpg"), L"");
  EXPECT_EQ(RunwayLevel::ImageFormatFor(L"images/modes/runway/cities/a/Bg.png"), L"");
}

TEST(RunwayLevel, NumbersOfTheLevelAndOfNoLevel) {
  RunwayLevelData data;
  data.startTime = 60.5f;
  data.maxTime = 91.0f;
  data.modelTimeBonus = 10.0f;
  data.outfitStarPoints = {50, 100};
  data.levelStarPoints = {300, 600, 900, 1200, 1500};
  DefineLevel(L"runway numbers test", data);
  RunwayLevel level;
  level.Bind(L"runway numbers test");
  // Seconds become milliseconds: 60.5 s is 60500 ms.
  EXPECT_EQ(level.StartTimeMs(), 60500);
  EXPECT_EQ(level.MaxTimeMs(false), 91000);
  // With true the max time is halved: 91000 / 2 = 45500 ms.
  EXPECT_EQ(level.MaxTimeMs(true), 45500);
  EXPECT_EQ(level.ModelTimeBonusMs(), 10000);
  EXPECT_EQ(level.OutfitStarThreshold(1), 50);
  EXPECT_EQ(level.OutfitStarThreshold(2), 100);
  EXPECT_EQ(level.OutfitStarThreshold(3), INT32_MAX) << "a missing threshold is never reached";
  EXPECT_EQ(level.OutfitStarThreshold(0), INT32_MAX);
  // Stars count the thresholds reached: 899 passes only 300 and 600, giving 2, while 900 reaches
  // the third threshold.
  EXPECT_EQ(level.LevelStarsForScore(899), 2);
  EXPECT_EQ(level.LevelStarsForScore(900), 3);
  EXPECT_TRUE(level.IsAllMale()) << "a level without entries";

  RunwayLevel none;
  none.Bind(L"runway level nobody defined");
  // A name nobody defined binds to no data; the level then reports no entries, a default entry for
  // index 0 and an unreachable threshold.
  EXPECT_EQ(none.Data(), nullptr);
  EXPECT_EQ(none.StyleEntryCount(), 0);
  EXPECT_EQ(none.GetStyleEntry(0).style, StyleEntry().style);
  EXPECT_EQ(none.OutfitStarThreshold(1), INT32_MAX);
  ForgetLevel(L"runway numbers test");
}

}  // namespace
