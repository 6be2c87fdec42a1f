/*
 * Keeps the name lists of every clothing item, both loaded from data and made at run time, and
 * deals random item names per gender and type. It also builds and defines made items. Registry
 * methods take lock_ themselves, except FillBag, which runs only inside NextRandomItemName's lock.
 * Made items go through BuildMadeItem, get their name and Complete(), then DefineMadeItem defines
 * the resource before listing the name. Scratch names sit in undrawn_, which Clear leaves
 * untouched. FillBag filters them out each time a bag is refilled.
 */
#include "data/catalog/ClothingItemRegistry.h"

#include <algorithm>
#include <memory>

#include "data/ClothingType.h"
#include "data/RandomShuffle.h"
#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingKit.h"
#include "shell/system/TextConvert.h"

namespace {

// Returned by value when a lookup finds nothing, so callers get an empty copy rather than a
// reference into the tables.
const ClothingItemRegistry::NameSet kNoNames;

// Random models and racks wear catalogue garments only: never a player's closet design.
bool IsClosetItem(const istring& name) {
  // A name with no ClothingItemData definition reads as not a closet item.
  const TResourceHandle<ClothingItemData> item{name};
  return item && item->attributes.GetAttributes().count(kPlayerClosetItem) != 0;
}

}  // namespace

ClothingItemRegistry& GetClothingItemRegistry() {
  static ClothingItemRegistry* registry = new ClothingItemRegistry();
  return *registry;
}

void ClothingItemRegistry::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  randomBags.clear();
  names.clear();
  namesByType.clear();
  namesByGenderAndType.clear();
}

// Caller must not hold lock_: std::mutex is not recursive. The name set ignores duplicates, so
// re-adding a name changes nothing. With the flag, an accessory subtype is also listed under
// CT_Accessory in both tables. For example, ("g", "female", CT_Glasses) lands under CT_Glasses and
// CT_Accessory.
void ClothingItemRegistry::Add(const istring& name, const istring& gender, int type, bool accessoriesUnderFive) {
  std::lock_guard<std::mutex> guard(lock_);
  names.insert(name);
  namesByType[type].insert(name);
  namesByGenderAndType[gender][type].insert(name);
  if (accessoriesUnderFive && IsAccessoryType(type)) {
    namesByType[CT_Accessory].insert(name);
    namesByGenderAndType[gender][CT_Accessory].insert(name);
  }
}

void ClothingItemRegistry::AddFromData(const istring& name, const istring& gender, int type) {
  Add(name, gender, type, true);
}

// The guard's scope closes before Add takes lock_ again; nesting the two locks would deadlock on
// the non-recursive mutex.
void ClothingItemRegistry::AddMade(const istring& name, const istring& gender, int type, bool drawn) {
  if (!drawn) {
    std::lock_guard<std::mutex> guard(lock_);
    undrawn_.insert(name);
  }
  Add(name, gender, type, false);
}

// Precondition: lock_ is held. Uses find rather than operator[] so that a draw never creates empty
// gender or type entries in the listing tables.
std::vector<istring> ClothingItemRegistry::FillBag(const istring& gender, int type) {
  std::vector<istring> bag;
  const auto byGender = namesByGenderAndType.find(gender);
  if (byGender == namesByGenderAndType.end()) return bag;
  const auto source = byGender->second.find(type);
  if (source == byGender->second.end()) return bag;
  bag.assign(source->second.begin(), source->second.end());
  // The shuffle comes first; remove_if keeps the order of what remains, so the bag stays shuffled.
  // For example, {a, b_below_x, d} may shuffle to [d, b_below_x, a], filter to [d, a], and deal a,
  // then d.
  RandomShuffle(bag);
  bag.erase(std::remove_if(bag.begin(), bag.end(),
                           [this](const istring& name) {
                             // find is case-sensitive, so "_BELOW_" stays drawable.
                             return name.GetText().find(L"_below_") != std::wstring::npos ||
                                    undrawn_.count(name) != 0 || IsClosetItem(name);
                           }),
            bag.end());
  return bag;
}

std::wstring ClothingItemRegistry::NextRandomItemName(const istring& gender, int type) {
  std::lock_guard<std::mutex> guard(lock_);
  // operator[] creates an empty bag on first use. Names added later reach a bag only at its next
  // refill, since a non-empty bag is not rebuilt.
  std::vector<istring>& bag = randomBags[gender][type];
  if (bag.empty()) bag = FillBag(gender, type);
  // Nothing drawable: the bag stays empty and refilling is tried again on every call.
  if (bag.empty()) return {};
  // Drawing from the back empties the bag before any name repeats.
  const istring drawn = bag.back();
  bag.pop_back();
  return drawn.GetText();
}

bool ClothingItemRegistry::Contains(const istring& name) {
  std::lock_guard<std::mutex> guard(lock_);
  return names.count(name) != 0;
}

ClothingItemRegistry::NameSet ClothingItemRegistry::GetNames() const {
  std::lock_guard<std::mutex> guard(lock_);
  return names;
}

std::map<int, ClothingItemRegistry::NameSet> ClothingItemRegistry::GetNamesByType() const {
  std::lock_guard<std::mutex> guard(lock_);
  return namesByType;
}

std::map<istring, std::map<int, ClothingItemRegistry::NameSet>, IStringLessOp>
ClothingItemRegistry::GetNamesByGenderAndType() const {
  std::lock_guard<std::mutex> guard(lock_);
  return namesByGenderAndType;
}

