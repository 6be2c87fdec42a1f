// The scoring show over a runway level set up without its screen: a stub show script whose labels
// cue at once, two dressed rooms sent through the runway's own send, the show's states run by the
// real update of the tree until the runway takes the results back.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ZuvoResource.h"
#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/resources/ResourceManager.h"
#include "game/GameServices.h"
#include "levels/LevelFactories.h"
#include "levels/styles/StyleRegistry.h"
#include "runway/RunwayMode.h"
#include "scoring/show/ScoringMode2.h"
#include "scoring/show/ScoringShowServices.h"
#include "shell/Event.h"
#include "shell/system/Log.h"
#include "tests/runway/RoomsFixture.h"

namespace {

const wchar_t* const kTwoStyles =
    L"<StyleEntry style=\"Boho\" gender=\"female\"/><StyleEntry style=\"Athletic\" gender=\"male\"/>"
    L"<StyleEntry style=\"Boho\" gender=\"female\"/>";

// Every label the show waits a cue from cues at once; the star shows say which one played. The
// label named by deletesFirstModel first deletes the first model walking.
std::string StubLabels(const std::string& neverCues, const std::string& deletesFirstModel = std::string()) {
  const char* cueing[] = {"start_collecting_missing_panel", "start_collecting_canceled_panel",
                          "start_collecting_zero_or_less_item_panel", "start_collecting_item_panel",
                          "hold_on_attributes_script", "start_positive_combo_message_bonus_animation",
                          "start_negative_combo_message_bonus_animation", "start_award_powerup_animation",
                          "start_style_chain_animation", "start_model_chain_animation",
                          "start_signature_outfit_bonus_animation", "model_pairs_animation",
                          "finish_transfering_score_to_level", "transfer_signature_outfits_animation",
                          "rovanel_naked_comment_script", "three_star_show_animation_script",
                          "four_star_show_animation_script", "five_star_show_animation_script"};
  std::string labels;
  for (const char* label : cueing) {
    const std::string name = label;
    if (name == neverCues) {
      labels += "<" + name + "><state name=\"forever\"/></" + name + ">";
      continue;
    }
    const std::string deletes = name == deletesFirstModel ? "<DeleteItem target=\"s2_model_1\"/>" : "";
    labels += "<" + name + "><init>" + deletes + "<Command target=\"ScoringMode2\" type=\"GameModeSFX\" sound=\"ran_" + name +
              "\"/><Cue target=\"ScoringMode2\" type=\"1\" data=\"666\"/><Done/></init></" + name + ">";
  }
  for (const char* label : {"start_super_model_animation", "start_show_climax_animation"}) {
    const std::string name = label;
    labels += "<" + name + "><init><Cue target=\"ScoringMode2\" type=\"1\" data=\"666\"/>"
              "<Cue target=\"ScoringMode2\" type=\"1\" data=\"667\"/><Done/></init></" + name + ">";
  }
  return labels;
}

class ScoringShow : public runwaytest::RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    InstallScoringShowServices();
    Define(L"WIP_ScoringMode2", true);
    Define(L"_hang_tickTimeoutDuration", 2000);
    Define(L"fade_sounds_before_returning_duration", 100);
    Define(L"FastForwardAdvancesMilliseconds", 100);
    Define(L"OddsOfHavingComentary(out of 100)", 100);
    Define(L"StyleChainBonusPoints", std::vector<int>{0});
    Define(L"ModelChainBonusPoints", std::vector<int>{0});
  }
  void TearDown() override {
    results_.clear();
    RoomsTest::TearDown();
    InstallGameServices({});
    GetClothingKitRegistry().Clear();
    GetClothingItemRegistry().Clear();
    GetStyleRegistry().Clear();
  }

  template <class T>
  void Define(const wchar_t* name, T value) {
    GetResourceRegistry().DefineResource(istring(name), std::make_shared<ZuvoResource>(std::any(value)));
  }

  // The garments Dress puts on, each hitting its model's style, so that every model earns points.
  void DefineScoringCatalog() {
    RegisterClothingFactories(GetResourceRegistry());
    RegisterLevelFactories(GetResourceRegistry());
    WriteFile("catalog.xml", R"(<defs>
      <kit name="k_top" kitType="Shirt" layer="3"/><kit name="k_bottom" kitType="Pants" layer="2"/>
      <kit name="k_shoes" kitType="Shoes" layer="1"/><kit name="k_gown" kitType="Suit" layer="3"/>
      <Style name="Female Boho"><attribute id="bold"/></Style>
      <Style name="Male Athletic"><attribute id="bold"/></Style>
      <shirt name="top_item" kit="k_top"><attribute id="bold"/></shirt>
      <pants name="bottom_item" kit="k_bottom"><attribute id="bold"/></pants>
      <shoes name="shoes_item" kit="k_shoes"><attribute id="bold"/></shoes>
      <suit name="gown_item" kit="k_gown"><attribute id="bold"/></suit>
    </defs>)");
    LoadResourceFile(istring(L"catalog.xml"));
  }

  // Two dressed rooms on a level of the two styles, sent with the runway's send-all.
  ScoringMode2* SendTwo(const std::string& neverCues = std::string(), const std::string& deletesFirstModel = std::string()) {
    WriteFile("xml/scripts/ScoringMode2.xml",
              "<ScoringMode2>" + StubLabels(neverCues, deletesFirstModel) + "</ScoringMode2>");
    DefineLevel(L"show", L"numDressingRooms=\"2\"", kTwoStyles);
    StartRunway(L"show");
    Dress(0, false);
    Dress(1, true);
    const std::vector<int> rooms{0, 1};
    runway_->GetDressingRooms().PrepareForScoring(rooms);
    runway_->SendModelsToScoring(rooms);
    return GetScoringMode2();
  }

  // Frames of 20 ms until the show has gone and the runway plays again; the results the show
  // built are kept in show order.
  bool RunShow(uint32_t limitMs, const std::function<void(ScoringMode2&)>& everyFrame = nullptr) {
    for (uint32_t t = 0; t < limitMs; t += 20) {
      if (ScoringMode2* show = GetScoringMode2()) {
        const std::vector<ScoringDressedModel*> order = show->GetShowOrder();
        for (size_t i = 0; i < order.size(); ++i) {
          if (order[i] && order[i]->GetResult()) results_[i] = order[i]->GetResult();
        }
        if (everyFrame) everyFrame(*show);
      }
      Advance(20);
      if (!GetScoringMode2() && runway_->GetState() == RunwayAccess::kPlaying) return true;
    }
    return false;
  }

  int CountLogged(const std::wstring& text) const {
    // The log keeps its latest lines: once the test's marker has rolled out, every line is ours.
    int count = 0;
    int sinceMarker = 0;
    bool marked = false;
    for (const std::wstring& line : zs::LockLogLines()) {
      if (line == marker_) {
        marked = true;
        sinceMarker = 0;
      }
      if (line.find(text) != std::wstring::npos) {
        ++count;
        ++sinceMarker;
      }
    }
    zs::UnlockLogLines();
    return marked ? sinceMarker : count;
  }

  int Played(const std::wstring& id) const {
    int count = 0;
    for (const std::wstring& p : played_) count += p == id ? 1 : 0;
    return count;
  }

  void ExpectOneWaitPerModelAndEachScoreOnce(const std::string& neverCues);

  std::map<size_t, std::shared_ptr<ModelScoringResult>> results_;
};

