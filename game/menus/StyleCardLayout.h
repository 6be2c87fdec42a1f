// Where a style card puts what: the sample pictures in eight slots (a suit takes two), and the
// style's attributes in order of weight.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/istring.h"
#include "shell/geometry/Point.h"

class StyleCardLayout {
 public:
  static constexpr int kSlots = 8;
  static constexpr int kSuitType = 4;

  // Slots a garment of the clothing type takes: a suit two, anything else one.
  static int SlotsOf(int clothingType) { return clothingType == kSuitType ? 2 : 1; }
  // The pictures' places on the card panel, eight slots in four columns of two.
  static zs::Point SlotPosition(int slot);
  // The first slot of each sample item, in order, for as many items as the slots take.
  static std::vector<int> LayOutSlots(const std::vector<int>& clothingTypes);
  // The attributes by weight, heaviest first, keeping their order among equal weights; the one
  // named like the style without its gender word (letter case ignored) is left out.
  static std::vector<istring> OrderAttributes(const std::vector<std::pair<istring, int>>& weighted,
                                              const std::wstring& base);
};
