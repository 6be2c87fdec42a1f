#include "scoring/rules/ItemScoringResult.h"

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"

std::wstring ItemScoringResult::GetCancelReason() const {
  if (!canceled) return {};
  const TResourceHandle<ClothingItemData> item{istring(itemName)};
  if (!item) return {};
  const auto& cancellations = item->attributes.GetCancellations();
  const auto found = cancellations.find(style);
  return found == cancellations.end() ? std::wstring() : found->second.GetText();
}