ClothingItemRegistry::NameSet ClothingItemRegistry::NamesOf(int type) const {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = namesByType.find(type);
  // A copy of the set, taken while the lock is held.
  return found == namesByType.end() ? kNoNames : found->second;
}

ClothingItemRegistry::NameSet ClothingItemRegistry::NamesOf(const istring& gender, int type) const {
  std::lock_guard<std::mutex> guard(lock_);
  const auto byGender = namesByGenderAndType.find(gender);
  if (byGender == namesByGenderAndType.end()) return kNoNames;
  const auto found = byGender->second.find(type);
  return found == byGender->second.end() ? kNoNames : found->second;
}

std::wstring GetRandomClothingItemName(const istring& gender, int type) {
  return GetClothingItemRegistry().NextRandomItemName(gender, type);
}

bool IsClothingItemName(const std::wstring& name) { return GetClothingItemRegistry().Contains(istring(name)); }

int GetClothingItemType(const std::wstring& name) {
  // CT_None when the name has no ClothingItemData definition.
  const TResourceHandle<ClothingItemData> item{istring(name)};
  return item ? item->type : CT_None;
}

istring GetClothingItemGender(const std::wstring& name) {
  const TResourceHandle<ClothingItemData> item{istring(name)};
  return item ? item->gender : kGenderFemale;
}

bool IsAccessoryItem(const std::wstring& name) { return IsAccessoryType(GetClothingItemType(name)); }

std::wstring MakeUniqueItemName(const ClothingItemData& item, const std::wstring& prefix) {
  // Example: prefix "p_", kit "Tee", gender "female", pattern 2 in "red", base "blue", accent
  // "white" give "p_Tee+female+2+red+blue+white". With pattern index -1 the result is
  // "p_Tee+female+blue+white".
  std::wstring name = prefix + item.kit.GetText() + L"+" + item.gender.GetText();
  if (item.patternIndex != -1) name += L"+" + zs::IntToText(item.patternIndex) + L"+" + item.patternColor.GetText();
  return name + L"+" + item.baseColor.GetText() + L"+" + item.accentColor.GetText();
}

namespace {

// An item of the kit in the pattern at the index and the colours, not yet named; null when the
// kit is not defined.
std::shared_ptr<ClothingItemData> BuildMadeItem(int type, const istring& gender, const std::wstring& kit,
                                                const std::wstring& baseColor, const std::wstring& accentColor,
                                                const std::wstring& patternColor, int patternIndex) {
  auto item = std::make_shared<ClothingItemData>();
  item->type = type;
  item->gender = gender;
  item->kit = istring(kit);
  item->baseColor = istring(baseColor);
  item->accentColor = istring(accentColor);
  item->patternColor = istring(patternColor);
  const TResourceHandle<ClothingKit> kitData{item->kit};
  if (!kitData) return nullptr;
  // An index outside the list gives the empty name. FindPattern then yields -1 unless some pattern
  // is itself named empty.
  item->pattern = istring(kitData->GetPatternName(patternIndex));
  // Stored as the first match of the name. With patterns [stripe, dots, stripe], index 2 becomes
  // 0.
  item->patternIndex = kitData->FindPattern(item->pattern.GetText());
  return item;
}

std::wstring DefineMadeItem(std::shared_ptr<ClothingItemData> item, const istring& gender, int type, bool drawn) {
  // Copied before item is moved into the resource; reading item->name after the move would go
  // through a null pointer.
  const istring name = item->name;
  // Defined before it is listed, so a name reached through the lists resolves to its data.
  GetResourceRegistry().DefineResource(name, std::make_shared<ZuvoResource>(std::move(item)));
  GetClothingItemRegistry().AddMade(name, gender, type, drawn);
  return name.GetText();
}

}  // namespace

std::wstring CreateClothingItem(int type, const istring& gender, const std::wstring& kit, const std::wstring& baseColor,
                                const std::wstring& accentColor, const std::wstring& patternColor, int patternIndex,
                                const std::wstring& prefix, const std::wstring& extra1, const std::wstring& extra2) {
  std::shared_ptr<ClothingItemData> item =
      BuildMadeItem(type, gender, kit, baseColor, accentColor, patternColor, patternIndex);
  if (!item) return {};
  // Named before Complete(), from the fields BuildMadeItem set, including the gender passed in.
  item->name = istring(MakeUniqueItemName(*item, prefix));
  item->Complete();
  // Attributes added after Complete(), only for non-empty ids.
  if (!extra1.empty()) item->attributes.AddAttribute(istring(extra1));
  if (!extra2.empty()) item->attributes.AddAttribute(istring(extra2));
  return DefineMadeItem(std::move(item), gender, type, true);
}

std::wstring DefineClothingItemAs(const std::wstring& name, int type, const istring& gender, const std::wstring& kit,
                                  const std::wstring& baseColor, const std::wstring& accentColor,
                                  const std::wstring& patternColor, int patternIndex) {
  // Checked before building, so an empty name defines nothing.
  if (name.empty()) return {};
  std::shared_ptr<ClothingItemData> item =
      BuildMadeItem(type, gender, kit, baseColor, accentColor, patternColor, patternIndex);
  if (!item) return {};
  item->name = istring(name);
  item->Complete();
  // A design being edited is no garment of the catalogue: never dealt to a rack or a model.
  return DefineMadeItem(std::move(item), gender, type, false);
}
