// The twelve stage scores of a judged model: multipliers (whole numbers), the combo bonus that is
// never multiplied, the chain bonuses by list and the signature bonus.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "scoring/rules/ModelScoringResult.h"

namespace {

using Stages = std::array<int32_t, ModelScoringResult::kStageCount>;

// Checks the twelve stages of ModelScoringResult, built from an outfit result and a set of show
// rules; Outfit makes an outfit result whose itemScore is the items and whose base and total also
// add the combo points. The tests trace multipliers applied to items only, combo points added
// once, chain and signature bonuses added in later stages, and BonusAt's clamping of list indices.
std::shared_ptr<OutfitScoringResult> Outfit(int items, int combos) {
  auto result = std::make_shared<OutfitScoringResult>();
  result->itemScore = items;
  result->baseScore = items + combos;
  result->totalScore = items + combos;
  return result;
}

TEST(ModelScoringResult, StagesFollowMultipliersCombosAndBonuses) {
  struct Case {
    const char* what;
    int items;
    int combos;
    ModelScoringResult::ShowRules rules;
    Stages stages;
  };
  ModelScoringResult::ShowRules superAndClimax;
  superAndClimax.superModel = true;
  superAndClimax.superModelMultiplier = 2;  // 2.9 cut toward zero
  superAndClimax.climax = true;
  superAndClimax.climaxMultiplier = 1;  // 1.5 cut toward zero
  ModelScoringResult::ShowRules bonuses;
  bonuses.styleChainBonus = 50;
  bonuses.modelChainBonus = 25;
  bonuses.signatureOutfit = true;
  bonuses.signatureOutfitBonus = 250;
  ModelScoringResult::ShowRules everything = bonuses;
  everything.superModel = true;
  everything.superModelMultiplier = 3;
  // In the first case, 300 doubles to 600 at the super model stage, climax times 1 keeps it, and
  // the 40 combo points join at stage 4 for 640. With everything, 100 times 3 is 300, and adding
  // 10, 50, 25 and 250 gives 635.
  const std::vector<Case> cases = {
      {"super model and climax, then combos", 300, 40, superAndClimax,
       {300, 600, 600, 600, 640, 640, 640, 640, 640, 640, 640, 640}},
      {"nothing applies", 120, 0, {}, {120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120}},
      {"a negative combo is added once", 100, -30, {}, {100, 100, 100, 100, 70, 70, 70, 70, 70, 70, 70, 70}},
      {"chain and signature bonuses", 100, 0, bonuses, {100, 100, 100, 100, 100, 100, 150, 175, 175, 425, 425, 425}},
      {"combos unmultiplied under bonuses", 100, 10, everything,
       {100, 300, 300, 300, 310, 310, 360, 385, 385, 635, 635, 635}},
      {"base zero keeps every stage", 0, 40, everything, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"negative base keeps every stage", -20, 40, everything,
       {-20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -20}},
  };
  for (const Case& c : cases) {
    ModelScoringResult result;
    result.SetOutfitResult(Outfit(c.items, c.combos));
    result.ApplyShowRules(c.rules);
    for (int i = 0; i < ModelScoringResult::kStageCount; ++i) {
      EXPECT_EQ(result.GetStage(i), c.stages[static_cast<size_t>(i)])
          << c.what << ": stage " << i << " " << ModelScoringResult::ScoreStageNames[i];
    }
    // Only a positive item score counts as scored. With zero or negative items, every stage stays
    // at the items and the superModel flag stays off, even when the rules ask for it.
    const bool scored = c.items > 0;
    EXPECT_EQ(result.superModel, scored && c.rules.superModel) << c.what;
  }
}

TEST(ModelScoringResult, MultipliersRescaleTheOutfitItemsButNotItsCombos) {
  ModelScoringResult result;
  result.SetOutfitResult(Outfit(300, 40));
  ModelScoringResult::ShowRules rules;
  rules.superModel = true;
  rules.superModelMultiplier = 2;
  rules.climax = true;
  rules.climaxMultiplier = 3;
  result.ApplyShowRules(rules);
  // The two multipliers combine to 6, so 300 items become 1800, and the 40 combo points are added
  // afterwards for 1840.
  EXPECT_EQ(result.outfitResult->scoreMultiplier, 6);
  EXPECT_EQ(result.outfitResult->itemScore, 1800);
  EXPECT_EQ(result.outfitResult->totalScore, 1840);
  EXPECT_EQ(result.GetStage(ModelScoringResult::kFinalScore), 1840);
}

TEST(ModelScoringResult, BonusListsClampToTheirEnds) {
  const std::vector<int> list = {0, 10, 20};
  struct Case {
    int index;
    int bonus;
  };
  // Indices past the end give the last entry, and negative ones give the first.
  for (const Case& c : {Case{0, 0}, Case{1, 10}, Case{2, 20}, Case{3, 20}, Case{40, 20}, Case{-1, 0}}) {
    EXPECT_EQ(ModelScoringResult::BonusAt(list, c.index), c.bonus) << "index " << c.index;
  }
  // An empty list (data that forgot it) gives no bonus instead of reading past it.
  EXPECT_EQ(ModelScoringResult::BonusAt({}, 2), 0);
}

}  // namespace
