// The older scoring screen over a runway level set up without its screen: the runway sends
// dressed rooms while "WIP_ScoringMode2" is false, the screen's named items are made by the test,
// its scripts are stubs that end at once, and the real update of the tree runs the show until the
// runway plays again. The small catalogue scores each garment by the style's weights (50 points
// a weight).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ZuvoResource.h"
#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/Actor.h"
#include "game/GameServices.h"
#include "game/GameSoundDirector.h"
#include "levels/LevelFactories.h"
#include "levels/styles/StyleRegistry.h"
#include "model/DressedModelActor.h"
#include "runway/RunwayMode.h"
#include "scoring/show/ScoringMode.h"
#include "scoring/show/ScoringShowServices.h"
#include "shell/Event.h"
#include "tests/runway/RoomsFixture.h"
#include "framework/TypeIds.h"
#include "widgets/controls/ProgressBar.h"
#include "widgets/text/Label.h"

namespace {

// Sorted by name the show meets them as: pants, glasses (the accessory set), shoes, top, hat
// (the accessory set again).
const char* const kCatalog = R"(<defs>
  <kit name="k_top" kitType="Shirt" layer="3"/>
  <kit name="k_bottom" kitType="Pants" layer="2"/>
  <kit name="k_shoes" kitType="Shoes" layer="1"/>
  <kit name="k_hat" kitType="acc" acc_type="Hat" layer="8"/>
  <kit name="k_glasses" kitType="acc" acc_type="Glasses" layer="8"/>
  <Style name="Female Boho"><attribute id="bold" weight="2"/><attribute id="soft"/></Style>
  <pants name="b_pants" kit="k_bottom"><attribute id="bold"/></pants>
  <acc_glasses name="g_glasses" kit="k_glasses"><attribute id="bold"/></acc_glasses>
  <shoes name="p_shoes" kit="k_shoes"><attribute id="soft"/></shoes>
  <shirt name="t_top" kit="k_top"><attribute id="bold"/><attribute id="soft"/></shirt>
  <acc_hat name="w_hat" kit="k_hat"><attribute id="soft"/></acc_hat>
</defs>)";

