// The end of a level in the real game: the level outro over a finished level shows the results,
// its next button goes on to the map, which shows the level's new score and stars, and the
// progress file written when the game quits holds the level's score, outfits and models; the first time every level has a score, next leads to the end-game
// ceremony, whose button goes on and whose flag is saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RunwayGameFixture.h"
#include "game/Velas3Script.h"
#include "game/modes/EndGameMode.h"
#include "game/RunwayAccess.h"
#include "game/modes/LevelOutroMode.h"
#include "game/modes/LevelSelectionMode.h"
#include "levels/player/PlayerProfile.h"
#include "platform/window/InputInjection.h"
#include "render/Display.h"
#include "shell/ApplicationWin32.h"
#include "tests/game/FakeRunwayFixture.h"
#include "tests/support/SourceFolder.h"
#include "widgets/text/Label.h"

namespace {

using zs::apptest::BootStep;

// A look of the demo catalogue with its score.
ModelRecord Look(int32_t score, const wchar_t* top, const wchar_t* bottom) {
  ModelRecord record;
  record.score = score;
  record.modelDescription = L"xml/model_image_resources.xml:example_model_description";
  record.items[1] = top;
  record.items[2] = bottom;
  record.items[3] = L"f_heels_gold_item";
  return record;
}

class LevelEnd : public zs::apptest::RunwayGame {
 protected:
  // Writes the presented frame next to the test program, for a human look.
  static void SaveScreen(const std::string& name) { SaveFrame(zs::test::BinFolder().parent_path() / "tests" / name); }

  // The player "Anna" becomes the current one with the progress given as elements.
  void MakePlayer(const std::string& progress) { MakeCurrentPlayer(L"Anna", progress); }
  // A level of stage 0, level 1 finished with three models and four stars.
  void FinishLevel() {
    PlayerProfile* profile = Script()->GetProfile();
    profile->curStage = 0;
    profile->curLevel = 1;
    runway_ = std::make_unique<modetest::FakeRunway>();
    for (const ModelRecord& look : {Look(4200, L"f_blouse_red_item", L"f_skirt_black_item"),
                                    Look(3100, L"f_tee_green_item", L"f_jeans_blue_item"),
                                    Look(1800, L"f_blouse_stripes_item", L"f_skirt_gold_item")}) {
      runway_->models.Add(&look);
    }
    runway_->thresholds = {1000, 2000, 3000, 8000, 9000};
    runway_->score = 9100;
    runway_->signatures[0] = Look(4200, L"f_blouse_red_item", L"f_skirt_black_item");
    Script()->StartMode<LevelOutroMode>();
  }
  static bool PageShown(const std::wstring& page) {
    zs::Item* item = Find(page);
    return item && item->IsVisible() && AlphaOf(page) == 255;
  }
  static LevelSelectionMode* Map() { return dynamic_cast<LevelSelectionMode*>(Find(LevelSelectionMode::kName)); }
  static bool OutroShowing() {
    LevelOutroMode* outro = GetLevelOutroMode();
    return outro && outro->GetState() == LevelOutroMode::kShowing && AlphaOf(L"level_outro_screen") == 255;
  }

