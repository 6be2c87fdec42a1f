/*
 * Keeps a process-wide map from each style to its alias names. The map is filled once from the
 * alias table under a mutex and read under the same mutex by StyleNameMatches. ItemMatchesStyle
 * tries the item's attributes first, then the words of its name. Matching never loads the table
 * itself, so until LoadStyleAliases has filled the map only names equal to the style's own text
 * match.
 */
#include "scoring/rules/StyleAliases.h"

#include <map>
#include <mutex>
#include <vector>

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "scoring/rules/ScoringNames.h"
#include "shell/system/TextConvert.h"

namespace {

struct AliasMap {
  std::mutex lock;
  std::map<istring, std::vector<std::wstring>, IStringLessOp> aliases;
};

AliasMap& Aliases() {
  static AliasMap* map = new AliasMap();  // first use from any thread; outlives late threads
  return *map;
}

bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b) { return IStringCompare(a, b) == 0; }

}  // namespace

void LoadStyleAliases() {
  AliasMap& map = Aliases();
  std::lock_guard<std::mutex> guard(map.lock);
  if (!map.aliases.empty()) return;
  const TResourceHandle<std::vector<std::wstring>> table{istring(scoring::kStyleAliasesTable)};
  if (!table) return;
  for (const std::wstring& entry : *table) {
    const std::vector<std::wstring> names = zs::SplitText(entry, L"|", false);
    if (names.empty()) continue;
    // The entry's first name keys the list and is also kept in it. Entries with the same first
    // name append to one list.
    std::vector<std::wstring>& list = map.aliases[istring(names.front())];
    list.insert(list.end(), names.begin(), names.end());
  }
}

bool StyleNameMatches(const std::wstring& name, const istring& style) {
  if (EqualsIgnoringCase(name, style.GetText())) return true;
  AliasMap& map = Aliases();
  std::lock_guard<std::mutex> guard(map.lock);
  const auto found = map.aliases.find(style);
  if (found == map.aliases.end()) return false;
  for (const std::wstring& alias : found->second) {
    if (EqualsIgnoringCase(name, alias)) return true;
  }
  return false;
}

bool ItemMatchesStyle(const std::wstring& itemName, const istring& style) {
  const TResourceHandle<ClothingItemData> item{istring(itemName)};
  if (!item) return false;
  if (item->attributes.GetAttributes().count(style) != 0) return true;
  std::wstring previous;
  for (const std::wstring& piece : zs::SplitText(itemName, L"_", false)) {
    if (StyleNameMatches(piece, style)) return true;
    // previous starts empty, so the first word is also tried as "_word". For "Red_Laid_back" the
    // tests are Red, _Red, Laid, Red_Laid, back and Laid_back.
    if (StyleNameMatches(previous + L"_" + piece, style)) return true;
    previous = piece;
  }
  return false;
}