// Sets up the older screen's tests. It records every sound played or category stopped, loads the
// five-item catalogue and forces WIP_ScoringMode2 to false. It then writes stub scripts for both
// runway transitions and every scoring label before defining the two-room level.
class OlderShow : public runwaytest::RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    GameSoundDirector sound;
    // Each played id is appended in order, so tests can count cues, including the GameModeSFX
    // commands the stub scripts issue.
    sound.play = [this](const std::wstring& id, float, const std::wstring&) { played_.push_back(id); };
    // Category stops go into the same list as "stop N", so stops and plays keep their relative
    // order.
    sound.stopCategory = [this](int category) { played_.push_back(L"stop " + std::to_wstring(category)); };
    InstallGameSoundDirector(sound);
    InstallScoringShowServices();
    RegisterClothingFactories(GetResourceRegistry());
    RegisterLevelFactories(GetResourceRegistry());
    WriteFile("catalog.xml", kCatalog);
    LoadResourceFile(istring(L"catalog.xml"));
    // Defined after the catalogue load. With the value false, Send expects the older screen to be
    // created.
    GetResourceRegistry().DefineResource(istring(L"WIP_ScoringMode2"), std::make_shared<ZuvoResource>(std::any(false)));
    // Each transition script plays one marker sound and finishes, so a test can check that each
    // transition ran exactly once.
    WriteFile("xml/scripts/RunwayMode.xml",
              "<RunwayMode><transitionToScoringMode><state name=\"go\"><Command target=\"$parent\" "
              "type=\"GameModeSFX\" sound=\"ran_to_scoring\"/><Done/></state></transitionToScoringMode>"
              "<transitionFromScoringMode><state name=\"go\"><Command target=\"$parent\" type=\"GameModeSFX\" "
              "sound=\"ran_from_scoring\"/><Done/></state></transitionFromScoringMode></RunwayMode>");
    // Every label of the screen ends at once; the ones beside the show say that they ran.
    std::string labels;
    // Flow labels end at once and add no time to the show.
    for (const char* label : {"setup", "openSlide", "closeSlide", "shutdown", "startNextModelSlide",
                              "returnToRunwaySlide"}) {
      labels += std::string("<") + label + "><state name=\"go\"><Done/></state></" + label + ">";
    }
    // Panel and bonus labels play "ran_<label>" before ending, so counts show which steps ran.
    for (const char* label : {"show_combo_panel", "show_bonus_panel", "show_cancel", "win_powerUp", "super_model_bonus",
                              "style_chain_bonus", "model_chain_bonus", "signature_outfit_bonus"}) {
      labels += std::string("<") + label + "><state name=\"go\"><Command target=\"ScoringMode\" type=\"GameModeSFX\" "
                "sound=\"ran_" + label + "\"/><Done/></state></" + label + ">";
    }
    WriteFile("xml/scripts/ScoringMode.xml", "<ScoringMode>" + labels + "</ScoringMode>");
    // The level has two dressing rooms, each with a female Boho entry.
    DefineLevel(L"older", L"numDressingRooms=\"2\"",
                L"<StyleEntry style=\"Boho\" gender=\"female\"/><StyleEntry style=\"Boho\" gender=\"female\"/>");
  }
  // The base teardown runs first. Then the services are reset to an empty set, and the catalogue
  // registries are emptied so no later test sees these items.
  void TearDown() override {
    RoomsTest::TearDown();
    InstallGameServices({});
    GetClothingKitRegistry().Clear();
    GetClothingItemRegistry().Clear();
    GetStyleRegistry().Clear();
  }

  // Dresses the room's model in top, pants and shoes, plus the two accessories when asked.
  // Readiness is updated last so the room reflects its new outfit.
  void DressRoom(int room, bool accessories) {
    DressedModelActor* model = runway_->GetDressingRooms().GetRoom(room).GetModel();
    model->SetTop(L"t_top");
    model->SetBottom(L"b_pants");
    model->SetShoes(L"p_shoes");
    if (accessories) {
      model->AddAccessory(L"g_glasses");
      model->AddAccessory(L"w_hat");
    }
    runway_->GetDressingRooms().GetRoom(room).UpdateReadiness();
  }

  // The screen's items the show drives by name, made on the new screen before its first update.
  static void BuildScreen(ScoringMode& show) {
    // Each item is added as a child, so the show can find it by name, and as an owned item of its
    // parent.
    auto add = [](zs::Item* parent, zs::Item* item, const wchar_t* name) {
      item->SetName(name);
      parent->AddChild(item);
      parent->AddOwnedItem(item);
      return item;
    };
    zs::Item* content = add(&show, new zs::Item(), L"sm_content");
    zs::Item* card = add(content, new zs::Actor(), L"scoring_style_info_card_backdrop");
    add(card, new zs::Label(), L"style_name");
    add(content, new zs::Item(), L"scoring_model");
    add(content, new zs::Label(), L"scoring_score");
    add(content, new zs::Actor(), L"scoring_score_thermFill");
    add(content, new zs::ProgressBar(), L"scoring_scoreBoard");
    add(content, new zs::Actor(), L"scoring_powerUpImg");
    for (const wchar_t* name : {L"scoring_cancel_reason", L"scoring_combo_text", L"scoring_style_chain_bonus",
                                L"scoring_model_chain_bonus", L"scoring_signature_outfit_bonus"}) {
      add(content, new zs::Label(), name);
    }
    add(&show, new zs::Item(), L"scoring_pause_button");
  }

  // Prepares and sends the rooms, then builds the named items before any Advance reaches the new
  // show. Returns null when no scoring screen was created.
  ScoringMode* Send(const std::vector<int>& rooms) {
    runway_->GetDressingRooms().PrepareForScoring(rooms);
    runway_->SendModelsToScoring(rooms);
    ScoringMode* show = GetScoringMode();
    if (show) BuildScreen(*show);
    return show;
  }

  // Frames of 20 ms until the show has gone and the runway plays again.
  bool RunShow(uint32_t limitMs, const std::function<void(ScoringMode&)>& everyFrame = nullptr) {
    // Steps 20 ms at a time up to limitMs. The callback sees the show before each step. True is
    // returned only once the screen is gone and the runway is playing.
    for (uint32_t t = 0; t < limitMs; t += 20) {
      if (ScoringMode* show = GetScoringMode()) {
        if (everyFrame) everyFrame(*show);
      }
      const int32_t before = runway_->GetLevelScore();
      Advance(20);
      // Only nonzero changes are kept, so applied_ holds one entry per score handed back to the
      // runway.
      if (runway_->GetLevelScore() != before) applied_.push_back(runway_->GetLevelScore() - before);
      // The runway's state after each step is kept in order, for the state-order checks.
      runwayStates_.push_back(runway_->GetState());
      if (!GetScoringMode() && runway_->GetState() == RunwayAccess::kPlaying) return true;
    }
    return false;
  }

  int Played(const std::wstring& id) const { return static_cast<int>(std::count(played_.begin(), played_.end(), id)); }

  std::vector<int32_t> applied_;
  std::vector<int32_t> runwayStates_;
};