TEST_F(ScoringShow, TwoSentModelsAreJudgedInStyleOrderAndTheRunwayTakesBothResultsBack) {
  ScoringMode2* show = SendTwo();
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(runway_->scoringMode.Get(), show);
  EXPECT_TRUE(runway_->IsPaused()) << "the level clock stops while the show runs";
  // Alphabetical by style: "Female Boho" (room 0) before "Male Athletic" (room 1); each found by
  // its name.
  const std::vector<ScoringDressedModel*> order = show->GetShowOrder();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(show->FindItem(L"s2_model_1"), order[0]);
  EXPECT_EQ(show->FindItem(L"s2_model_2"), order[1]);
  EXPECT_EQ(order[0]->GetRoomIndex(), 0);
  EXPECT_EQ(order[1]->GetRoomIndex(), 1);
  EXPECT_EQ(order[0]->GetModelChainCount(), 0);
  EXPECT_EQ(order[1]->GetModelChainCount(), 1);
  EXPECT_TRUE(order[1]->WearsOnePiece());
  EXPECT_GT(order[0]->GetPriority(), order[1]->GetPriority());

  std::vector<int32_t> states;
  ASSERT_TRUE(RunShow(60000, [&](ScoringMode2& s) {
    if (states.empty() || states.back() != s.GetState()) states.push_back(s.GetState());
  })) << "the show ends and the runway plays again";
  ASSERT_EQ(results_.size(), 2u);
  EXPECT_EQ(results_[0]->roomIndex, 0);
  EXPECT_EQ(results_[1]->roomIndex, 1);
  // Each model passes its panels to the end (129), then the show returns (130, 131).
  int finished = 0;
  for (int32_t s : states) finished += s == ScoringMode2::kFinishModel ? 1 : 0;
  EXPECT_EQ(finished, 2);
  const auto returned = std::find(states.begin(), states.end(), ScoringMode2::kReturnToRunway);
  EXPECT_NE(returned, states.end());
  EXPECT_NE(std::find(states.begin(), states.end(), ScoringMode2::kOnePiecePanel), states.end());
  EXPECT_EQ(runway_->scoringMode.Get(), nullptr);
  EXPECT_FALSE(runway_->IsPaused());
  EXPECT_EQ(Played(L"ran_finish_transfering_score_to_level"), 2);
  EXPECT_EQ(CountLogged(L"hang tick duration exceeded"), 0) << "a healthy show never times out";
}

