// Garment names per gender and category, in the two forms a rack keeps: its master lists (each
// name once per unit of its frequency) and the bags of names still to be handed out, taken from
// the back and refilled from the master lists when they run out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/istring.h"

class ClothingBag {
 public:
  using Names = std::vector<std::wstring>;
  // Categories 1 to 4 are the clothing types; every accessory type deals as this one.
  static constexpr int kAccessoryCategory = 5;
  // The category a clothing type deals in.
  static int CategoryOf(int clothingType);

  void Clear() { lists_.clear(); }
  // The list of the gender and category, created empty when missing.
  Names& At(const istring& gender, int category) { return lists_[gender][category]; }
  // Null when the gender and category have no list.
  const Names* Find(const istring& gender, int category) const;
  bool IsEmpty(const istring& gender, int category) const;
  // Every list in a uniform random order.
  void ShuffleAll();

  // The next name of the gender and category: the bag's last name, removed; when that bag is
  // empty it is first refilled from the master list (shuffled, then de-clumped). A closet rack
  // refills from the female master list when it has names, else from the male one, whatever the
  // gender asked, so a closet style hangs in a level of the other gender. Empty when nothing is
  // left to deal.
  std::wstring Deal(const ClothingBag& master, const istring& gender, int category, bool closetRack);

  // Pulls repeated names apart in a refilled bag: for each name, a later equal name closer than a
  // third of the bag swaps with the name half a bag further on (wrapping around).
  static void DeClump(Names& names);

 private:
  std::map<istring, std::map<int, Names>, IStringLessOp> lists_;
};
