/*
 * Fills the name tables, each indexed by the value it names.
 */
#include "data/NameTables.h"

const wchar_t* const PowerUpNames[kPowerUpCount] = {
    L"Dazzle",      L"ShuffleAll", L"ShuffleTops", L"ShuffleBottoms", L"ShuffleShoes", L"GetMatching",
    L"SwapStyle",   L"SuperModel", L"Highlight",   L"RackScroll",     L"StyleSense",   L"MoreTime"};

// Index 0 is CT_None ("unknown"), and index 14 is CT_Hat ("hat").
const wchar_t* const ClothingTypeNames[kClothingTypeCount] = {
    L"unknown",   L"tops",      L"bottoms",   L"shoes", L"suit",    L"acc",     L"glasses", L"necklace",
    L"handpiece", L"handbag",   L"stockings", L"headpiece", L"hair", L"earring", L"hat"};

const wchar_t* const RackCategoryNames[kRackCategoryCount] = {L"Main", L"Accessory", L"Suit", L"Closet"};