TEST(OlderScoringBonuses, ChainTablesUseTheirLastEntryBeyondTheirEnd) {
  // Style chain values are 150, 250, 500 and 750 for lengths 1 to 4, stay at 750 from there on,
  // and are 0 at length 0.
  const std::pair<int32_t, int32_t> styleChains[] = {{0, 0}, {1, 150}, {2, 250}, {3, 500}, {4, 750}, {10, 750}, {11, 750}};
  for (const auto& [length, bonus] : styleChains) EXPECT_EQ(ScoringMode::StyleChainBonus(length), bonus) << length;
  // Model chain values are 0, then 250 at index 1, then 500 from index 2 on.
  const std::pair<int, int32_t> modelChains[] = {{0, 0}, {1, 250}, {2, 500}, {3, 500}};
  for (const auto& [index, bonus] : modelChains) EXPECT_EQ(ScoringMode::ModelChainBonus(index), bonus) << index;
}

TEST(OlderScoringBonuses, ASuperModelDoublesOnlyTheGarmentsPart) {
  OutfitScoringResult result;
  result.itemScore = 300;
  result.totalScore = 400;
  // itemScore 300 doubles to 600. totalScore rises by the same 300 to 700, so the other 100 is
  // untouched, and the multiplier is recorded as 2.
  ScoringMode::DoubleItemPart(result);
  EXPECT_EQ(result.itemScore, 600);
  EXPECT_EQ(result.totalScore, 700);
  EXPECT_EQ(result.scoreMultiplier, 2);
}

TEST_F(OlderShow, TheRunwayWaitsForItsTransitionsAndTakesEachModelsScoreBack) {
  StartRunway(L"older");
  DressRoom(0, false);
  DressRoom(1, false);
  ScoringMode* show = Send({0, 1});
  ASSERT_NE(show, nullptr) << "the constant is false: the older screen judges";
  EXPECT_EQ(runway_->scoringMode.Get(), show);
  int32_t firstTotal = 0;
  int32_t chainAfterFirst = -1;
  // Captures the first model's total while it is on screen, and the chain length as soon as the
  // second model is up.
  ASSERT_TRUE(RunShow(120000, [&](ScoringMode& s) {
    if (s.GetModelIndex() == 0 && s.GetResult()) firstTotal = s.GetResult()->totalScore;
    if (s.GetModelIndex() == 1 && chainAfterFirst < 0) chainAfterFirst = runway_->GetScoreAndResults().GetChainLength();
  }));
  EXPECT_EQ(Played(L"ran_to_scoring"), 1);
  EXPECT_EQ(Played(L"ran_from_scoring"), 1);
  // 102, its script's cue, then 103 and 104; on the way back 105, its cue, then 106 and play.
  auto first = [this](int32_t state) {
    // Position of the first frame recorded in the given state.
    return std::find(runwayStates_.begin(), runwayStates_.end(), state) - runwayStates_.begin();
  };
  EXPECT_LT(first(RunwayAccess::kScoring), first(RunwayAccess::kBackFromScoring));
  EXPECT_LT(first(RunwayAccess::kScoring), first(RunwayAccess::kPlaying));

  // The garments: pants 100, shoes 50, top 100 + 50.
  EXPECT_EQ(firstTotal, 300);
  ASSERT_EQ(applied_.size(), 2u) << "one score per model, as each is done";
  EXPECT_EQ(applied_[0], 300);
  ASSERT_GT(chainAfterFirst, 0) << "the first model starts the style chain";
  // The second model adds the style chain bonus for the length seen after the first model, plus
  // the model chain bonus at index 1, which is 250.
  EXPECT_EQ(applied_[1], 300 + ScoringMode::StyleChainBonus(chainAfterFirst) + ScoringMode::ModelChainBonus(1));
  EXPECT_EQ(Played(L"ran_model_chain_bonus"), 1);
  EXPECT_EQ(Played(L"ran_style_chain_bonus"), 1);
  EXPECT_EQ(Played(L"sfx_final_score"), 2);
  EXPECT_EQ(Played(L"stop 2"), 2) << "the voices stop before each final score";
  EXPECT_EQ(Played(L"sfx_get_star_major"), 2);
  EXPECT_EQ(runway_->scoringMode.Get(), nullptr);
  EXPECT_FALSE(runway_->IsPaused());
}

