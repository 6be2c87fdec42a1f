// The signature outfits of a runway level: item names by ClothingType (slots 1 top, 2 bottom,
// 3 shoes, 4 suit; every other slot empty), with a gender each. Names are taken as written.
#pragma once

#include <string>
#include <vector>

#include "data/istring.h"

namespace zs {
class XmlData;
}

// Always kClothingTypeCount slots; an empty text is an empty slot.
using SpecialOutfit = std::vector<std::wstring>;

// Appends one outfit and its lower-cased gender (the empty id when not given) per "outfit"
// child; "NULL" or a missing attribute leaves the slot empty.
void ReadSpecialOutfits(zs::XmlData& element, std::vector<SpecialOutfit>& outfits, std::vector<istring>& genders);