  std::unique_ptr<modetest::FakeRunway> runway_;
};

TEST_F(LevelEnd, TheOutroShowsTheResultsAndTheQuitSavesThem) {
  QuickBoot();
  std::wstring photoScore, scale5, mapScore;
  int mapStars = 0;
  uint32_t star = 0;
  int photos = -1;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         MakePlayer("<levelScores0_0>5000</levelScores0_0>");
         FinishLevel();
       }},
      {"the outro shows its first page", [] { return OutroShowing(); },
       [] { ClickItem(L"level_outro_results_button"); }},
      // The frame read back was drawn before this update: wait one more frame so that it shows
      // the page at full alpha, however long a loaded machine's frames take.
      {"the results page comes up", [shown = 0]() mutable { return PageShown(L"level_outro_page_2") && ++shown >= 2; },
       [&] {
         SaveScreen("level_outro.png");
         photos = static_cast<int>(GetLevelOutroMode()->GetPhotoModels().size());
         photoScore = dynamic_cast<zs::Label*>(Find(L"level_outro_hight_scores_photo_scores_0"))->GetText();
         scale5 = dynamic_cast<zs::Label*>(Find(L"level_outro_score_5"))->GetText();
         star = PixelAt(462 + 24, 200 + 26);
         ClickItem(L"level_outro_next_button");
       }},
      {"the outro closes onto the map", [] { return GetLevelOutroMode() == nullptr && Map() && Map()->GetState() > 100; },
       [&] {
         SaveScreen("level_map.png");
         mapScore = Map()->GetScoreLabel(1).GetText();
         for (int k = 0; k < LevelSelectionMode::kStars; ++k) mapStars += Map()->GetStar(1, k).GetCel() == 0 ? 1 : 0;
       }},
  };
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_EQ(mapScore, L"9100");
  EXPECT_EQ(mapStars, 5);
  EXPECT_EQ(photos, 3);
  EXPECT_EQ(photoScore, L"4200");
  EXPECT_EQ(scale5, L"9100");
  const int red = static_cast<int>((star >> 16) & 0xFF), blue = static_cast<int>(star & 0xFF);
  EXPECT_GT(red, 200) << std::hex << star;
  EXPECT_GT(red - blue, 80) << "a gold star, not its dark slot: " << std::hex << star;
  EXPECT_EQ(runway_->closes, 1);

  const std::string saved = ReadText(UserFile("saves/Anna_player_data.xml"));
  EXPECT_NE(saved.find("<levelScores0_1>9100</levelScores0_1>"), std::string::npos) << saved;
  EXPECT_NE(saved.find("<levelScores0_0>5000</levelScores0_0>"), std::string::npos) << saved;
  EXPECT_NE(saved.find("f_blouse_red_item"), std::string::npos) << "the signature outfit and the models";
  EXPECT_NE(saved.find("ModelHolder_model_2"), std::string::npos) << saved;
}

TEST_F(LevelEnd, TheFirstTimeEveryLevelIsScoredNextLeadsToTheCeremony) {
  QuickBoot();
  std::string allScored;
  for (int stage = 0; stage < 10; ++stage) {
    for (int level = 0; level < 10; ++level) {
      const std::string key = "levelScores" + std::to_string(stage) + "_" + std::to_string(level);
      allScored += "<" + key + ">" + std::to_string(1000 + stage * 10 + level) + "</" + key + ">";
    }
  }
  std::wstring title;
  int models = -1;
  bool leftForMap = false;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         MakePlayer(allScored);
         // Five models from earlier levels: with the level's three the stage is full.
         for (int32_t score : {900, 2500, 600, 5000, 1200}) {
           const ModelRecord look = Look(score, L"f_tee_green_item", L"f_skirt_gold_item");
           Script()->GetProfile()->GetModelHolder().Add(&look);
         }
         FinishLevel();
       }},
      {"the outro shows", [] { return OutroShowing(); }, [] { ClickItem(L"level_outro_results_button"); }},
      {"the results page comes up", [] { return PageShown(L"level_outro_page_2"); },
       [] { ClickItem(L"level_outro_next_button"); }},
      {"the ceremony shows every model", [] { return GetEndGameMode() && AlphaOf(L"score_label_8") == 255; },
       [&] {
         title = dynamic_cast<zs::Label*>(Find(L"title_text"))->GetText();
         models = static_cast<int>(GetEndGameMode()->GetCeremonyModels().size());
       }},
      {"the winner has lit up", [] { return GetEndGameMode()->GetWinnerEffectFront() != nullptr; },
       [&] {
         SaveScreen("end_game.png");
         ClickItem(L"endgame_continue_button");
       }},
      {"the ceremony closes", [] { return GetEndGameMode() == nullptr; }, [&] { leftForMap = true; }},
  };
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_EQ(title, L"Congratulations, Anna!");
  EXPECT_EQ(models, 8);
  EXPECT_TRUE(leftForMap);
  const std::string saved = ReadText(UserFile("saves/Anna_player_data.xml"));
  EXPECT_NE(saved.find("<endSequenceShowed>1</endSequenceShowed>"), std::string::npos) << saved;
}

}  // namespace