TEST_F(OlderShow, ScoresGoBackToTheRunwayThatSentTheModelsWhileANewerOneLives) {
  StartRunway(L"older");
  DressRoom(0, false);
  // A runway made since (a test's, or the designer's) takes no part in this show.
  const auto newer = std::make_unique<RunwayMode>();
  ASSERT_NE(Send({0}), nullptr);
  ASSERT_TRUE(RunShow(120000));
  EXPECT_EQ(applied_, std::vector<int32_t>{300});
  EXPECT_EQ(newer->GetLevelScore(), 0);
}

TEST_F(OlderShow, PanelsCountTheCardLightsAndTheAccessoriesShareOneSet) {
  StartRunway(L"older");
  DressRoom(0, true);
  ScoringMode* show = Send({0});
  ASSERT_NE(show, nullptr);
  std::vector<std::wstring> cardTexts;
  std::vector<int> boldHits, softHits;
  bool blinking = false;
  std::vector<std::wstring> typeOrder;  // the type labels in list order, once the last item shows
  std::vector<std::wstring> panelScores;
  int32_t shownAtAward = 0;
  int awardStarts = 0;
  int previousAward = 0;
  ASSERT_TRUE(RunShow(60000, [&](ScoringMode& s) {
    const std::vector<zs::Label*> card = s.GetCardLabels();
    // The card texts are captured once, on the first frame that has card labels.
    if (cardTexts.empty() && !card.empty()) {
      for (zs::Label* label : card) cardTexts.push_back(label ? label->GetText() : L"?");
    }
    // Hit counts are recorded only when they change, giving the sequence each attribute passes
    // through.
    if (card.size() == 2 && s.GetCardHits().size() == 2) {
      if (boldHits.empty() || boldHits.back() != s.GetCardHits()[0]) boldHits.push_back(s.GetCardHits()[0]);
      if (softHits.empty() || softHits.back() != s.GetCardHits()[1]) softHits.push_back(s.GetCardHits()[1]);
      if (card[1] && card[1]->GetModifier(zs::kTypeBlinker)) blinking = true;
    }
    // The award starts and ends within the update that first sees three stars.
    if (s.GetAwardState() != previousAward) {
      // Only a change out of state 0 counts as a start; the score shown at that moment is the one
      // the award saw.
      if (previousAward == 0) {
        ++awardStarts;
        shownAtAward = s.GetShownScore();
      }
      previousAward = s.GetAwardState();
    }
    // From step 6 on, every item panel exists, and its type and score labels are read once.
    if (s.GetShowStep() >= 6 && typeOrder.empty()) {
      for (size_t i = 0; i < s.GetItemPanelCount(); ++i) {
        typeOrder.push_back(s.GetItemPanelType(i) ? s.GetItemPanelType(i)->GetText() : L"?");
        panelScores.push_back(s.GetItemPanelScore(i) ? s.GetItemPanelScore(i)->GetText() : L"?");
      }
    }
  }));
  // The card lists the style's attributes in their order.
  ASSERT_EQ(cardTexts.size(), 2u);
  EXPECT_EQ(cardTexts[0], L"bold");
  EXPECT_EQ(cardTexts[1], L"soft");
  // 100 points count twice: bold goes 2, 4 (pants, glasses), 6 (top); soft one by one to 3.
  EXPECT_EQ(boldHits, (std::vector<int>{0, 2, 4, 6}));
  EXPECT_EQ(softHits, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(blinking) << "the third hit blinks";
  // Glasses and hat share the accessory set, which the hat moved to the end again; its score
  // label goes on from the top's running score (the set is not new).
  EXPECT_EQ(typeOrder, (std::vector<std::wstring>{L"Pants", L"Shoes", L"Shirt", L"Accessories"}));
  ASSERT_EQ(panelScores.size(), 4u);
  EXPECT_EQ(panelScores[0], L"100");
  EXPECT_EQ(panelScores[1], L"50");
  EXPECT_EQ(panelScores[2], L"150");
  // The accessory set shows 200: the top's running 150 plus the hat's soft 50.
  EXPECT_EQ(panelScores[3], L"200");
  // Three stars from 150: once, at the refresh that first reached it (pants and glasses).
  EXPECT_EQ(awardStarts, 1);
  // 200 is pants 100 plus glasses 100, the first refresh to reach 150 or more.
  EXPECT_EQ(shownAtAward, 200);
  ASSERT_EQ(applied_.size(), 1u);
  // 450 = pants 100 + glasses 100 + shoes 50 + top 150 + hat 50.
  EXPECT_EQ(applied_[0], 450);
}

TEST_F(OlderShow, AnAttributeNoCardLabelShowsStillCountsAndTheShowGoesOn) {
  StartRunway(L"older");
  DressRoom(0, false);
  ScoringMode* show = Send({0});
  ASSERT_NE(show, nullptr);
  // A screen without a style card: no label to light for any attribute.
  delete show->FindItem(L"scoring_style_info_card_backdrop");
  ASSERT_TRUE(RunShow(60000));
  ASSERT_EQ(applied_.size(), 1u);
  // Without card labels the full 300 is still handed back.
  EXPECT_EQ(applied_[0], 300);
}

TEST_F(OlderShow, AClickMakesEveryWaitZeroButTheForcedPauseBeforeTheFinalScore) {
  StartRunway(L"older");
  DressRoom(0, true);
  ScoringMode* show = Send({0});
  ASSERT_NE(show, nullptr);
  bool clicked = false;
  std::vector<int32_t> waitsAhead;  // wait-until minus the frame time, after the click
  uint32_t clickedAt = 0;
  uint32_t doneAt = 0;
  ASSERT_TRUE(RunShow(60000, [&](ScoringMode& s) {
    // A single click, once the show is running and has reached step 2.
    if (!clicked && s.GetState() == ScoringMode::kShowRunning && s.GetShowStep() >= 2) {
      zs::Event down;
      down.SetEventType(zs::kEventButtonDown);
      // The screen must claim the button-down event.
      EXPECT_TRUE(s.HandleEvent(down));
      clicked = true;
      clickedAt = now_;
    } else if (clicked) {
      const int32_t ahead = s.GetWaitUntil() - s.GetTicks();
      // Each distinct future wait target after the click is kept; only the forced pause should
      // remain.
      if (ahead > 0 && (waitsAhead.empty() || waitsAhead.back() != s.GetWaitUntil())) waitsAhead.push_back(s.GetWaitUntil());
      // Step 11 is the final score, and its time is measured from the click.
      if (s.GetShowStep() == 11 && doneAt == 0) doneAt = now_;
    }
  }));
  ASSERT_TRUE(clicked);
  EXPECT_EQ(waitsAhead.size(), 1u) << "only the forced wait is left";
  // The forced pause alone keeps click-to-final between 5 and 6 seconds.
  EXPECT_GE(doneAt - clickedAt, 5000u);
  EXPECT_LT(doneAt - clickedAt, 6000u);
  ASSERT_EQ(applied_.size(), 1u);
  EXPECT_EQ(applied_[0], 450);
}

TEST_F(OlderShow, QuitMidShowStopsTheStepsAndHandsNothingBack) {
  StartRunway(L"older");
  DressRoom(0, true);
  ScoringMode* show = Send({0});
  ASSERT_NE(show, nullptr);
  // Advances until step 4, in the middle of the show, before quitting.
  for (int i = 0; i < 200 && show->GetShowStep() != 4; ++i) Advance(20);
  ASSERT_EQ(show->GetShowStep(), 4);
  show->Quit();
  // Quit releases the scoring model and clears the card labels at once, before any further update.
  EXPECT_EQ(show->GetScoringModel(), nullptr);
  EXPECT_TRUE(show->GetCardLabels().empty());
  for (int i = 0; i < 200 && GetScoringMode(); ++i) Advance(20);
  EXPECT_EQ(GetScoringMode(), nullptr) << "the screen closes and goes";
  EXPECT_EQ(runway_->GetLevelScore(), 0);
  EXPECT_EQ(Played(L"sfx_final_score"), 0);
}

// A quit while the slide to the next model runs: the slide ends during the close slide, and the
// screen, on its way out, sets up no other model.
TEST_F(OlderShow, ASlideEndingAfterTheQuitSetsUpNoModel) {
  // These scripts replace the fixture's stubs before the runway starts, so the slides take real
  // time.
  std::string labels;
  const auto slide = [&](const char* label, int ms) {
    // Each label waits its interval in "go", then moves to "end" and finishes.
    labels += std::string("<") + label + "><state name=\"go\"><ChangeState nextState=\"end\" interval=\"" +
              std::to_string(ms) + "\"/></state><state name=\"end\"><Done/></state></" + label + ">";
  };
  slide("startNextModelSlide", 400);
  // The close slide outlasts the next-model slide, 1000 ms against 400, so the next-model slide
  // ends while closing runs.
  slide("closeSlide", 1000);
  for (const char* label : {"setup", "openSlide", "shutdown", "returnToRunwaySlide"}) slide(label, 0);
  WriteFile("xml/scripts/ScoringMode.xml", "<ScoringMode>" + labels + "</ScoringMode>");
  StartRunway(L"older");
  DressRoom(0, false);
  DressRoom(1, false);
  ScoringMode* show = Send({0, 1});
  ASSERT_NE(show, nullptr);
  for (int i = 0; i < 1000 && show->GetState() != ScoringMode::kNextModelSlide; ++i) Advance(20);
  ASSERT_EQ(show->GetState(), ScoringMode::kNextModelSlide);
  // The ambience count so far; the assertion below takes a further play to mean a model was set up
  // after the quit.
  const int ambience = Played(L"sfx_audience_ambient");
  const int32_t judged = runway_->GetLevelScore();
  EXPECT_GT(judged, 0) << "the first model was judged before the quit";
  show->Quit();
  std::vector<int32_t> states;
  bool modelMade = false;
  for (int i = 0; i < 200 && GetScoringMode(); ++i) {
    Advance(20);
    if (ScoringMode* live = GetScoringMode()) {
      if (states.empty() || states.back() != live->GetState()) states.push_back(live->GetState());
      modelMade = modelMade || live->GetScoringModel() != nullptr;
    }
  }
  EXPECT_EQ(GetScoringMode(), nullptr) << "the screen closes and goes";
  EXPECT_FALSE(modelMade);
  EXPECT_EQ(Played(L"sfx_audience_ambient"), ambience) << "no model is set up after the quit";
  // Every state seen after the quit lies between kClose and kEnd.
  for (int32_t state : states) EXPECT_GE(state, ScoringMode::kClose) << "only the closing phases";
  for (int32_t state : states) EXPECT_LE(state, ScoringMode::kEnd);
  // The first model's score stays, and the second model is never judged.
  EXPECT_EQ(runway_->GetLevelScore(), judged);
}

TEST_F(OlderShow, ASuperModelsSignatureOutfitGetsItsBonuses) {
  StartRunway(L"older");
  DressRoom(0, false);
  DressingRoom& room = runway_->GetDressingRooms().GetRoom(0);
  room.SetSuperModel(true);
  // Outfit 0 is this super model's signature outfit.
  room.SetSignatureOutfit(0);
  ASSERT_NE(Send({0}), nullptr);
  ASSERT_TRUE(RunShow(60000));
  ASSERT_EQ(applied_.size(), 1u);
  // 300 of garments doubled, and the signature's 1000.
  EXPECT_EQ(applied_[0], 600 + ScoringMode::kSignatureOutfitBonus);
  // Each bonus label runs once, and the outfit bonus sound plays once.
  EXPECT_EQ(Played(L"ran_super_model_bonus"), 1);
  EXPECT_EQ(Played(L"ran_signature_outfit_bonus"), 1);
  EXPECT_EQ(Played(L"sfx_outfit_bonus"), 1);
}

}  // namespace
