/*
 * Looks up why a canceled item scored nothing. It reads the clothing item's cancellation map,
 * keyed by the result's style, and returns that entry's text.
 */
#include "scoring/rules/ItemScoringResult.h"

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "scoring/rules/ScoringLog.h"

std::wstring ItemScoringResult::GetCancelReason() const {
  // Items that are not canceled never touch the item data.
  if (!canceled) return {};
  const TResourceHandle<ClothingItemData> item{istring(itemName)};
  if (!item) {
    scoring::LogOnce(L"Scoring: no clothing item named " + itemName + L"; it has no cancel reason");
    return {};
  }
  const auto& cancellations = item->attributes.GetCancellations();
  // The map key is the style this result was scored against.
  const auto found = cancellations.find(style);
  if (found == cancellations.end()) {
    scoring::LogOnce(L"Scoring: " + itemName + L" has no cancel reason for " + style.GetText());
    return {};
  }
  return found->second.GetText();
}
