#include "scoring/rules/ComboHit.h"

#include "data/TResourceHandle.h"
#include "levels/OutfitAttributeDataList.h"
#include "scoring/rules/ScoringNames.h"

namespace {

const AttributeCombo* FindRow(const TResourceHandle<OutfitAttributeDataList>& combos, int rowIndex) {
  if (!combos || rowIndex < 0 || static_cast<size_t>(rowIndex) >= combos->rows.size()) return nullptr;
  return &combos->rows[static_cast<size_t>(rowIndex)];
}

}  // namespace

const ComboHit* BestComboHit(const ComboHitSet& hits) {
  if (hits.empty()) return nullptr;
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
  const TResourceHandle<OutfitAttributeDataList> combos(scoring::kAllAttributeCombos);
  const AttributeCombo* row = FindRow(combos, rowIndex);
  return row ? row->key : std::wstring();
}

std::wstring GetAttributeComboDescription(int rowIndex) {
  const TResourceHandle<OutfitAttributeDataList> combos(scoring::kAllAttributeCombos);
  const AttributeCombo* row = FindRow(combos, rowIndex);
  return row ? row->desc : std::wstring();
}