// The show's models sit in its tree, where a script may delete them while they walk: the show
// goes on without touching the freed model and still hands back the first model's result.
TEST_F(ScoringShow, AScriptDeletingTheWalkingModelLeavesTheShowRunningToItsEnd) {
  ScoringMode2* show = SendTwo(std::string(), "finish_transfering_score_to_level");
  ASSERT_NE(show, nullptr);
  bool deleted = false;
  ASSERT_TRUE(RunShow(60000, [&](ScoringMode2& s) { deleted = deleted || s.GetShowOrder()[0] == nullptr; }))
      << "the show ends and the runway plays again";
  EXPECT_TRUE(deleted);
  ASSERT_EQ(results_.count(1), 1u);
  EXPECT_EQ(results_[1]->roomIndex, 1);
  EXPECT_EQ(runway_->scoringMode.Get(), nullptr);
  EXPECT_EQ(Played(L"ran_finish_transfering_score_to_level"), 2) << "the deleted model's score still counts";
}

TEST_F(ScoringShow, ModelsOfTheChainStyleWalkFirst) {
  WriteFile("xml/scripts/ScoringMode2.xml", "<ScoringMode2>" + StubLabels("") + "</ScoringMode2>");
  DefineLevel(L"chain", L"numDressingRooms=\"2\"", kTwoStyles);
  StartRunway(L"chain");
  Dress(0, false);
  Dress(1, false);
  runway_->GetScoreAndResults().UpdateStyleChain(L"Male Athletic", 100);
  const std::vector<int> rooms{1, 0};
  runway_->GetDressingRooms().PrepareForScoring(rooms);
  runway_->SendModelsToScoring(rooms);
  ScoringMode2* show = GetScoringMode2();
  ASSERT_NE(show, nullptr);
  const std::vector<ScoringDressedModel*> order = show->GetShowOrder();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0]->GetRoomIndex(), 1) << "the athlete continues the chain";
  EXPECT_EQ(order[1]->GetRoomIndex(), 0);
  EXPECT_TRUE(RunShow(60000));
}

TEST_F(ScoringShow, SentRoomsOutsideTheRoomsAreLeftOut) {
  WriteFile("xml/scripts/ScoringMode2.xml", "<ScoringMode2>" + StubLabels("") + "</ScoringMode2>");
  DefineLevel(L"few", L"numDressingRooms=\"2\"", kTwoStyles);
  StartRunway(L"few");
  Dress(0, false);
  runway_->SendModelsToScoring({0, 7, -1});
  ScoringMode2* show = GetScoringMode2();
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->GetShowOrder().size(), 1u);
  EXPECT_EQ(CountLogged(L"sent room 7 does not exist"), 1);
  EXPECT_TRUE(RunShow(60000));
}

TEST_F(ScoringShow, ALabelThatNeverCuesIsForcedOnAndTheLevelStillGetsItsResults) {
  SendTwo("hold_on_attributes_script");
  ASSERT_TRUE(RunShow(120000)) << "the hang watch pushes the show on";
  EXPECT_EQ(results_.size(), 2u);
  EXPECT_GE(CountLogged(L"hang tick duration exceeded during state 133"), 2);
  EXPECT_FALSE(runway_->IsLevelOver()) << "the level is never quit for a stuck show";
}

// The level score step waits for its finish or star script; one that never cues back is waited
// for a bounded time, and each model's score still reaches the level score exactly once.
void ScoringShow::ExpectOneWaitPerModelAndEachScoreOnce(const std::string& neverCues) {
  // Every model earns points, so that a score counted twice or not at all shows.
  DefineScoringCatalog();
  ScoringMode2* show = SendTwo(neverCues);
  ASSERT_NE(show, nullptr);
  int32_t shownLevelScore = -1;
  ASSERT_TRUE(RunShow(120000, [&](ScoringMode2& s) { shownLevelScore = s.GetLevelScore(); }))
      << "the show goes on after the wait";
  ASSERT_EQ(results_.size(), 2u);
  const int32_t sum = results_[0]->GetStage(ModelScoringResult::kFinalScore) +
                      results_[1]->GetStage(ModelScoringResult::kFinalScore);
  EXPECT_GT(sum, 0);
  EXPECT_EQ(shownLevelScore, sum);
  EXPECT_EQ(runway_->GetLevelScore(), sum);
}

