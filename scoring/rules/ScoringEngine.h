// The judge of the game: rates one clothing item or a whole outfit against a style by the
// style's weighted attributes, per-type and closet multipliers, cancel entries, attribute combos
// and a missing-piece penalty, every amount rounded to "ScoringGranularity". Tuning values are
// read from the registry on each call; the two combo modes once, when the engine is created.
// Keeps no state between calls, so any thread may score.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "data/istring.h"
#include "scoring/rules/ComboHit.h"
#include "scoring/rules/ItemScoringResult.h"
#include "scoring/rules/OutfitScoringResult.h"

class Outfit;
struct ClothingItemData;

class ScoringEngine {
 public:
  using AttributeSet = std::set<istring, IStringLessOp>;

  // Reads "SCORING_OPTION_SingleComboMode" and "SCORING_OPTION_NewOutfitComboMode" (true when
  // not defined).
  ScoringEngine();

  // An item or style that is not defined scores 0 with an empty result (logged once per name).
  std::shared_ptr<ItemScoringResult> ScoreItem(const std::wstring& itemName, const istring& style, float multiplier);
  int ScoreItemData(const std::wstring& itemName, const istring& style, ItemScoringResult* result, float multiplier);
  int ScoreClothingItem(const ClothingItemData& item, const istring& style, ItemScoringResult* result,
                        float multiplier);
  // Adds every combo the attributes match to matched and the counted ones to selected; returns
  // the counted bonus. m1 applies to every amount, m2 to positive ones only.
  int ScoreAttributeCombos(float m1, const AttributeSet& attributes, ComboHitSet& selected, ComboHitSet& matched,
                           const istring& style, float m2, bool clearSelected, bool outfitLevel);

  std::shared_ptr<OutfitScoringResult> ScoreOutfit(const Outfit& outfit, const istring& style, float multiplier);
  int ScoreOutfitImpl(const Outfit& outfit, const istring& style, OutfitScoringResult& result, float multiplier);
  // Scores the piece and files its result in the outfit's maps; a name that is no clothing item
  // is skipped (the dressed model lists kits among its accessories) and earns 0.
  int ScoreOutfitItem(const std::wstring& itemName, const istring& style, float multiplier,
                      OutfitScoringResult& result);

  bool SingleComboMode = true;     // an item earns no combo bonus; one combo counts per set
  bool NewOutfitComboMode = true;  // an outfit counts only its one strongest combo of all

 private:
  struct Tuning;

  int ScoreItemData(const Tuning& tuning, const std::wstring& itemName, ItemScoringResult* result, float multiplier);
  int ScoreClothingItem(const Tuning& tuning, const ClothingItemData& item, ItemScoringResult* result,
                        float multiplier);
  int ScoreAttributeCombos(const Tuning& tuning, float m1, const AttributeSet& attributes, ComboHitSet& selected,
                           ComboHitSet& matched, float m2, bool clearSelected, bool outfitLevel);
  int ScoreOutfitImpl(const Tuning& tuning, const Outfit& outfit, OutfitScoringResult& result, float multiplier);
  int ScoreOutfitItem(const Tuning& tuning, const std::wstring& itemName, float multiplier,
                      OutfitScoringResult& result);
  // Outfit-level hits equal to a hit a piece already counted leave the outfit's set.
  static int RemoveHitsCountedByPieces(OutfitScoringResult& result);
};

// The one engine, created on the first call from whichever thread; never freed.
ScoringEngine& GetScoringEngine();

// Points times the multipliers (the second only for positive points, so penalties are never
// amplified by it), rounded half up to a multiple of "ScoringGranularity" (1 when that is not a
// positive number).
int RoundToGranularity(int points, float m1, float m2);
int RoundToGranularity(int points, float m1, float m2, float granularity);
// The granularity the rounding uses: "ScoringGranularity", or 1 (logged once) when it is not
// defined or not positive.
float ReadScoringGranularity();

// Of the outfit's best hit and each piece's best hit, the one with the largest absolute bonus
// (earlier wins a tie: outfit first, then lower clothing types, then earlier pieces) joins the
// outfit's selected combos; returns its bonus, 0 when there is none.
int PickBestCombo(OutfitScoringResult& result);
