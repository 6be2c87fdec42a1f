// What a whole outfit earned against one style: every scored piece's result, the outfit's combo
// hits, and the totals. Filled once by the ScoringEngine; the scoring show may rescale the
// totals afterwards (scoreMultiplier, itemScore, totalScore) but never the combo part.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ClothingAttributesHolder.h"
#include "data/catalog/Outfit.h"
#include "data/istring.h"
#include "scoring/rules/ComboHit.h"
#include "scoring/rules/ItemScoringResult.h"

struct OutfitScoringResult {
  using ItemResult = std::shared_ptr<ItemScoringResult>;

  istring style;
  Outfit outfit;  // Top, Bottom, Shoes and OnePiece of the scored outfit; no accessories
  std::map<std::wstring, ItemResult> itemResultsByName;
  std::map<int, std::vector<ItemResult>> itemResultsByType;  // by ClothingType, in scoring order
  int scoreMultiplier = 1;
  int baseScore = 0;   // itemScore + combo score as scored; never rescaled
  int itemScore = 0;   // sum of the pieces' scores
  int totalScore = 0;  // baseScore after scoring
  std::shared_ptr<ClothingAttributesHolder> attributes;  // every scored piece's attributes merged
  ComboHitSet selectedCombos;                            // the combos that make the combo score
  ComboHitSet matchedCombos;                             // every outfit-level combo matched
};
