/*
 * Keeps garment-name lists by gender and category, and deals from them. A rack holds two of these.
 * Deal is called on the bag, with the master lists as its argument. It pops names from the bag's
 * back. When the bag runs dry, it copies the master list in, shuffles it and pulls repeats apart.
 */
#include "runway/racks/ClothingBag.h"

#include <utility>

#include "data/RandomShuffle.h"

int ClothingBag::CategoryOf(int clothingType) {
  // Types 5 to 14 fold into 5, so type 9 deals as 5. Any other value, 0 and 15 included, is its
  // own category.
  return clothingType >= kAccessoryCategory && clothingType <= 14 ? kAccessoryCategory : clothingType;
}

const ClothingBag::Names* ClothingBag::Find(const istring& gender, int category) const {
  const auto byGender = lists_.find(gender);
  if (byGender == lists_.end()) return nullptr;
  const auto byCategory = byGender->second.find(category);
  return byCategory == byGender->second.end() ? nullptr : &byCategory->second;
}

bool ClothingBag::IsEmpty(const istring& gender, int category) const {
  const Names* names = Find(gender, category);
  return names == nullptr || names->empty();
}

void ClothingBag::ShuffleAll() {
  for (auto& [gender, categories] : lists_) {
    for (auto& [category, names] : categories) RandomShuffle(names);
  }
}

std::wstring ClothingBag::Deal(const ClothingBag& master, const istring& gender, int category, bool closetRack) {
  Names& bag = At(gender, category);
  if (bag.empty()) {
    istring refillGender = gender;
    // The gender asked counts only for the other racks.
    if (closetRack) refillGender = master.IsEmpty(istring(L"female"), category) ? istring(L"male") : istring(L"female");
    const Names* names = master.Find(refillGender, category);
    if (names == nullptr || names->empty()) return {};
    bag = *names;
    RandomShuffle(bag);
    DeClump(bag);
  }
  // A refilled bag comes from a non-empty master list, so the back always exists here.
  std::wstring name = std::move(bag.back());
  bag.pop_back();
  return name;
}

void ClothingBag::DeClump(Names& names) {
  const size_t n = names.size();
  if (n < 2) return;
  for (size_t i = 0; i + 1 < n; ++i) {
    for (size_t l = i + 1; l < n; ++l) {
      // With n = 6: a name at index 1 equal to the one at index 0 is 1 apart, which is under 6 / 3
      // = 2. It swaps with index (0 + 3) % 6 = 3. Bags of two to five names give n / 3 of at most
      // 1, so nothing moves.
      if (names[l] == names[i] && l - i < n / 3) std::swap(names[l], names[(i + n / 2) % n]);
    }
  }
}
