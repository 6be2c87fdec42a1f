// The city and level map in the real game: what a new player may choose, where the map opens for
// a player with progress, developer mode, and the way back to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Actor.h"
#include "game/GameMode.h"
#include "game/Velas3Script.h"
#include "levels/player/PlayerProfile.h"
#include "tests/app/runway/LevelRoadFixture.h"

namespace {

using zs::apptest::BootStep;
using zs::apptest::LevelRoad;

const wchar_t kMap[] = L"LevelSelectionMode";

std::wstring Row(const wchar_t* prefix, int i) { return prefix + std::to_wstring(i); }
std::wstring Star(int level, int star) { return Row(L"level_star_", level) + L"_" + std::to_wstring(star); }

// Scores of stage 0 for the levels given, as the progress file writes them.
std::string Scores(const std::vector<std::pair<int, int>>& levelScores, int curStage, int curLevel) {
  std::string xml = "<curStage>" + std::to_string(curStage) + "</curStage><curLevel>" + std::to_string(curLevel) + "</curLevel>";
  for (const auto& [level, score] : levelScores)
    xml += "<levelScores0_" + std::to_string(level) + ">" + std::to_string(score) + "</levelScores0_" + std::to_string(level) + ">";
  return xml;
}

struct MapLook {
  int stage = -1, level = -1, raisedCity = -1;
  std::vector<bool> cityEnabled, rowShown, levelEnabled;
};

class Map : public LevelRoad {
 protected:
  static MapLook LookAtMap();
};

MapLook Map::LookAtMap() {
  MapLook look;
  PlayerProfile* profile = Profile();
  look.stage = profile->curStage;
  look.level = profile->curLevel;
  for (int i = 0; i < 10; ++i) {
    zs::Item* city = Find(Row(L"city_button_", i));
    if (city && city->GetPriority() == 10000) look.raisedCity = i;
    look.cityEnabled.push_back(city && city->IsEnabled());
    look.rowShown.push_back(Visible(Row(L"level_score_", i)));
    look.levelEnabled.push_back(Enabled(Row(L"level_button_", i)));
  }
  return look;
}

std::vector<bool> FirstOpen(int n) {
  std::vector<bool> open(10, false);
  for (int i = 0; i < n; ++i) open[i] = true;
  return open;
}

TEST_F(Map, ANewPlayerMayChooseOnlyTheFirstCityAndLevelAndGoesBackToTheMenu) {
  MakePlayer("Lea");
  MapLook look;
  std::vector<int> row0Stars;
  std::wstring score0, headline0;
  bool models0 = true;
  uint32_t rowPixel = 0, closedRowPixel = 0;
  int levelAfterClick = -1, stageAfterClick = -1;
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_play_button"); }},
      {"the map takes clicks", [] { return Interactive(kMap); },
       [&] {
         look = LookAtMap();
         for (int k = 0; k < 5; ++k) row0Stars.push_back(CelOf(Star(0, k)));
         score0 = Text(L"level_score_0");
         headline0 = Text(L"level_headline_0");
         models0 = Visible(L"level_models_0");
       }},
      {"a frame of the map", [] { return true; },
       [&] {
         // Inside row 0's button, and where row 1's would be.
         rowPixel = SaveFrame("levelroad_map.png", 300, 150);
         closedRowPixel = SaveFrame("levelroad_map.png", 300, 230);
         // A level button toggles the profile's level and nothing else; this one is disabled.
         ClickItem(L"level_button_1");
       }},
      {"the click was handled", [] { return Interactive(kMap); },
       [&] {
         levelAfterClick = Profile()->curLevel;
         stageAfterClick = Profile()->curStage;
         ClickItem(L"ls_back_button");
       }},
      {"back at the main menu, the map gone", [] { return MenuIdle() && !Mode(kMap); }, [] {}},
  });
  ASSERT_TRUE(ran) << failedStep_;

  EXPECT_EQ(look.stage, 0);
  EXPECT_EQ(look.level, 0);
  EXPECT_EQ(look.raisedCity, 0);
  EXPECT_EQ(look.cityEnabled, FirstOpen(1));
  EXPECT_EQ(look.rowShown, FirstOpen(1));
  EXPECT_EQ(look.levelEnabled, FirstOpen(1));
  EXPECT_EQ(row0Stars, (std::vector<int>{1, 1, 1, 1, 1})) << "five empty stars";
  EXPECT_EQ(score0, L"0");
  EXPECT_EQ(headline0, L"A first show by the sea");
  EXPECT_FALSE(models0) << "level 0 of the first city shows no best-outfit figures";
  EXPECT_EQ(levelAfterClick, 0);
  EXPECT_EQ(stageAfterClick, 0);
  // The light level button on the sand-coloured map.
  EXPECT_NE(rowPixel, closedRowPixel);
  EXPECT_GT(rowPixel >> 16 & 255, 230u) << std::hex << rowPixel;
}