TEST_F(ScoringShow, AFinishScriptThatNeverCuesIsWaitedForOnceAndEachScoreCountsOnce) {
  ExpectOneWaitPerModelAndEachScoreOnce("finish_transfering_score_to_level");
  EXPECT_EQ(CountLogged(L"hang tick duration exceeded during state 128"), 2) << "one wait per model";
  EXPECT_EQ(CountLogged(L"hang tick duration exceeded"), 2);
}

TEST_F(ScoringShow, AStarScriptThatNeverCuesIsWaitedForOnceAndEachScoreCountsOnce) {
  Define(L"BPT_FORCE_LevelStarsAnimation", 3);
  ExpectOneWaitPerModelAndEachScoreOnce("three_star_show_animation_script");
  EXPECT_EQ(Played(L"ran_finish_transfering_score_to_level"), 0);
  // The star show still runs when the next model comes and at the end: those polls wait for it
  // once each too.
  EXPECT_EQ(CountLogged(L"hang tick duration exceeded during state 128"), 3);
  EXPECT_EQ(CountLogged(L"hang tick duration exceeded during state 102"), 2);
}

// A state that no cue moves on (here: a panel's delay far too long) gets its cues, then is
// forced on to the model's end, said in the log; the level is never quit for it.
TEST_F(ScoringShow, AStateNoCueMovesIsForcedToTheModelsEnd) {
  DefineScoringCatalog();
  ScoringMode2* show = SendTwo();
  ASSERT_NE(show, nullptr);
  zs::GetResourceManager()->DefineString(L"_SM2_SHOW_NEXT_ITEM_PANEL_DELAY_", L"600000");
  int32_t shownLevelScore = -1;
  ASSERT_TRUE(RunShow(120000, [&](ScoringMode2& s) { shownLevelScore = s.GetLevelScore(); }));
  ASSERT_EQ(results_.size(), 2u);
  const int32_t sum = results_[0]->GetStage(ModelScoringResult::kFinalScore) +
                      results_[1]->GetStage(ModelScoringResult::kFinalScore);
  EXPECT_GT(sum, 0);
  EXPECT_EQ(shownLevelScore, sum) << "each score counts once, the skipped level score step too";
  EXPECT_EQ(CountLogged(L"is stuck, sending it its cue"), 4);
  EXPECT_EQ(CountLogged(L"is still stuck, going on to state 129"), 2);
  EXPECT_FALSE(runway_->IsLevelOver());
}

TEST_F(ScoringShow, AClickSkipsTheModelOnceAndPausingThenResumingLeavesEverythingRunning) {
  ScoringMode2* show = SendTwo();
  ASSERT_NE(show, nullptr);
  // Into the first model's panels.
  for (int i = 0; i < 10 && show->GetCurrentModel() == nullptr; ++i) Advance(20);
  ASSERT_NE(show->GetCurrentModel(), nullptr);

  show->PauseShow();
  EXPECT_TRUE(show->IsPaused());
  EXPECT_TRUE(runway_->IsPaused());
  zs::Event down;
  down.SetEventType(zs::kEventButtonDown);
  EXPECT_FALSE(show->HandleEvent(down)) << "no skip while paused";
  EXPECT_FALSE(show->IsSkipRequested());
  show->ResumeShow();
  EXPECT_FALSE(show->IsPaused());
  EXPECT_FALSE(runway_->IsPaused());

  EXPECT_TRUE(show->HandleEvent(down));
  EXPECT_TRUE(show->IsSkipRequested());
  zs::Event again;
  again.SetEventType(zs::kEventButtonDown);
  show->HandleEvent(again);
  EXPECT_TRUE(show->IsSkipRequested()) << "a second click changes nothing";
  ASSERT_TRUE(RunShow(60000));
  EXPECT_EQ(results_.size(), 2u);
}

TEST_F(ScoringShow, PingsCycleThroughFifteenAndTheForcedStarCountPlaysItsShow) {
  Define(L"BPT_FORCE_LevelStarsAnimation", 4);
  ScoringMode2* show = SendTwo();
  ASSERT_NE(show, nullptr);
  for (int i = 0; i < 16; ++i) show->HandleCommand(L"ScoringMode2PingSFX", nullptr);
  EXPECT_EQ(Played(L"sfx_9-23Attribute_Scale_Ping1"), 2);
  for (int n = 2; n <= 15; ++n) EXPECT_EQ(Played(L"sfx_9-23Attribute_Scale_Ping" + std::to_wstring(n)), 1) << n;
  ASSERT_TRUE(RunShow(60000));
  EXPECT_EQ(Played(L"ran_four_star_show_animation_script"), 2);
  EXPECT_EQ(Played(L"ran_finish_transfering_score_to_level"), 0);
}

}  // namespace
