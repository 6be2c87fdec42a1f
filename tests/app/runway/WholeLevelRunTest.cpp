// A whole level of the real game, played by clicks, keys and typing through the window layer: a
// first run creates its player, the map picks "1 1", the quote card, the scene, the style cards
// and the tutorial tips are clicked through, each pair of models is dressed from the racks with
// the garments that suit its style and sent with the send-all button; the first show is watched
// for one model and skipped for the other, the later ones are skipped. The level's Dazzle holds
// the clock of the first pair; the first model's three stars earn a SuperModel, which the next
// pair's first model gets and the show doubles. The level ends in the outro with the sum of the
// models' final scores, which the map and the progress file keep, with the next level open.
// Every sound the level asked for is in the demo's sound table.
#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LevelRoadFixture.h"
#include "data/TResourceHandle.h"
#include "game/GameSoundDirector.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "game/modes/CutsceneMode.h"
#include "game/modes/LevelIntroMode.h"
#include "game/modes/LevelOutroMode.h"
#include "levels/player/PlayerProfile.h"
#include "model/KitViewActor.h"
#include "platform/win32/Utf8.h"
#include "runway/RunwayMode.h"
#include "runway/powerups/PowerUpInterface.h"
#include "scoring/rules/ScoringEngine.h"
#include "scoring/show/ScoringMode2.h"
#include "scoring/show/ScoringShowServices.h"
#include "scoring/show/panels/AnimatingScoreActor.h"
#include "shell/system/Log.h"
#include "sound/SoundDirector.h"

namespace {

using zs::apptest::BootStep;

// A click on the floor between the one-piece rack and the rooms: it reaches nothing.
constexpr int kFloorX = 150, kFloorY = 200;
// The power-up panel's place on the runway screen.
const zs::Point kPowerUpPanel{686, 41};
// Frames between two actions of a step that retries, so that each click has been handled before
// the step looks again.
constexpr int kActEvery = 4;

class WholeLevel : public zs::apptest::LevelRoad {
 protected:
  void SetUp() override {
    LevelRoad::SetUp();
    InstallScoringShowServices();
    // The shows take most of the level's time; and the Dazzle's 30 s must outlast the frames of
    // its check however slow they are.
    UseFrameClock(kWaitingFrameRate);
  }
  void TearDown() override {
    InstallGameSoundDirector({});
    LevelRoad::TearDown();
  }

  static RunwayMode* Runway() { return dynamic_cast<RunwayMode*>(GetRunwayMode()); }
  static bool TipShowing() { return Runway() && Runway()->GetTutorialManager().IsShowing(); }
  static bool Playing() {
    RunwayMode* runway = Runway();
    return runway && runway->GetState() == RunwayAccess::kPlaying && !runway->IsPaused() && !GetScoringMode2() &&
           Script()->GetState() == Velas3Script::kInMode;
  }
  // The middle of the power-up panel's slot picture i.
  static zs::Point PowerUpPoint(int i) { return kPowerUpPanel + zs::Point(i % 3 * 31 + 24, i / 3 * 33 + 24); }
  static std::vector<int> HeldPowerUps() { return Runway()->GetPowerUpSlots().GetHeldTypes(); }

  // The main-rack slot whose garment of the type and the room's gender scores best for the room's
  // style; when the deal left none, a demo garment is hung over one of the type.
  static int BestSlotFor(int room, int type) {
    Rack& rack = Runway()->GetRacks().GetRack(Racks::kMainRack);
    const istring gender = Room(room).GetGender();
    const istring style(Room(room).GetStyleName());
    int best = -1, bestScore = 0, spare = -1;
    for (int slot = 0; slot < rack.SlotCount(); ++slot) {
      const RackItem& item = rack.GetSlot(slot);
      if (item.empty || !item.garmentView || item.garmentView->GetClothingType() != type) continue;
      spare = slot;
      if (item.garmentView->GetGender() != gender) continue;
      const int score = GetScoringEngine().ScoreItem(item.GetItemName(), style, 1.0f)->score;
      if (best < 0 || score > bestScore) {
        best = slot;
        bestScore = score;
      }
    }
    if (best >= 0 || spare < 0) return best;
    return HangDemoGarment(spare, gender, type);
  }