TEST_F(Map, TheMapOpensOnTheNewestCityAtItsFirstUnfinishedLevelUnlessTheStoredCityDiffers) {
  const struct {
    const char* what;
    std::string progress;
    int stage, level, openRows, openCities;
  } cases[] = {
      // Levels 0 to 2 have three stars (900 for the first), level 3 only one.
      {"stored city is the newest", Scores({{0, 900}, {1, 1200}, {2, 1500}, {3, 500}}, 0, 7), 0, 3, 4, 1},
      // Every level of city 0 scored: city 1 is the newest; the stored city 0 differs.
      {"stored city differs",
       Scores({{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}}, 0, 5), 1, 0, 1,
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakePlayer("Lea", c.progress);
    MapLook look;
    const bool ran = RunSteps({
        {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_play_button"); }},
        {"the map takes clicks", [] { return Interactive(kMap); }, [&] { look = LookAtMap(); }},
    });
    ASSERT_TRUE(ran) << failedStep_;
    EXPECT_EQ(look.stage, c.stage);
    EXPECT_EQ(look.level, c.level);
    EXPECT_EQ(look.raisedCity, c.stage);
    EXPECT_EQ(look.rowShown, FirstOpen(c.openRows));
    EXPECT_EQ(look.cityEnabled, FirstOpen(c.openCities));
  }
}

TEST_F(Map, DeveloperModeOpensEveryCityAndLevelAtTheStoredOnesAndPlaysOnlyDefinedLevels) {
  MakePlayer("Lea", Scores({}, 4, 6));
  MapLook look, afterCity;
  std::vector<int> earnedStars;
  bool stayedOnMap = false;
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); },
       [] {
         Script()->SetDeveloperMode(true);
         ClickItem(L"mainmenu_play_button");
       }},
      {"the map takes clicks", [] { return Interactive(kMap); },
       [&] {
         look = LookAtMap();
         // City 4 has no levels: play keeps the map.
         PostClick(2001);
       }},
      {"play was handled", [] { return Interactive(kMap); },
       [&] {
         stayedOnMap = Mode(kMap, 101) && !Mode(L"CutsceneMode") && !Mode(L"LevelIntroMode");
         // City 0 with a 1200 in its level 0: four of five stars.
         Profile()->RecordLevelScore(0, 0, 1200);
         ClickItem(L"city_button_0");
       }},
      {"the city click was handled", [] { return Interactive(kMap); },
       [&] {
         afterCity = LookAtMap();
         for (int k = 0; k < 5; ++k) earnedStars.push_back(CelOf(Star(0, k)));
       }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_EQ(look.stage, 4);
  EXPECT_EQ(look.level, 6);
  EXPECT_EQ(look.raisedCity, 4);
  EXPECT_EQ(look.cityEnabled, FirstOpen(10));
  EXPECT_EQ(look.rowShown, FirstOpen(10));
  EXPECT_TRUE(stayedOnMap);
  // Another city: its level 0 is chosen, its button raised and the old one lowered again.
  EXPECT_EQ(afterCity.stage, 0);
  EXPECT_EQ(afterCity.level, 0);
  EXPECT_EQ(afterCity.raisedCity, 0);
  EXPECT_EQ(earnedStars, (std::vector<int>{0, 0, 0, 0, 1}));
}

}  // namespace
