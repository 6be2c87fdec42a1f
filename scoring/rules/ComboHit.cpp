/*
 * Reads matched attribute combos. It picks the single deciding hit, sums the bonuses, and looks up
 * a combo row's key and description texts in the shared combo table. Lookups load the table
 * through a resource handle on each call, and a missing table or row gives empty text plus a
 * one-time log entry.
 */
#include "scoring/rules/ComboHit.h"

#include <string>

#include "data/TResourceHandle.h"
#include "levels/styles/OutfitAttributeDataList.h"
#include "scoring/rules/ScoringLog.h"
#include "scoring/rules/ScoringNames.h"

namespace {

// A row the table does not hold reads as empty texts, said once per row.
const AttributeCombo* FindRow(const TResourceHandle<OutfitAttributeDataList>& combos, int rowIndex) {
  // A handle that failed to load counts as a missing row, so both lookups return empty text
  // instead of reading rows.
  if (!combos || rowIndex < 0 || static_cast<size_t>(rowIndex) >= combos->rows.size()) {
    scoring::LogOnce(L"Scoring: no combo row " + std::to_wstring(rowIndex) + L" in " +
                     scoring::kAllAttributeCombos + L"; its key and description are empty");
    return nullptr;
  }
  return &combos->rows[static_cast<size_t>(rowIndex)];
}

}  // namespace

const ComboHit* BestComboHit(const ComboHitSet& hits) {
  if (hits.empty()) return nullptr;
  // Bonuses sort in descending order, so the last hit holds the lowest bonus. Example: for bonuses
  // {50, 20, -30}, the -30 hit is returned; for {50, 20}, the 50 hit is returned.
  const ComboHit& last = *hits.rbegin();
  if (last.bonus < 0) return &last;
  return &*hits.begin();
}

int SumComboBonuses(const ComboHitSet& hits) {
  int sum = 0;
  for (const ComboHit& hit : hits) sum += hit.bonus;
  return sum;
}

std::wstring GetAttributeComboKey(int rowIndex) {
  // The table is fetched again on every call, not cached here.
  const TResourceHandle<OutfitAttributeDataList> combos(scoring::kAllAttributeCombos);
  const AttributeCombo* row = FindRow(combos, rowIndex);
  return row ? row->key : std::wstring();
}

std::wstring GetAttributeComboDescription(int rowIndex) {
  const TResourceHandle<OutfitAttributeDataList> combos(scoring::kAllAttributeCombos);
  const AttributeCombo* row = FindRow(combos, rowIndex);
  return row ? row->desc : std::wstring();
}
