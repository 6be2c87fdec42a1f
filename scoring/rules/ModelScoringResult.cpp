/*
 * Holds the stage names and the arithmetic of the scoring show. SetOutfitResult seeds every stage
 * with the outfit's item score. ApplyShowRules then walks the stages in order, and each step
 * writes its stage and every later one, so untouched stages carry the previous value through to
 * kFinalScore. Multipliers also rescale the outfit result's item part.
 */
#include "scoring/rules/ModelScoringResult.h"

// The names follow the Stage enum order, so ScoreStageNames[s] names stage s.
const wchar_t* const ModelScoringResult::ScoreStageNames[kStageCount] = {
    L"kBASE_SCORE_FROM_SCORING_LOGIC", L"kAFTER_SUPERMODEL_MULTIPLIER", L"kAFTER_CLIMAX_MULTIPLIER",
    L"kBEFORE_COMBOS_ADDED",           L"kAFTER_COMBOS_ADDED",          L"kBEFORE_ALL_BONUSES",
    L"kAFTER_STYLE_CHAIN_BONUS",       L"kAFTER_MODEL_CHAIN_BONUS",     L"kAFTER_CHAIN_BONUSES",
    L"kAFTER_SIGNATURE_OUTFIT_BONUS",  L"kAFTER_ALL_BONUSES",           L"kFINAL_SCORE",
};

namespace {

// The outfit result follows a multiplier: the item part grows, the combo part stays.
void Multiply(OutfitScoringResult* result, int m) {
  if (!result) return;
  const int before = result->itemScore;
  result->scoreMultiplier *= m;
  result->itemScore *= m;
  // Example: item 100 and total 130, times 2, give item 200 and total 230. The 30 combo points are
  // unchanged.
  result->totalScore += result->itemScore - before;
}

}  // namespace

void ModelScoringResult::SetOutfitResult(std::shared_ptr<OutfitScoringResult> result) {
  outfitResult = std::move(result);
  // With no outfit result, every stage becomes 0, so ApplyShowRules then leaves all stages at 0.
  SetStagesFrom(0, outfitResult ? outfitResult->itemScore : 0);
}

void ModelScoringResult::SetStagesFrom(int first, int32_t value) {
  for (int i = first; i < kStageCount; ++i) stageScores[static_cast<size_t>(i)] = value;
}

int32_t ModelScoringResult::GetStage(int stage) const {
  if (stage < 0 || stage >= kStageCount) return 0;
  return stageScores[static_cast<size_t>(stage)];
}

int ModelScoringResult::BonusAt(const std::vector<int>& list, int index) {
  if (list.empty()) return 0;
  const int last = static_cast<int>(list.size()) - 1;
  int i = index < last ? index : last;
  // Example: for {10, 20, 30}, index 5 gives 30 and index -2 gives 10.
  if (i < 0) i = 0;
  return list[static_cast<size_t>(i)];
}

void ModelScoringResult::ApplyShowRules(const ShowRules& rules) {
  // ApplyShowRules must follow SetOutfitResult, because the base stage decides whether anything
  // applies.
  if (GetStage(kBaseScoreFromScoringLogic) <= 0) return;
  superModel = rules.superModel;
  if (superModel) {
    // Each step reads its own stage, which already holds the running total pushed forward by the
    // previous step.
    SetStagesFrom(kAfterSupermodelMultiplier, GetStage(kAfterSupermodelMultiplier) * rules.superModelMultiplier);
    Multiply(outfitResult.get(), rules.superModelMultiplier);
  }
  climax = rules.climax;
  if (climax) {
    SetStagesFrom(kAfterClimaxMultiplier, GetStage(kAfterClimaxMultiplier) * rules.climaxMultiplier);
    Multiply(outfitResult.get(), rules.climaxMultiplier);
  }
  // Total minus item is the combo part, which Multiply never scales. Example: base 100, supermodel
  // ×2 and climax ×3 give 600, and 30 combo points then make 630.
  const int combos = outfitResult ? outfitResult->totalScore - outfitResult->itemScore : 0;
  SetStagesFrom(kAfterCombosAdded, GetStage(kAfterCombosAdded) + combos);
  SetStagesFrom(kAfterStyleChainBonus, GetStage(kAfterStyleChainBonus) + rules.styleChainBonus);
  SetStagesFrom(kAfterModelChainBonus, GetStage(kAfterModelChainBonus) + rules.modelChainBonus);
  if (rules.signatureOutfit) {
    SetStagesFrom(kAfterSignatureOutfitBonus, GetStage(kAfterSignatureOutfitBonus) + rules.signatureOutfitBonus);
  }
}