  // Waits for the runway to play with no card and no tip up, clicking each card's next button and
  // each tip away.
  static BootStep UntilPlaying(const std::string& what) {
    return {what, [wait = 0]() mutable {
              RunwayMode* runway = Runway();
              if (!runway || runway->GetState() != RunwayAccess::kPlaying) return false;
              if (++wait % kActEvery != 0) return false;
              if (AlphaOf(L"style_card_panel") == 255 && !Script()->IsMenuInputLocked()) {
                ClickItem(L"style_card_next_button");
                return false;
              }
              if (TipShowing()) {
                Click(kFloorX, kFloorY);
                return false;
              }
              return Playing() && runway->StyleCardQueue().empty() && !Find(L"style_card_panel") &&
                     runway->GetTutorialManager().QueueCount() == 0;
            },
            {}, 3000};
  }

  // Dresses the room's model in a top, a bottom and shoes from the main rack: each garment is
  // picked up and dropped on the room, again when a click went to a tip or the room refused it.
  static void AddDressing(std::vector<BootStep>& steps, int room) {
    for (int type = 1; type <= 3; ++type) {
      const std::string what = "room " + std::to_string(room) + " wears type " + std::to_string(type);
      steps.push_back({what, [room, type, wait = 0]() mutable {
                         if (!Room(room).GetWornPiece(type).empty) return true;
                         if (++wait % kActEvery != 0 || !Room(room).IsOccupied()) return false;
                         if (Runway()->GetMouseDrugger().IsDragging()) {
                           Click(RoomPoint(room).x, RoomPoint(room).y);
                         } else if (TipShowing()) {
                           Click(kFloorX, kFloorY);
                         } else {
                           const int slot = BestSlotFor(room, type);
                           if (slot >= 0) Click(SlotPoint(slot).x, SlotPoint(slot).y);
                         }
                         return false;
                       },
                       {}, 600});
    }
  }

  // Sends every ready model with the send-all button on show.
  static BootStep SendAll(int round) {
    return {"round " + std::to_string(round) + ": both models are sent", [wait = 0]() mutable {
              if (GetScoringMode2()) return true;
              if (++wait % kActEvery != 0 || !Room(0).IsDressedToWalk() || !Room(1).IsDressedToWalk()) return false;
              for (const wchar_t* name : {L"send_all_2_2_button", L"send_all_2_3_button", L"send_all_3_3_button"}) {
                zs::Item* button = Find(name);
                if (button && button->IsVisible() && button->IsEnabled()) ClickItem(name);
              }
              return false;
            },
            {}, 600};
  }

  // A click skips the model being judged, once it is on show.
  static BootStep SkipModel(const std::string& what, size_t index) {
    return {what, [index, wait = 0]() mutable {
              ScoringMode2* show = GetScoringMode2();
              if (!show) return false;
              const std::vector<ScoringDressedModel*> order = show->GetShowOrder();
              if (index >= order.size() || show->GetCurrentModel() != order[index]) return false;
              if (show->IsSkipRequested()) return true;
              if (++wait % kActEvery == 0) Click(kFloorX, kFloorY);
              return false;
            },
            {}, 3000};
  }

