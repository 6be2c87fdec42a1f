// The score board of a level: the clock, the special runs and their banners, the counters, the
// best models, the send-all buttons and the style section's texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/TypeIds.h"
#include "scoring/rules/OutfitScoringResult.h"
#include "tests/runway/RoomsFixture.h"
#include "widgets/controls/Button.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace runwaytest {
namespace {

using ScoreBoard = RoomsTest;

// The label starts at "60" from startTime; ShowClock rewrites it from the clock set just before,
// so 10500 ms shows "10".
TEST_F(ScoreBoard, TheTimerShowsWholeSecondsAndZeroForNoTimeLeft) {
  DefineLevel(L"clock", L"numDressingRooms=\"1\" startTime=\"60\"", L"<StyleEntry style=\"A\"/>");
  StartRunway(L"clock");
  ScoreAndResults& board = runway_->GetScoreAndResults();
  auto* timer = Find<zs::Label>(L"runway_timer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->GetText(), L"60");
  const struct {
    int ms;
    const wchar_t* text;
  } cases[] = {{999, L"0"}, {-5, L"0"}, {10500, L"10"}};
  for (const auto& c : cases) {
    board.SetLevelClockMs(c.ms);
    board.ShowClock();
    EXPECT_EQ(timer->GetText(), c.text) << c.ms;
  }
}

// maxTime 60 s, startTime 45 s, bonus 10 s: the first bonus gives 55000. Double time halves the
// cap to 30000, so the clock drops to it and the next bonus adds nothing. After the 20000 ms run
// ends, the same bonus brings the clock to 40000, under the restored 60 s cap.
TEST_F(ScoreBoard, DoubleTimeHalvesTheMaximumWhichCapsTheClockAndTheTimeBonus) {
  DefineLevel(L"double", L"numDressingRooms=\"1\" maxTime=\"60\" startTime=\"45\" modelTimeBonus=\"10\"",
              L"<StyleEntry style=\"A\"/><StyleEntry style=\"B\"/>");
  StartRunway(L"double");
  ScoreAndResults& board = runway_->GetScoreAndResults();
  ASSERT_EQ(board.GetLevelClockMs(), 45000);
  board.AddModelTimeBonus();
  EXPECT_EQ(board.GetLevelClockMs(), 55000);
  board.SetLevelClockMs(45000);
  board.StartSpecialRun(SpecialRun::kDoubleTime, 20000);
  EXPECT_EQ(board.GetLevelClockMs(), 30000) << "the clock drops to half the maximum at once";
  board.AddModelTimeBonus();
  EXPECT_EQ(board.GetLevelClockMs(), 30000);
  Advance(20001);
  board.AddModelTimeBonus();
  EXPECT_EQ(board.GetLevelClockMs(), 40000) << "after the run the whole maximum counts again";
}

// The first entry carries a 60 s pairs run and the third a 30 s climax. played_ is cleared so that
// only the pairs banner's sound is counted, and either of the two pair sounds is accepted.
TEST_F(ScoreBoard, AClimaxEntryEndsAPairsRunAndItsBannerBlinksFromTenSecondsBeforeItsEnd) {
  DefineLevel(L"runs", L"numDressingRooms=\"2\"",
              L"<StyleEntry style=\"A\" pairs=\"60\"/><StyleEntry style=\"B\"/><StyleEntry style=\"C\" climax=\"30\"/>");
  StartRunway(L"runs");
  ScoreAndResults& board = runway_->GetScoreAndResults();
  auto* pairs = Find<zs::Actor>(L"runway_model_pairs");
  auto* climax = Find<zs::Actor>(L"runway_show_climax");
  ASSERT_TRUE(pairs && climax);
  played_.clear();
  board.UpdateSpecialRun();  // the first look shows the running run's banner
  EXPECT_TRUE(pairs->IsVisible());
  EXPECT_FALSE(climax->IsVisible());
  ASSERT_EQ(played_.size(), 1u);
  EXPECT_TRUE(played_[0] == L"sfx_pair_0" || played_[0] == L"sfx_pair_1") << played_[0];

  // The climax model walks in: the pairs run ends at once and the climax banner follows.
  runway_->GetDressingRooms().GetRoom(0).OnScored(10);
  runway_->GetDressingRooms().FillEmptyRooms();
  EXPECT_FALSE(pairs->IsVisible());
  EXPECT_FALSE(board.IsSpecialRunActive(SpecialRun::kModelPairs));
  EXPECT_TRUE(board.IsSpecialRunActive(SpecialRun::kClimax));
  board.UpdateSpecialRun();
  EXPECT_TRUE(climax->IsVisible());

  // The climax lasts 30 s: at 19999 ms it does not blink yet, at 20000 ms it blinks, 10 s before
  // its end, and at 30000 ms it is hidden and the flashing modifier is gone.
  Advance(19999);
  board.UpdateSpecialRun();
  EXPECT_EQ(climax->GetModifier(zs::kTypeFlashingModifier), nullptr);
  Advance(1);
  board.UpdateSpecialRun();
  EXPECT_NE(climax->GetModifier(zs::kTypeFlashingModifier), nullptr) << "10 s before the end it blinks";
  Advance(10000);
  board.UpdateSpecialRun();
  EXPECT_FALSE(climax->IsVisible()) << "hidden at its end";
  EXPECT_EQ(climax->GetModifier(zs::kTypeFlashingModifier), nullptr);
}

// A scoring result with only its total set.
std::shared_ptr<OutfitScoringResult> Total(int total) {
  auto result = std::make_shared<OutfitScoringResult>();
  result->totalScore = total;
  return result;
}

TEST_F(ScoreBoard, TheLevelKeepsItsThreeBestModelsAndShowsTheScoreGrouped) {
  DefineLevel(L"best", L"numDressingRooms=\"1\"", L"<StyleEntry style=\"A\"/>");
  StartRunway(L"best");
  ScoreAndResults& board = runway_->GetScoreAndResults();
  // The totals sum to 100 in level score. The three best, 20, 30 and 40, are kept in ascending
  // order, and each record's description is taken from room 0's model.
  for (int total : {10, 40, 20, 30}) board.AddModelResult(total, Total(total), 0);
  std::vector<int> kept;
  for (const ModelRecord& record : board.GetBestModels().records) kept.push_back(record.score);
  EXPECT_EQ(kept, (std::vector<int>{20, 30, 40}));
  EXPECT_EQ(board.GetBestModels().records[0].modelDescription, L"desc0") << "filled from the room's model";

  // 100 plus 1234567 - 100 makes the level score exactly 1234567, shown with comma grouping.
  board.AddModelResult(1234567 - 100, Total(5), 0);
  board.RefreshCounters();
  auto* score = Find<zs::TextBlock>(L"runway_scoreCounter");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->GetText(), L"1,234,567");
  // Five stars and the board's own level number.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Find<zs::Actor>(L"runway_scoreBoard_star_" + std::to_wstring(i))->GetCel(), 0);
  EXPECT_EQ(Find<zs::TextBlock>(L"runway_levelNumber")->GetText(), L"1-1");
}

// The two rooms take A and B at the start, so C is the only entry still to come: the first
// sequence label shows it and the second is empty.
TEST_F(ScoreBoard, TheModelCounterAndTheSequenceLabelsShowTheBoardStillToCome) {
  DefineLevel(L"queue", L"numDressingRooms=\"2\"",
              L"<StyleEntry style=\"A\"/><StyleEntry style=\"B\" gender=\"male\"/><StyleEntry style=\"C\"/>");
  StartRunway(L"queue");
  EXPECT_EQ(Find<zs::Label>(L"runway_modelCounter")->GetText(), L"1");
  EXPECT_EQ(Find<zs::Label>(L"runway_model_sequense_0")->GetText(), L"C");
  EXPECT_EQ(Find<zs::Label>(L"runway_model_sequense_1")->GetText(), L"");
}

// With three rooms only the 2-of-3 button shows. It becomes enabled once two models are dressed
// and is replaced by 3-of-3 when the third is dressed; 2-of-2 never shows with three rooms.
TEST_F(ScoreBoard, OneSendAllButtonShowsForTheReadyModels) {
  DefineLevel(L"sendall", L"numDressingRooms=\"3\"",
              L"<StyleEntry style=\"A\"/><StyleEntry style=\"B\"/><StyleEntry style=\"C\"/>");
  StartRunway(L"sendall");
  auto* twoOfThree = Find<zs::Button>(L"send_all_2_3_button");
  auto* threeOfThree = Find<zs::Button>(L"send_all_3_3_button");
  auto* twoOfTwo = Find<zs::Button>(L"send_all_2_2_button");
  ASSERT_TRUE(twoOfThree && threeOfThree && twoOfTwo);
  EXPECT_TRUE(twoOfThree->IsVisible());
  EXPECT_FALSE(twoOfThree->IsEnabled());
  Dress(0, true);
  EXPECT_FALSE(twoOfThree->IsEnabled());
  Dress(1, false);
  EXPECT_TRUE(twoOfThree->IsVisible());
  EXPECT_TRUE(twoOfThree->IsEnabled());
  Dress(2, true);
  EXPECT_FALSE(twoOfThree->IsVisible());
  EXPECT_TRUE(threeOfThree->IsVisible());
  EXPECT_FALSE(twoOfTwo->IsVisible());
}

// The first entry's pairs run is active from the start. One dressed model is collected but cannot
// walk alone, so 2-of-2 stays disabled; with both dressed, neither room is ready on its own, but
// the two are collected together and the button enables.
TEST_F(ScoreBoard, DuringModelPairsTheSendAllButtonSendsTheDressedModelsThatCannotWalkAlone) {
  DefineLevel(L"pairs", L"numDressingRooms=\"2\"",
              L"<StyleEntry style=\"A\" pairs=\"60\"/><StyleEntry style=\"B\"/><StyleEntry style=\"C\"/>");
  StartRunway(L"pairs");
  ASSERT_TRUE(runway_->GetScoreAndResults().IsSpecialRunActive(SpecialRun::kModelPairs));
  auto* twoOfTwo = Find<zs::Button>(L"send_all_2_2_button");
  ASSERT_NE(twoOfTwo, nullptr);
  Dress(0, true);
  std::vector<int> walking;
  runway_->GetDressingRooms().CollectReadyRooms(walking);
  EXPECT_EQ(walking, std::vector<int>{0});
  EXPECT_FALSE(twoOfTwo->IsEnabled()) << "one model does not walk alone";
  Dress(1, false);
  EXPECT_FALSE(runway_->GetDressingRooms().GetRoom(0).IsReady()) << "no single send";
  EXPECT_FALSE(runway_->GetDressingRooms().GetRoom(1).IsReady());
  runway_->GetDressingRooms().CollectReadyRooms(walking);
  EXPECT_EQ(walking, (std::vector<int>{0, 1}));
  EXPECT_TRUE(twoOfTwo->IsVisible());
  EXPECT_TRUE(twoOfTwo->IsEnabled()) << "the pair walks together";
}

// Each section reads "Female Casual;500;2", starting with a count of 2 and a bonus of 500. The
// second casual scoring pays the first 500 and the third pays again, making 1000; the glam model
// then misses the bonus, adds nothing and clears the section's style.
TEST_F(ScoreBoard, AStyleSectionCountsDownPaysItsBonusAndAnotherStyleMissesIt) {
  DefineLevel(L"section", L"numDressingRooms=\"1\"",
              L"<StyleEntry style=\"Casual\" styleSection=\"Female Casual;500;2\"/><StyleEntry style=\"Casual\"/>"
              L"<StyleEntry style=\"Casual\"/><StyleEntry style=\"Glam\" styleSection=\"Female Casual;500;2\"/>"
              L"<StyleEntry style=\"Glam\"/>");
  StartRunway(L"section");
  ScoreAndResults& board = runway_->GetScoreAndResults();
  DressingRooms& rooms = runway_->GetDressingRooms();
  auto* message = Find<zs::Label>(L"runway_style_section_msg");
  auto* bonus = Find<zs::Label>(L"runway_style_section_bonus");
  ASSERT_TRUE(message && bonus);
  // With one room, scoring room 0 and refilling it brings in the board's entries one at a time, in
  // order.
  auto scoreNext = [&] {
    rooms.GetRoom(0).OnScored(10);
    rooms.FillEmptyRooms();
  };
  // The first entry walked in before the board was bound: the count runs, the text waits.
  EXPECT_EQ(board.GetStyleSection().GetRemaining(), 2);
  scoreNext();
  EXPECT_EQ(message->GetText(), L"1 Casual models");
  // The model's own score of 10 does not show in the level score here, so the level score only
  // moves with the 500 bonus.
  EXPECT_EQ(board.GetLevelScore(), 0);
  scoreNext();
  EXPECT_EQ(board.GetLevelScore(), 500);
  EXPECT_EQ(bonus->GetText(), L"Style Bonus! +500");
  scoreNext();  // the third casual model pays again; the glam entry starts the section anew
  EXPECT_EQ(board.GetLevelScore(), 1000);
  EXPECT_EQ(message->GetText(), L"2 Casual models");
  scoreNext();  // a glam model scored before the count
  EXPECT_EQ(bonus->GetText(), L"MISSED style bonus!");
  EXPECT_EQ(board.GetLevelScore(), 1000);
  EXPECT_TRUE(board.GetStyleSection().GetStyle().empty());
}

}  // namespace
}  // namespace runwaytest
