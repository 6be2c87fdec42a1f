/*
 * Places style-card content: fixed slot coordinates, each sample item's first slot, and attributes
 * sorted heaviest first without the base one.
 */
#include "game/menus/StyleCardLayout.h"

#include <algorithm>

#include "levels/styles/StyleRegistry.h"

zs::Point StyleCardLayout::SlotPosition(int slot) {
  if (slot < 0 || slot >= kSlots) return zs::Point(0, 0);
  // Even slots go on the top row and odd ones on the bottom, with columns 100 apart; slot 5 gives
  // (55 + 2 * 100, 132) = (255, 132).
  return zs::Point(55 + (slot / 2) * 100, slot % 2 == 0 ? 28 : 132);
}

std::vector<int> StyleCardLayout::LayOutSlots(const std::vector<int>& clothingTypes) {
  std::vector<int> slots;
  int used = 0;
  for (int type : clothingTypes) {
    // The check comes before the push, so types {4, 4, 4, 4, 1} give slots 0, 2, 4 and 6, and the
    // fifth item is dropped because used has reached 8.
    if (used >= kSlots) break;
    slots.push_back(used);
    used += SlotsOf(type);
  }
  return slots;
}

std::vector<istring> StyleCardLayout::OrderAttributes(const std::vector<std::pair<istring, int>>& weighted,
                                                      const std::wstring& base) {
  std::vector<std::pair<istring, int>> kept;
  for (const auto& entry : weighted) {
    if (!IStringEqualsNoCase(entry.first, base.c_str())) kept.push_back(entry);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<istring> ordered;
  for (const auto& entry : kept) ordered.push_back(entry.first);
  return ordered;
}
