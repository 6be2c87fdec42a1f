// The kinds of clothing, shared by kits, items, racks and the model display. Types 5 to 14 are
// accessories; ClothingTypeNames (NameTables.h) names each one.
#pragma once

enum ClothingType : int {
  CT_None = 0,
  CT_Shirt = 1,
  CT_Pants = 2,
  CT_Shoes = 3,
  CT_Suit = 4,
  CT_Accessory = 5,
  CT_Glasses = 6,
  CT_Necklace = 7,
  CT_Handpiece = 8,
  CT_Handbag = 9,
  CT_Stockings = 10,
  CT_HeadPiece = 11,
  CT_Hair = 12,
  CT_Earring = 13,
  CT_Hat = 14,
  CT_Count = 15
};

inline bool IsAccessoryType(int type) { return type >= CT_Accessory && type < CT_Count; }
