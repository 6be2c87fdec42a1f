// A scored model handed back to the runway: the level score grows, the clock gains the model's
// time bonus up to the level's maximum, and the racks are dealt again: the main rack and the
// closet racks every time, the one-piece rack only after its countdown of scorings that found it
// empty.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ZuvoResource.h"
#include "data/ZuvoResourceRegistry.h"
#include "levels/player/PlayerProfile.h"
#include "tests/runway/racks/RacksFixture.h"

namespace runwaytest {
namespace {

const char* const kMainAndSuitRacks = R"(
  <rack shape="Main"><clothingDistributionList>
    <clothingDistribution item="rk_tee_item"/><clothingDistribution item="rk_jeans_item"/>
    <clothingDistribution item="rk_sneakers_item"/>
  </clothingDistributionList></rack>
  <rack shape="Suit"><clothingDistributionList>
    <clothingDistribution item="rk_gown_item"/>
  </clothingDistributionList></rack>)";

class ScoredModel : public RacksTest {
 protected:
  void DefineInt(const wchar_t* name, int value) {
    GetResourceRegistry().DefineResource(istring(name), std::make_shared<ZuvoResource>(std::any(value)));
  }
  int Hanging(int rack) {
    Rack& r = TheRacks().GetRack(rack);
    int count = 0;
    for (int i = 0; i < r.SlotCount(); ++i) count += r.GetSlot(i).HasGarment() ? 1 : 0;
    return count;
  }
  // Takes every garment off the rack, as scored models take theirs away.
  void Strip(int rack) {
    Rack& r = TheRacks().GetRack(rack);
    for (int i = 0; i < r.SlotCount(); ++i) r.GetSlot(i).Clear();
  }
};

TEST_F(ScoredModel, TheScoreAddsUpTheClockStopsAtItsMaximumAndTheMainRackIsDealtAgain) {
  StartLevel(kMainAndSuitRacks, {L"female"}, "maxTime=\"60\" startTime=\"45\" modelTimeBonus=\"10\"");
  ScoreAndResults& board = runway_->GetScoreAndResults();
  ASSERT_EQ(board.GetLevelClockMs(), 45000);
  ASSERT_EQ(Hanging(Racks::kMainRack), 13);
  const struct {
    int32_t score;
    int stripped;  // main-rack slots emptied before the scoring
    int32_t levelScore;
    int32_t clockMs;
  } steps[] = {{300, 3, 300, 55000}, {450, 13, 750, 60000}, {-50, 0, 700, 60000}};
  for (const auto& step : steps) {
    for (int slot = 0; slot < step.stripped; ++slot) MainRack().GetSlot(slot).Clear();
    runway_->ApplyModelScore(step.score, nullptr, 0);
    EXPECT_EQ(board.GetLevelScore(), step.levelScore) << step.score;
    EXPECT_EQ(board.GetLevelClockMs(), step.clockMs) << step.score;
    EXPECT_EQ(Hanging(Racks::kMainRack), 13) << "the main rack is full again after " << step.score;
  }
  board.SetLevelClockMs(1000);
  runway_->ApplyModelScore(10, nullptr, 0);
  EXPECT_EQ(board.GetLevelClockMs(), 11000) << "below the maximum the whole bonus counts";
}

TEST_F(ScoredModel, TheOnePieceRackIsDealtOnlyWhenItsCountdownOfEmptyScoringsEnds) {
  DefineInt(L"OnePieceRackRefillFrequency", 3);
  StartLevel(kMainAndSuitRacks);
  Rack& onePieces = TheRacks().GetRack(Racks::kOnePieceRack);
  ASSERT_EQ(Hanging(Racks::kOnePieceRack), 1);

  runway_->onePieceRefillCountdown = 2;
  runway_->ApplyModelScore(100, nullptr, 0);
  EXPECT_EQ(runway_->onePieceRefillCountdown, 2) << "a scoring while the rack holds a garment does not count";
  EXPECT_EQ(onePieces.GetSlot(0).GetItemName(), L"rk_gown_item");

  Strip(Racks::kOnePieceRack);
  runway_->ApplyModelScore(100, nullptr, 0);
  EXPECT_EQ(runway_->onePieceRefillCountdown, 1);
  EXPECT_TRUE(onePieces.IsEmpty()) << "the countdown has not ended";
  runway_->ApplyModelScore(100, nullptr, 0);
  EXPECT_EQ(onePieces.GetSlot(0).GetItemName(), L"rk_gown_item") << "dealt when the countdown ends";
  EXPECT_GE(runway_->onePieceRefillCountdown, 1);
  EXPECT_LE(runway_->onePieceRefillCountdown, 3) << "drawn again from 1 to the frequency";

  // A countdown already at 0 stays at 0 and deals at once.
  Strip(Racks::kOnePieceRack);
  runway_->onePieceRefillCountdown = 0;
  runway_->ApplyModelScore(100, nullptr, 0);
  EXPECT_EQ(onePieces.GetSlot(0).GetItemName(), L"rk_gown_item");
  EXPECT_GE(runway_->onePieceRefillCountdown, 1);
}

TEST_F(ScoredModel, ABareClosetRackTakesTheLevelsNextClosetStyleAndTheOthersKeepTheirs) {
  // Five styles on the board, each with a closet style of the player: four hang at the start.
  std::string board;
  const char* const styles[] = {"Alpha", "Beta", "Gamma", "Delta", "Omega"};
  for (const char* style : styles) {
    board += std::string("<StyleEntry style=\"") + style + "\" gender=\"female\"/>";
    ClosetStyle closet;
    closet[0].generatedName = L"rk_tee_item";
    closet[1].generatedName = L"rk_jeans_item";
    closet[2].generatedName = L"rk_sneakers_item";
    profile_->GetClosetStyle(L"Female " + std::wstring(style, style + std::char_traits<char>::length(style))) = closet;
  }
  StartLevel(kMainAndSuitRacks, {L"female"}, "accessoryAppearPt=\"100\"", board);
  ASSERT_EQ(TheRacks().ClosetRacksInUse(), 4);
  ASSERT_EQ(runway_->usedClosetStyles.size(), 4u);
  for (int k = 0; k < Racks::kClosetRackCount; ++k) ASSERT_EQ(Hanging(Racks::kFirstClosetRack + k), 3) << k;

  const int bare = Racks::kFirstClosetRack + 1;
  Strip(bare);
  TheRacks().GetRack(Racks::kFirstClosetRack + 2).GetSlot(0).Clear();  // one piece of a style taken
  runway_->ApplyModelScore(100, nullptr, 0);
  EXPECT_EQ(Hanging(bare), 3) << "the fifth style hangs on the bare rack";
  EXPECT_EQ(runway_->usedClosetStyles.size(), 5u);
  EXPECT_EQ(Hanging(Racks::kFirstClosetRack + 2), 2) << "a rack still showing its style keeps it as it is";
  EXPECT_EQ(Hanging(Racks::kFirstClosetRack), 3);

  Strip(bare);
  runway_->ApplyModelScore(100, nullptr, 0);
  EXPECT_EQ(Hanging(bare), 0) << "every closet style has been used";
}

}  // namespace
}  // namespace runwaytest
