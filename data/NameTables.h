// The constant name tables that data files and code share, indexed by the value they name:
// power-ups, clothing types and rack categories. Names compare exactly, letter case included.
#pragma once

constexpr int kPowerUpCount = 12;
constexpr int kClothingTypeCount = 15;
constexpr int kRackCategoryCount = 4;

// "Dazzle", "ShuffleAll", ... "MoreTime", by power-up id.
extern const wchar_t* const PowerUpNames[kPowerUpCount];
// "unknown", "tops", "bottoms", ... "hat", by ClothingType.
extern const wchar_t* const ClothingTypeNames[kClothingTypeCount];
// "Main", "Accessory", "Suit", "Closet", by rack category.
extern const wchar_t* const RackCategoryNames[kRackCategoryCount];