// The real runway's level end: the outro comes up over the runway, which waits in its close until
// the player goes on and then closes behind the next screen.
TEST_F(LevelEnd, ARunwayLevelEndsInTheOutroAndTheRunwayClosesBehindIt) {
  QuickBoot();
  bool runwayUnder = false;
  int32_t storedAfter = -1;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         MakePlayer("<levelScores0_0>700</levelScores0_0>");
         StartRunwayAt(0, 0, false);
       }},
      {"the runway plays", [] { return RunwayPlays(); },
       [] { GetRunwayMode()->EndLevel(); }},
      {"the outro shows over the runway", [] { return OutroShowing(); },
       [&] {
         runwayUnder = GetRunwayMode() && GetRunwayMode()->AsMode().GetState() == GameMode::kClose;
         SaveScreen("level_outro_runway.png");
         if (!PageShown(L"level_outro_page_2")) ClickItem(L"level_outro_results_button");
       }},
      {"the results page comes up", [] { return PageShown(L"level_outro_page_2"); },
       [] { ClickItem(L"level_outro_next_button"); }},
      {"the outro and the runway are gone", [] { return !GetLevelOutroMode() && !GetRunwayMode(); },
       [&] { storedAfter = Script()->GetProfile()->GetLevelScore(0, 0); }},
  };
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_TRUE(runwayUnder) << "the runway holds its close while the outro shows";
  EXPECT_EQ(storedAfter, 700) << "a level without stars keeps the stored score";
}

// In developer mode Shift held on next shows the ceremony whatever the progress; the stage's
// empty places get randomly dressed models.
TEST_F(LevelEnd, ShiftOnNextInDeveloperModeShowsTheCeremony) {
  QuickBoot();
  constexpr UINT kLeftShiftScanCode = 0x2A;
  const auto shift = [](bool down) {
    winlayer::InjectKey(zs::GetApplication()->GetDisplay()->GetWindow(), kLeftShiftScanCode, false, down);
  };
  int models = -1;
  std::wstring slot3, slot8;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         MakePlayer("");
         Script()->SetDeveloperMode(true);
         FinishLevel();
       }},
      {"the outro shows", [] { return OutroShowing(); }, [] { ClickItem(L"level_outro_results_button"); }},
      {"the results page comes up", [] { return PageShown(L"level_outro_page_2"); },
       [&] {
         shift(true);
         ClickItem(L"level_outro_next_button");
       }},
      {"the ceremony shows every model", [] { return GetEndGameMode() && AlphaOf(L"score_label_8") == 255; },
       [&] {
         shift(false);
         models = static_cast<int>(GetEndGameMode()->GetCeremonyModels().size());
         slot3 = dynamic_cast<zs::Label*>(Find(L"score_label_3"))->GetText();
         slot8 = dynamic_cast<zs::Label*>(Find(L"score_label_8"))->GetText();
       }},
      {"the last model has lit up", [] { return GetEndGameMode()->GetWinnerEffectFront() != nullptr; },
       [] {
         SaveScreen("end_game_developer.png");
         ClickItem(L"endgame_continue_button");
       }},
      {"the ceremony closes onto the map", [] { return !GetEndGameMode() && Map(); }, {}},
  };
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_EQ(models, 8) << "three of the level and five randomly dressed";
  EXPECT_EQ(slot3, L"4,200") << "the saved models first, lowest score first";
  EXPECT_EQ(slot8, L"0") << "random models score nothing";
  const std::string saved = ReadText(UserFile("saves/Anna_player_data.xml"));
  EXPECT_NE(saved.find("<endSequenceShowed>1</endSequenceShowed>"), std::string::npos) << saved;
}
