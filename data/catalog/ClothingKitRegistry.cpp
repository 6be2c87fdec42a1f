/*
 * Lists kit names by clothing type under a lock. It answers type and gender lookups from the kits'
 * definitions rather than the lists, and warns about accessory kits that lack an offset value.
 */
#include "data/catalog/ClothingKitRegistry.h"

#include "data/ClothingType.h"
#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingKit.h"
#include "shell/system/DebugStream.h"

ClothingKitRegistry& GetClothingKitRegistry() {
  static ClothingKitRegistry* registry = new ClothingKitRegistry();
  return *registry;
}

void ClothingKitRegistry::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  names.clear();
  namesByType.clear();
}

void ClothingKitRegistry::Add(const istring& name, int type) {
  std::lock_guard<std::mutex> guard(lock_);
  names.insert(name);
  namesByType[type].insert(name);
}

bool ClothingKitRegistry::Contains(const istring& name) {
  std::lock_guard<std::mutex> guard(lock_);
  return names.count(name) != 0;
}

ClothingKitRegistry::NameSet ClothingKitRegistry::GetNames() const {
  std::lock_guard<std::mutex> guard(lock_);
  return names;
}

std::map<int, ClothingKitRegistry::NameSet> ClothingKitRegistry::GetNamesByType() const {
  std::lock_guard<std::mutex> guard(lock_);
  return namesByType;
}

bool IsClothingKitName(const std::wstring& name) { return GetClothingKitRegistry().Contains(istring(name)); }

int GetClothingKitType(const std::wstring& name) {
  const TResourceHandle<ClothingKit> kit{istring(name)};
  // CT_None when no ClothingKit is defined under the name.
  return kit ? kit->GetType() : CT_None;
}

bool IsAccessoryKit(const std::wstring& name) { return IsAccessoryType(GetClothingKitType(name)); }

istring GetClothingKitGender(const std::wstring& name) {
  const TResourceHandle<ClothingKit> kit{istring(name)};
  return kit ? kit->GetGender() : kGenderFemale;
}

int CompareIString(const istring& a, const istring& b) {
  // Equal ids short-cut to 0. Otherwise the wide texts compare by character code, so "B" sorts
  // before "a" and ("a", "B") gives 1.
  if (a == b) return 0;
  return a.GetText().compare(b.GetText()) < 0 ? -1 : 1;
}

void CheckAccessoryKitOffsets() {
  ClothingKitRegistry& registry = GetClothingKitRegistry();
  TResourceHandle<zs::Point> offset;
  // Walks a copy of the lists, so a concurrent load cannot change what is iterated.
  for (const auto& [type, names] : registry.GetNamesByType()) {
    if (!IsAccessoryType(type)) continue;
    for (const istring& name : names) {
      // One handle is rebound for each accessory kit name.
      offset.Bind(istring(name.GetText() + L"_offset"));
      if (!offset) zs::DebugStream() << "WARNING: " << name.GetText() << " does not have an offset.";
    }
  }
}
