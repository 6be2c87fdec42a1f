/*
 * Scores clothing items and outfits against a style. Each public scoring call builds one Tuning
 * from the registry and passes it to a private overload, so the style, granularity, type
 * multipliers and combo table are read once for all pieces and combos of that call. An item earns
 * the rounded weights of the style attributes it matches, then any attribute combos. An outfit
 * scores each piece through ScoreOutfitItem, which files the piece's result and merges its
 * attributes, then scores combos on the merged attributes. SingleComboMode and NewOutfitComboMode,
 * set once in the constructor, decide how combos count at each level.
 */
#include "scoring/rules/ScoringEngine.h"

#include <cmath>
#include <limits>
#include <vector>

#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/Outfit.h"
#include "levels/styles/OutfitAttributeDataList.h"
#include "levels/styles/StyleData.h"
#include "platform/win32/CrtRandom.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "scoring/rules/ScoringLog.h"
#include "scoring/rules/ScoringNames.h"

namespace {

// Gives fallback when the name holds no bool; it is used for both combo modes and the random-combo
// switch.
bool ReadBool(const wchar_t* name, bool fallback) {
  const TResourceHandle<bool> value{istring(name)};
  return value ? *value : fallback;
}

// A multiplier the rules need: 1 when the data lacks it.
float ReadMultiplier(const wchar_t* name) {
  const TResourceHandle<float> value{istring(name)};
  if (value) return *value;
  // 1 leaves the amount as it was, so a missing multiplier neither raises nor lowers a score.
  scoring::LogOnce(std::wstring(L"Scoring: no float named ") + name + L"; it counts 1");
  return 1.0f;
}

// Float to int by truncation, held inside int's range (data may hold absurd multipliers).
int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // Converting a float outside int's range is undefined, so the value is clamped first. 2147483520
  // is the largest float below 2^31, so 3e9 gives INT_MAX. -2^31 is exact and gives INT_MIN, and
  // NaN gives 0.
  if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

// The values one scoring call reads, bound once for all its pieces and combos.
struct ScoringEngine::Tuning {
  // randomCombos needs both developer mode and the switch. A missing style or combo table is only
  // logged here; the scoring code checks the handles itself.
  explicit Tuning(const istring& styleId)
      : styleId(styleId),
        style(styleId),
        scoringAttribute(L"Scoring " + styleId.GetText()),
        granularity(ReadScoringGranularity()),
        typeMultipliers(istring(scoring::kClothingTypeScoringMultiplierTable)),
        combos(istring(scoring::kAllAttributeCombos)),
        randomCombos(DeveloperMode() && ReadBool(scoring::kAlwaysAddRandomCombos, false)) {
    if (!style) scoring::LogOnce(L"Scoring: no style named " + styleId.GetText() + L"; it gives 0 points");
    if (!combos) scoring::LogOnce(std::wstring(L"Scoring: no AttributeCombos named ") + scoring::kAllAttributeCombos + L"; no combo counts");
  }

  float TypeMultiplier(int type) const {
    if (!typeMultipliers) return 1.0f;
    // A type outside the table counts 1 and is logged; a missing table counts 1 without a log
    // line.
    if (type >= 0 && static_cast<size_t>(type) < typeMultipliers->size()) return (*typeMultipliers)[static_cast<size_t>(type)];
    scoring::LogOnce(std::wstring(scoring::kClothingTypeScoringMultiplierTable) + L" has no entry for clothing type " +
                     std::to_wstring(type) + L"; it counts 1");
    return 1.0f;
  }

  int Round(int points, float m1, float m2) const { return RoundToGranularity(points, m1, m2, granularity); }

