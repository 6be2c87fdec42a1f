// The names of the kits the last catalogue load built, all together and by clothing type, and
// the lookups by kit name. The kits themselves are registry definitions.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "data/istring.h"

class ClothingKitRegistry {
 public:
  using NameSet = std::set<istring, IStringLessOp>;

  // Empties both tables; each catalogue load starts with it.
  void Clear();
  void Add(const istring& name, int type);
  bool Contains(const istring& name);

  // Copies taken under the lock: a reload may run on another thread while they are walked.
  NameSet GetNames() const;
  std::map<int, NameSet> GetNamesByType() const;

 private:
  mutable std::mutex lock_;  // additions from a loader thread against lookups
  NameSet names;
  std::map<int, NameSet> namesByType;
};

// Created on first use, never destroyed.
ClothingKitRegistry& GetClothingKitRegistry();

bool IsClothingKitName(const std::wstring& name);
// 0 for a name that is no defined kit.
int GetClothingKitType(const std::wstring& name);
bool IsAccessoryKit(const std::wstring& name);
// The kit's gender (possibly empty); "female" for a name that is no defined kit.
istring GetClothingKitGender(const std::wstring& name);
// 0 for one id; otherwise the case-sensitive order of the two texts.
int CompareIString(const istring& a, const istring& b);
// Logs "WARNING: <name> does not have an offset." for each listed accessory kit whose
// "<name>_offset" is no Point definition.
void CheckAccessoryKitOffsets();