  // Clicks the first held power-up, of the type, until it acts (done() holds); tips are clicked
  // away first, and a click that went elsewhere is made again.
  static BootStep UsePowerUp(const std::string& what, int type, std::function<bool()> done) {
    return {what, [type, done, wait = 0]() mutable {
              if (done()) return true;
              if (++wait % kActEvery != 0 || !Playing()) return false;
              if (TipShowing()) {
                Click(kFloorX, kFloorY);
              } else if (!HeldPowerUps().empty() && HeldPowerUps().front() == type && Room(0).IsOccupied()) {
                Click(PowerUpPoint(0).x, PowerUpPoint(0).y);
              }
              return false;
            },
            {}, 600};
  }
};

TEST_F(WholeLevel, APlayerPlaysTheFirstLevelFromTheMenuToTheOutroAndTheProgressKeepsItsScore) {
  const std::string name = "Mia";
  // The final score of each model the shows judged, by show and place in its order.
  std::map<std::pair<int, size_t>, int32_t> finals;
  int shows = 0;
  bool inShow = false;
  std::set<std::wstring> asked;
  std::set<std::wstring> table;
  std::vector<std::wstring> watchedStates;
  int32_t runwayScore = -1, outroScore = -1;
  std::wstring levelName;
  bool nextLevelOpen = false;
  std::wstring mapScore;
  std::vector<int32_t> countedOnPanels;  // the top's and the outfit's while the first model is judged
  // The power-ups held as each pair starts, and the Dazzle's clock.
  std::map<int, std::vector<int>> heldAtRound;
  std::wstring clockAtDazzle, clockUnderDazzle;
  int playedUnderDazzle = 0;
  bool superModelSent = false;
  float multiplier = 0.0f;
  // Stages 0 and 1 of the second show's models, and their outfit stars, by room.
  std::map<int, std::pair<int32_t, int32_t>> secondShowStages;
  std::map<int, int> secondShowStars;

  std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         // Every sound asked for is noted on its way to the game's director.
         GameSoundDirector director = GetGameSoundDirector();
         auto play = director.play;
         director.play = [&asked, play](const std::wstring& id, float volume, const std::wstring& cue) {
           asked.insert(id);
           if (play) play(id, volume, cue);
         };
         InstallGameSoundDirector(director);
         ClickItem(L"mainmenu_play_button");
       }},
      {"the add-player panel opens by itself", [] { return AlphaOf(L"pprofiles_add_panel") == 255; }, {}},
  };
  for (size_t i = 0; i < name.size(); ++i) {
    steps.push_back({"typing", [i] { return Text(L"pprofiles_add_edit").size() == i; },
                     [&name, i] { Type(name.substr(i, 1)); }});
  }
  steps.insert(steps.end(), {
      {"the name is typed", [&] { return Text(L"pprofiles_add_edit") == L"Mia"; },
       [] { ClickItem(L"pprofiles_add_yes_button"); }},
      {"the map takes clicks", [] { return Interactive(L"LevelSelectionMode"); }, [] { ClickItem(L"level_button_0"); }},
      {"the first level of the first city is picked",
       [] { return Interactive(L"LevelSelectionMode") && Profile()->curStage == 0 && Profile()->curLevel == 0; },
       [] { ClickItem(L"ls_play_button"); }},
      {"the quote card shows", [] { return Interactive(CutsceneMode::kName) && AlphaOf(L"quotes_content") == 255; },
       [] { ClickItem(L"quotes_continue_button"); }},
      // Each space key finishes a balloon's text or ends a pause.
      {"the scene is over",
       [] {
         if (!Interactive(LevelIntroMode::kName)) return false;
         if (SceneOver()) return true;
         PressSpace();
         return false;
       },
       {}, 1500},
      {"the scene's start button shows", [] { return Visible(L"level_intro_button_replay"); },
       [] { ClickItem(L"level_intro_skip_button"); }},
      {"the runway has loaded", [] { return Runway() && Runway()->GetState() == RunwayAccess::kPlaying; },
       [&] { levelName = Runway()->GetLevelName(); }, 3000},
      UntilPlaying("the style cards and the tips are clicked through"),
  });
  // Six models in three pairs.
  for (int round = 1; round <= 3; ++round) {
    if (round > 1) steps.push_back(UntilPlaying("round " + std::to_string(round) + ": the runway plays again"));
    steps.push_back({"round " + std::to_string(round) + ": the power-ups held", [] { return true; },
                     [&heldAtRound, round] { heldAtRound[round] = HeldPowerUps(); }});
    if (round == 1) {
      steps.push_back(UsePowerUp("round 1: the Dazzle holds the clock", PowerUpInterface::kDazzle,
                                 [] { return Runway()->GetStartDelayMs() > 0; }));
      steps.push_back({"round 1: the clock at the Dazzle", [] { return true; }, [&] { clockAtDazzle = TimerText(); }});
      // Two seconds of play, tips away, under the Dazzle.
      steps.push_back({"round 1: two seconds of play under the Dazzle",
                       [&playedUnderDazzle, wait = 0]() mutable {
                         if (TipShowing()) {
                           if (++wait % kActEvery == 0) Click(kFloorX, kFloorY);
                           return false;
                         }
                         return Playing() && ++playedUnderDazzle >= 2 * kWaitingFrameRate;
                       },
                       [&] { clockUnderDazzle = TimerText(); }, 600});
    }
    if (round == 2) {
      // The SuperModel the first model earned goes to this pair's first model.
      steps.push_back(UsePowerUp("round 2: the SuperModel waits for a model", PowerUpInterface::kSuperModel,
                                 [] { return Runway()->targetPowerUpPending || Room(0).IsSuperModel(); }));
      steps.push_back({"round 2: the first model is a super model",
                       [wait = 0]() mutable {
                         if (Room(0).IsSuperModel()) return true;
                         if (++wait % kActEvery != 0) return false;
                         if (TipShowing()) {
                           Click(kFloorX, kFloorY);
                         } else if (Runway()->targetPowerUpPending) {
                           Click(RoomPoint(0).x, RoomPoint(0).y);
                         } else if (!HeldPowerUps().empty() && HeldPowerUps().front() == PowerUpInterface::kSuperModel) {
                           // A click went to a tip and gave the power-up back.
                           Click(PowerUpPoint(0).x, PowerUpPoint(0).y);
                         }
                         return false;
                       },
                       {}, 600});
    }
    AddDressing(steps, 0);
    AddDressing(steps, 1);
    if (round == 1) {
      // Frames for a human look, drawn a frame after the state they show.
      steps.push_back({"a frame of the dressed models", [] { return true; },
                       [] { SaveFrame("whole_level_runway.png", 0, 0); }});
    }
    if (round == 2) {
      steps.push_back({"round 2: the super model is dressed", [] { return Room(0).IsDressedToWalk(); },
                       [&] {
                         superModelSent = Room(0).IsSuperModel();
                         const TResourceHandle<float> constant(L"SuperModelScoreMultiplier");
                         if (constant) multiplier = *constant;
                       },
                       600});
    }
    steps.push_back(SendAll(round));
    if (round == 1) {
      steps.push_back({"the first model's outfit is judged",
                       [] {
                         ScoringMode2* show = GetScoringMode2();
                         return show && show->GetCurrentModel() == show->GetShowOrder().front() &&
                                show->GetState() >= ScoringMode2::kAwardPowerUp &&
                                show->GetState() <= ScoringMode2::kLevelStars;
                       },
                       [&] {
                         SaveFrame("whole_level_show.png", 0, 0);
                         for (const wchar_t* panel : {L"TopScorePanel", L"OutfitScorePanel"}) {
                           zs::Item* item = Find(panel);
                           auto* counter = item ? dynamic_cast<AnimatingScoreActor*>(item->FindItem(L"score")) : nullptr;
                           countedOnPanels.push_back(counter ? counter->GetDisplayScore() : -1);
                         }
                       },
                       3000});
      // The first model is watched to its end: the second only comes on once it has finished.
      steps.push_back(SkipModel("round 1: the second model is skipped", 1));
    } else {
      steps.push_back(SkipModel("round " + std::to_string(round) + ": the first model is skipped", 0));
      steps.push_back(SkipModel("round " + std::to_string(round) + ": the second model is skipped", 1));
    }
  }
  steps.insert(steps.end(), {
      {"the outro shows over the level",
       [] {
         LevelOutroMode* outro = GetLevelOutroMode();
         return outro && outro->GetState() == LevelOutroMode::kShowing && AlphaOf(L"level_outro_screen") == 255;
       },
       [&] {
         runwayScore = GetRunwayMode() ? GetRunwayMode()->GetLevelScore() : -1;
         if (zs::SoundDirector* director = zs::GetSoundDirector()) {
           for (const zs::SoundTableEntry& row : director->GetTable()) table.insert(row.id);
         }
       },
       3000},
      {"the outro's results page shows",
       [wait = 0]() mutable {
         zs::Item* page = Find(L"level_outro_page_2");
         if (page && page->IsVisible() && AlphaOf(L"level_outro_page_2") == 255) return true;
         if (++wait % 30 == 0) ClickItem(L"level_outro_results_button");
         return false;
       },
       [&] {
         const int stars = GetRunwayMode()->LevelStarsForScore(runwayScore);
         outroScore = static_cast<int32_t>(std::wcstol(Text(L"level_outro_score_" + std::to_wstring(stars)).c_str(), nullptr, 10));
         ClickItem(L"level_outro_next_button");
       }},
      {"the map takes clicks again", [] { return Interactive(L"LevelSelectionMode") && !GetRunwayMode(); },
       [&] {
         nextLevelOpen = Enabled(L"level_button_1");
         mapScore = Text(L"level_score_0");
       }},
  });

  ASSERT_TRUE(RunSteps(steps, [&](int) {
    ScoringMode2* show = GetScoringMode2();
    if (show && !inShow) ++shows;
    inShow = show != nullptr;
    if (!show) return;
    const std::vector<ScoringDressedModel*> order = show->GetShowOrder();
    for (size_t i = 0; i < order.size(); ++i) {
      const auto& result = order[i]->GetResult();
      if (!result) continue;
      finals[{shows, i}] = result->GetStage(ModelScoringResult::kFinalScore);
      if (shows == 2) {
        const int room = order[i]->GetRoomIndex();
        secondShowStages[room] = {result->GetStage(ModelScoringResult::kBaseScoreFromScoringLogic),
                                  result->GetStage(ModelScoringResult::kAfterSupermodelMultiplier)};
        secondShowStars[room] = Runway()->GetLevel().OutfitStarsForScore(result->GetStage(ModelScoringResult::kFinalScore));
      }
    }
  })) << failedStep_;
  InstallGameSoundDirector({});

  EXPECT_EQ(levelName, L"1 1");
  EXPECT_EQ(shows, 3);
  ASSERT_EQ(countedOnPanels.size(), 2u);
  EXPECT_GT(countedOnPanels[0], 0) << "the top's panel counts its score";
  EXPECT_GT(countedOnPanels[1], 0) << "the outfit's panel counts its score";
  ASSERT_EQ(finals.size(), 6u) << "six models judged";
  int32_t sum = 0;
  for (const auto& [at, score] : finals) sum += score;
  EXPECT_EQ(runwayScore, sum) << "the level score is the sum of the final scores";
  EXPECT_GE(runwayScore, 900) << "dressed for their styles the models pass the level";
  EXPECT_EQ(outroScore, runwayScore) << "the outro shows the score at its star";
  EXPECT_EQ(mapScore, std::to_wstring(runwayScore));
  EXPECT_TRUE(nextLevelOpen) << "the map opens the second level";

  // The power-ups: the level's Dazzle, the first model's SuperModel for three stars, then the
  // Dazzle of the second pair's "Female Glam" model if the deal let it earn three.
  using Held = std::vector<int>;
  EXPECT_EQ(heldAtRound[1], Held{PowerUpInterface::kDazzle});
  EXPECT_EQ(heldAtRound[2], Held{PowerUpInterface::kSuperModel}) << "the first model's three stars earn its reward";
  ASSERT_EQ(secondShowStars.count(1), 1u);
  EXPECT_EQ(heldAtRound[3], secondShowStars[1] >= 3 ? Held{PowerUpInterface::kDazzle} : Held{})
      << secondShowStars[1] << " stars";
  EXPECT_FALSE(clockAtDazzle.empty());
  EXPECT_EQ(clockUnderDazzle, clockAtDazzle) << "the clock stands under the Dazzle";
  EXPECT_TRUE(superModelSent);
  EXPECT_GT(multiplier, 1.0f);
  ASSERT_EQ(secondShowStages.size(), 2u);
  const auto [base, multiplied] = secondShowStages[0];
  EXPECT_GT(base, 0);
  EXPECT_EQ(multiplied, base * static_cast<int32_t>(multiplier)) << "the super model's score is multiplied";
  EXPECT_EQ(secondShowStages[1].second, secondShowStages[1].first) << "the other model's is not";

  // The progress file the quit wrote.
  const std::string saved = ReadText(UserFile("saves/" + name + "_player_data.xml"));
  EXPECT_NE(saved.find("<levelScores0_0>" + std::to_string(runwayScore) + "</levelScores0_0>"), std::string::npos)
      << saved;
  std::vector<std::wstring> unknown;
  for (const std::wstring& id : asked) {
    if (table.count(id) == 0) unknown.push_back(id);
  }
  EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown.size()) << " sounds not in the table, the first "
                               << WideToUtf8(unknown.empty() ? std::wstring() : unknown.front());
  EXPECT_GT(asked.count(L"sfx_9-23Attribute_Scale_Ping1"), 0u) << "the panels pinged";
}

}  // namespace