  istring styleId;
  TResourceHandle<StyleData> style;
  istring scoringAttribute;  // lets a style weight, or a combo require, being scored for it
  float granularity;
  TResourceHandle<std::vector<float>> typeMultipliers;
  TResourceHandle<OutfitAttributeDataList> combos;
  bool randomCombos;
};

ScoringEngine::ScoringEngine()
    : SingleComboMode(ReadBool(scoring::kSingleComboModeOption, true)),
      NewOutfitComboMode(ReadBool(scoring::kNewOutfitComboModeOption, true)) {}

ScoringEngine& GetScoringEngine() {
  static ScoringEngine* engine = new ScoringEngine();  // thread-safe first creation
  return *engine;
}

float ReadScoringGranularity() {
  const TResourceHandle<float> granularity{istring(scoring::kScoringGranularity)};
  if (granularity && *granularity > 0.0f) return *granularity;
  scoring::LogOnce(std::wstring(L"Scoring: ") + scoring::kScoringGranularity +
                   L" is not defined as a positive float; amounts round to 1");
  return 1.0f;
}

int RoundToGranularity(int points, float m1, float m2) {
  return RoundToGranularity(points, m1, m2, ReadScoringGranularity());
}

int RoundToGranularity(int points, float m1, float m2, float granularity) {
  // !(g > 0) also catches NaN, which a test of g <= 0 would let through.
  if (!(granularity > 0.0f)) granularity = 1.0f;
  const float m = points > 0 ? m1 * m2 : m1;
  // Adding 0.5 and flooring rounds half up. With granularity 25, 150 points at m1 1.5 and m2 2
  // give 150 × 3 / 25 + 0.5 = 18.5, floor 18, so 450. -100 points use m1 only: -150 / 25 + 0.5 =
  // -5.5, floor -6, so -150.
  const float x = static_cast<float>(static_cast<double>(points) * m / granularity + 0.5);
  return TruncateToInt(granularity * std::floor(x));
}

std::shared_ptr<ItemScoringResult> ScoringEngine::ScoreItem(const std::wstring& itemName, const istring& style,
                                                            float multiplier) {
  // The result is created for the name and style before scoring, so it is returned even when
  // nothing scores.
  auto result = std::make_shared<ItemScoringResult>(itemName, style);
  ScoreItemData(itemName, style, result.get(), multiplier);
  return result;
}

int ScoringEngine::ScoreItemData(const std::wstring& itemName, const istring& style, ItemScoringResult* result,
                                 float multiplier) {
  // Each public overload builds a fresh Tuning, so registry values changed between calls are
  // picked up by the next call.
  return ScoreItemData(Tuning(style), itemName, result, multiplier);
}

int ScoringEngine::ScoreClothingItem(const ClothingItemData& item, const istring& style, ItemScoringResult* result,
                                     float multiplier) {
  return ScoreClothingItem(Tuning(style), item, result, multiplier);
}

int ScoringEngine::ScoreAttributeCombos(float m1, const AttributeSet& attributes, ComboHitSet& selected,
                                        ComboHitSet& matched, const istring& style, float m2, bool clearSelected,
                                        bool outfitLevel) {
  return ScoreAttributeCombos(Tuning(style), m1, attributes, selected, matched, m2, clearSelected, outfitLevel);
}

std::shared_ptr<OutfitScoringResult> ScoringEngine::ScoreOutfit(const Outfit& outfit, const istring& style,
                                                                float multiplier) {
  auto result = std::make_shared<OutfitScoringResult>();
  ScoreOutfitImpl(outfit, style, *result, multiplier);
  return result;
}

int ScoringEngine::ScoreOutfitImpl(const Outfit& outfit, const istring& style, OutfitScoringResult& result,
                                   float multiplier) {
  return ScoreOutfitImpl(Tuning(style), outfit, result, multiplier);
}

int ScoringEngine::ScoreOutfitItem(const std::wstring& itemName, const istring& style, float multiplier,
                                   OutfitScoringResult& result) {
  return ScoreOutfitItem(Tuning(style), itemName, multiplier, result);
}

int ScoringEngine::ScoreItemData(const Tuning& tuning, const std::wstring& itemName, ItemScoringResult* result,
                                 float multiplier) {
  const TResourceHandle<ClothingItemData> item{istring(itemName)};
  if (!item) {
    // The result, when one is given, is left untouched.
    scoring::LogOnce(L"Scoring: no clothing item named " + itemName + L"; it gives 0 points");
    return 0;
  }
  return ScoreClothingItem(tuning, *item, result, multiplier);
}

int ScoringEngine::ScoreClothingItem(const Tuning& tuning, const ClothingItemData& item, ItemScoringResult* result,
                                     float multiplier) {
  // With no style the result is not touched at all, not even its canceled flag or score.
  if (!tuning.style) return 0;
  const StyleData& style = *tuning.style;
  const AttributeSet& itemAttributes = item.attributes.GetAttributes();
  // 1. The player's own designs may earn more, never lose more.
  if (itemAttributes.count(kPlayerClosetItem) != 0) multiplier *= ReadMultiplier(scoring::kPlayerClosetItemScoreMultiplier);
  // 2. A cancel entry for the style: nothing at all.
  const bool canceled = item.attributes.GetCancellations().count(tuning.styleId) != 0;
  // A canceled item still gets its result marked canceled with score 0, but no matched attributes
  // or combos are recorded for it.
  int score = 0;
  if (!canceled) {
    // 3. to 5. The style's attributes the item carries, then its compounds whose parts it all carries.
    AttributeSet scoringAttributes = itemAttributes;
    // The style's scoring attribute joins a copy of the item's set, so a style weight or combo can
    // list it like any attribute while the item's own attributes stay unchanged.
    scoringAttributes.insert(tuning.scoringAttribute);
    AttributeSet scratchMatched;
    // With no result a local set stands in, so the same code serves callers that want only the
    // number.
    AttributeSet& matched = result ? result->matchedAttributes : scratchMatched;
    for (const istring& attribute : style.attributes) {
      if (scoringAttributes.count(attribute) != 0) matched.insert(attribute);
    }
    for (const auto& [compound, parts] : style.compoundAttributes) {
      bool all = true;
      // A compound with no parts counts as matched, since all starts true.
      for (const istring& part : parts) all = all && scoringAttributes.count(part) != 0;
      if (all) matched.insert(compound);
    }
    // 6. and 7. Weighted points.
    const float typeMultiplier = tuning.TypeMultiplier(item.type);
    for (const istring& attribute : matched) {
      const auto weight = style.weights.find(attribute);
      // A matched attribute without a weight is recorded but earns nothing. Points are weight × 50
      // before rounding: weight 2 with type multiplier 1.2 and granularity 1 gives 100 × 1.2 =
      // 120.
      if (weight == style.weights.end()) continue;
      const int points = tuning.Round(weight->second * 50, typeMultiplier, multiplier);
      score += points;
      if (result) result->attributeScores[attribute] = points;
    }
    // 8. Combos: recorded always, counted only outside single-combo mode.
    ComboHitSet scratchSelected;
    ComboHitSet scratchMatchedCombos;
    // In single-combo mode the selected set is a local one that ScoreAttributeCombos clears, so
    // the item earns 0 from combos. matchedCombos still records every hit, which PickBestCombo
    // later reads.
    ComboHitSet& selected = result && !SingleComboMode ? result->selectedCombos : scratchSelected;
    ComboHitSet& matchedCombos = result ? result->matchedCombos : scratchMatchedCombos;
    score += ScoreAttributeCombos(tuning, typeMultiplier, scoringAttributes, selected, matchedCombos, multiplier,
                                  SingleComboMode, false);
  }
  // 9.
  if (result) {
    result->canceled = canceled;
    result->score = score;
  }
  return score;
}

int ScoringEngine::ScoreAttributeCombos(const Tuning& tuning, float m1, const AttributeSet& attributes,
                                        ComboHitSet& selected, ComboHitSet& matched, float m2, bool clearSelected,
                                        bool outfitLevel) {
  if (tuning.combos) {
    const OutfitAttributeDataList& combos = *tuning.combos;
    if (tuning.randomCombos) {
      // 1. The developer's test of the combo panels: any row, whatever it asks.
      if (!combos.rows.empty()) {
        // The row comes from crt_rand modulo the row count, ignoring the attributes and the style.
        const size_t row = static_cast<size_t>(crt_rand()) % combos.rows.size();
        matched.insert({static_cast<int>(row), tuning.Round(combos.rows[row].bonus, m1, m2)});
      }
    } else {
      // 2. Every key while the table is not indexed by style, else the style's own keys.
      const std::vector<istring>* keys = &combos.attributeIds;
      // A style absent from a non-empty index gets no keys, so no combo matches for it.
      if (!combos.combosByStyle.empty()) {
        const auto indexed = combos.combosByStyle.find(tuning.styleId);
        keys = indexed == combos.combosByStyle.end() ? nullptr : &indexed->second;
      }
      for (size_t k = 0; keys && k < keys->size(); ++k) {
        const auto entry = combos.entryByAttribute.find((*keys)[k]);
        if (entry == combos.entryByAttribute.end()) continue;
        const int rowIndex = entry->second.rowIndex;
        // Entries pointing outside the rows are skipped rather than read.
        if (rowIndex < 0 || static_cast<size_t>(rowIndex) >= combos.rows.size()) continue;
        const AttributeCombo& row = combos.rows[static_cast<size_t>(rowIndex)];
        if (!row.AppliesToStyle(tuning.styleId)) continue;
        // At outfit level, rows meant for items only are skipped; at item level, rows meant for
        // outfits only are skipped.
        if (outfitLevel ? row.itemsOnly : row.outfitsOnly) continue;
        bool all = true;
        for (const istring& component : entry->second.components) all = all && attributes.count(component) != 0;
        if (!all) continue;
        // The hit keeps its row index and its rounded bonus; m1 is the type multiplier for items
        // and 1 for outfits.
        matched.insert({rowIndex, tuning.Round(row.bonus, m1, m2)});
      }
    }
  }
  // 3. to 6.
  if (clearSelected) {
    // matched keeps its hits; only the counted set is emptied, and nothing is counted.
    selected.clear();
    return 0;
  }
  if (SingleComboMode) {
    // The best hit is added without clearing selected first, so any hits already there stay
    // counted.
    if (const ComboHit* best = BestComboHit(matched)) selected.insert(*best);
  } else if (&selected != &matched) {
    // The address check skips the copy when a caller passes one set as both arguments.
    selected = matched;
  }
  return SumComboBonuses(selected);
}

int ScoringEngine::ScoreOutfitItem(const Tuning& tuning, const std::wstring& itemName, float multiplier,
                                   OutfitScoringResult& result) {
  const TResourceHandle<ClothingItemData> item{istring(itemName)};
  if (!item) {
    scoring::LogOnce(L"Scoring: the outfit piece " + itemName + L" is no clothing item; it is not scored");
    return 0;
  }
  // Each piece gets its own result object, shared by the by-name and by-type maps. A piece named
  // twice keeps only its latest result by name but appears twice by type.
  auto itemResult = std::make_shared<ItemScoringResult>(itemName, tuning.styleId);
  const int score = ScoreClothingItem(tuning, *item, itemResult.get(), multiplier);
  result.itemResultsByName[itemName] = itemResult;
  result.itemResultsByType[item->type].push_back(itemResult);
  // This merge gives the outfit-level combos their attributes, so every piece must be scored
  // before the outfit combos.
  if (result.attributes) result.attributes->Merge(item->attributes);
  return score;
}

int ScoringEngine::ScoreOutfitImpl(const Tuning& tuning, const Outfit& outfit, OutfitScoringResult& result,
                                   float multiplier) {
  // These four are set before the style check, so even a call with an undefined style leaves them
  // describing this outfit and style.
  result.attributes = std::make_shared<ClothingAttributesHolder>();
  result.style = tuning.styleId;
  result.outfit.CopyFrom(outfit);
  result.scoreMultiplier = 1;
  if (!tuning.style) return 0;
  const bool hasTop = !outfit.GetTop().empty();
  const bool hasBottom = !outfit.GetBottom().empty();
  const bool hasShoes = !outfit.GetShoes().empty();
  const bool hasOnePiece = !outfit.GetOnePiece().empty();
  // 1. A missing piece lowers every positive amount of the outfit.
  const bool missing = !hasShoes || hasTop != hasBottom || (!hasTop && !hasBottom && !hasOnePiece);
  // The penalty joins the positive-only multiplier, so it lowers positive amounts and leaves
  // negative ones as they are.
  if (missing) multiplier *= ReadMultiplier(scoring::kModelMissingPieceMultiplier);
  // 2. and 3. The pieces, their attributes merged in the same order.
  int itemScore = 0;
  if (hasOnePiece) {
    itemScore += ScoreOutfitItem(tuning, outfit.GetOnePiece(), multiplier, result);
  } else {
    if (hasTop) itemScore += ScoreOutfitItem(tuning, outfit.GetTop(), multiplier, result);
    if (hasBottom) itemScore += ScoreOutfitItem(tuning, outfit.GetBottom(), multiplier, result);
  }
  if (hasShoes) itemScore += ScoreOutfitItem(tuning, outfit.GetShoes(), multiplier, result);
  for (const std::wstring& accessory : outfit.GetAccessories()) {
    // Accessories are scored like pieces; a name that is no clothing item adds 0.
    itemScore += ScoreOutfitItem(tuning, accessory, multiplier, result);
  }
  // 4. Combos of the whole outfit, possibly completed by different pieces.
  int comboScore = ScoreAttributeCombos(tuning, 1.0f, result.attributes->GetAttributes(), result.selectedCombos,
                                        result.matchedCombos, multiplier, NewOutfitComboMode, true);
  // 5. A combo a piece counted is not counted again, while pieces count combos at all.
  if (!SingleComboMode) comboScore -= RemoveHitsCountedByPieces(result);
  // 6.
  if (NewOutfitComboMode) comboScore = PickBestCombo(result);
  // 7.
  result.itemScore = itemScore;
  // Always 1: the caller's multiplier has already gone into each amount.
  result.scoreMultiplier = 1;
  // comboScore uses m1 1 at outfit level. Outside single-combo mode it drops hits that pieces
  // already counted; in single-combo mode pieces count none, so nothing is removed. With
  // NewOutfitComboMode the counted set was cleared and PickBestCombo's single hit replaces the
  // score. For example, an outfit hit of 30 and a piece hit of -40 yield -40, the larger absolute
  // value.
  result.totalScore = result.baseScore = itemScore + comboScore;
  return result.totalScore;
}

int ScoringEngine::RemoveHitsCountedByPieces(OutfitScoringResult& result) {
  int removed = 0;
  for (const auto& [type, items] : result.itemResultsByType) {
    for (const auto& item : items) {
      for (const ComboHit& hit : item->selectedCombos) {
        // Outfit hits equal to the piece's hit under the set's ordering are removed together, and
        // their bonuses are summed into the returned amount.
        const auto [first, last] = result.selectedCombos.equal_range(hit);
        for (auto it = first; it != last; ++it) removed += it->bonus;
        result.selectedCombos.erase(first, last);
      }
    }
  }
  return removed;
}

int PickBestCombo(OutfitScoringResult& result) {
  const ComboHit* best = BestComboHit(result.matchedCombos);
  for (const auto& [type, items] : result.itemResultsByType) {
    for (const auto& item : items) {
      const ComboHit* candidate = BestComboHit(item->matchedCombos);
      // Strict < keeps the earlier hit when absolute bonuses are equal; map iteration visits lower
      // clothing types first.
      if (candidate && (!best || std::abs(best->bonus) < std::abs(candidate->bonus))) best = candidate;
    }
  }
  if (!best) return 0;
  // Copied before the insert, since best may point into the outfit's or any piece's matched set.
  const ComboHit chosen = *best;
  result.selectedCombos.insert(chosen);
  return chosen.bonus;
}
