// What the scoring show made of one sent model: the outfit's scoring result and the twelve stage
// scores the show counts through (multipliers, combos, chain and signature bonuses), with the
// flags and the power-up award the show displays. The last stage is the model's score.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "scoring/rules/OutfitScoringResult.h"

struct ModelScoringResult {
  enum Stage : int {
    kBaseScoreFromScoringLogic = 0,
    kAfterSupermodelMultiplier = 1,
    kAfterClimaxMultiplier = 2,
    kBeforeCombosAdded = 3,
    kAfterCombosAdded = 4,
    kBeforeAllBonuses = 5,
    kAfterStyleChainBonus = 6,
    kAfterModelChainBonus = 7,
    kAfterChainBonuses = 8,
    kAfterSignatureOutfitBonus = 9,
    kAfterAllBonuses = 10,
    kFinalScore = 11,
    kStageCount = 12,
  };
  static const wchar_t* const ScoreStageNames[kStageCount];

  // What the show adds to the base score; multipliers are whole numbers (the data's floats cut
  // toward zero), bonuses are points.
  struct ShowRules {
    bool superModel = false;
    int superModelMultiplier = 1;
    bool climax = false;
    int climaxMultiplier = 1;
    int styleChainBonus = 0;
    int modelChainBonus = 0;
    bool signatureOutfit = false;
    int signatureOutfitBonus = 0;
  };

  // Keeps the outfit result; every stage becomes its item total.
  void SetOutfitResult(std::shared_ptr<OutfitScoringResult> result);
  // Multipliers, the combo bonus (never multiplied) and the bonuses, stage by stage. A base of 0
  // or less keeps every stage at the base and sets no flag.
  void ApplyShowRules(const ShowRules& rules);
  // Stages first to 11 become the value.
  void SetStagesFrom(int first, int32_t value);
  int32_t GetStage(int stage) const;

  // The element of a bonus list for a chain length or place: past the end the last one counts,
  // a negative index the first; an empty list gives 0.
  static int BonusAt(const std::vector<int>& list, int index);

  std::shared_ptr<OutfitScoringResult> outfitResult;
  std::array<int32_t, kStageCount> stageScores{};
  int levelName = 0;
  bool superModel = false;
  bool signatureOutfit = false;
  bool climax = false;
  int styleChainLength = -1;
  int modelChainCount = -1;
  int roomIndex = -1;
  int awardIndex = -1;
  int32_t awardThreshold = 0;
};
