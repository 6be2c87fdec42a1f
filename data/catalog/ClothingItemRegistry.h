// The names of the catalogue's clothing items: all of them, by clothing type and by gender and
// type (accessories from the data files also under 5), random draws without repeats per gender
// and type, and the items made at run time for players' designs.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "data/istring.h"

class ClothingItemRegistry {
 public:
  using NameSet = std::set<istring, IStringLessOp>;

  // Empties every table and every bag, so a reload lists only what it loads.
  void Clear();
  // An item of the data files: accessories are listed under 5 as well.
  void AddFromData(const istring& name, const istring& gender, int type);
  // An item made at run time: listed under its own type only. A scratch item (a design being
  // edited, not yet the player's) is listed but never drawn.
  void AddMade(const istring& name, const istring& gender, int type, bool drawn = true);

  // The next name of the gender and type's shuffled bag, refilled when empty; names holding
  // "_below_" (exact case), items made from players' closets and scratch items are never drawn.
  // Empty when there is nothing to draw.
  std::wstring NextRandomItemName(const istring& gender, int type);

  bool Contains(const istring& name);
  // Copies taken under the lock: the catalogue loads (and reloads) on another thread while the
  // game reads.
  NameSet GetNames() const;
  std::map<int, NameSet> GetNamesByType() const;
  std::map<istring, std::map<int, NameSet>, IStringLessOp> GetNamesByGenderAndType() const;
  // The names of one type, or of one gender and type (an empty set when there are none).
  NameSet NamesOf(int type) const;
  NameSet NamesOf(const istring& gender, int type) const;

 private:
  void Add(const istring& name, const istring& gender, int type, bool accessoriesUnderFive);
  std::vector<istring> FillBag(const istring& gender, int type);

  mutable std::mutex lock_;  // additions and draws from loader threads against the game's
  std::map<istring, std::map<int, std::vector<istring>>, IStringLessOp> randomBags;
  NameSet names;
  std::map<int, NameSet> namesByType;
  std::map<istring, std::map<int, NameSet>, IStringLessOp> namesByGenderAndType;
  // Scratch names, never drawn; kept across loads so that such a name never becomes drawable.
  NameSet undrawn_;
};

// Created empty on first use, never destroyed.
ClothingItemRegistry& GetClothingItemRegistry();

std::wstring GetRandomClothingItemName(const istring& gender, int type);
bool IsClothingItemName(const std::wstring& name);
// 0 for a name that is no defined item.
int GetClothingItemType(const std::wstring& name);
// The item's gender; "female" for a name that is no defined item.
istring GetClothingItemGender(const std::wstring& name);
// False for a name that is no defined item.
bool IsAccessoryItem(const std::wstring& name);

// Builds, defines (replacing an earlier definition of the name) and lists an item of the kit in
// the pattern at the index (-1 or outside the kit's list: none) and the colours, named by
// MakeUniqueItemName; extra attribute ids are added when not empty. The listing uses the type
// and gender given; the item's own gender is its kit's. Returns the name, or the empty text
// (defining nothing) when the kit is not defined.
std::wstring CreateClothingItem(int type, const istring& gender, const std::wstring& kit, const std::wstring& baseColor,
                                const std::wstring& accentColor, const std::wstring& patternColor, int patternIndex,
                                const std::wstring& prefix, const std::wstring& extra1, const std::wstring& extra2);

// The same item defined under a name of the caller's (replacing what the name held), so that a
// caller who remakes one garment over and over keeps one definition instead of adding one per
// look. Such a scratch item is listed but never drawn at random. The empty text when the name
// is empty or the kit is not defined.
std::wstring DefineClothingItemAs(const std::wstring& name, int type, const istring& gender, const std::wstring& kit,
                                  const std::wstring& baseColor, const std::wstring& accentColor,
                                  const std::wstring& patternColor, int patternIndex);

struct ClothingItemData;
// prefix + kit + "+" + gender [+ "+" + pattern index + "+" + pattern colour] + "+" + base
// colour + "+" + accent colour.
std::wstring MakeUniqueItemName(const ClothingItemData& item, const std::wstring& prefix);
