/*
 * Reads attribute combo rows, indexes them by attribute id, and later groups their ids by the
 * styles they apply to. Parse fills rows, attributeIds and both maps row by row;
 * IndexCombosByStyle reads StyleRegistry names and the rows through entryByAttribute, so it runs
 * after both loads. IndexAttributeCombos finds a loaded list by name and runs the grouping.
 */
#include "levels/styles/OutfitAttributeDataList.h"

#include <memory>
#include <string>

#include "data/TResourceHandle.h"
#include "data/ZuvoResourceRegistry.h"
#include "framework/resources/XmlData.h"
#include "levels/styles/StyleData.h"
#include "levels/styles/StyleRegistry.h"
#include "shell/system/TextConvert.h"

namespace {

// Returns whether the attribute named any style at all, kept or not.
bool ReadStyleList(zs::XmlData& element, const wchar_t* name, AttributeCombo::IdSet& styles) {
  std::wstring text;
  // A missing attribute leaves the set untouched and reports false, so includeGiven stays off.
  if (!element.GetString(name, text, std::wstring())) return false;
  bool named = false;
  for (const std::wstring& part : zs::SplitText(text, L";", false)) {
    named = true;
    const istring style(part);
    // Undefined styles are dropped here, yet still set named.
    if (TResourceHandle<StyleData>(style)) styles.insert(style);
  }
  return named;
}

AttributeCombo ReadCombo(zs::XmlData& element) {
  AttributeCombo row;
  element.GetString(L"attribute", row.attributeText, std::wstring());
  element.GetString(L"key", row.key, std::wstring());
  element.GetString(L"desc", row.desc, std::wstring());
  element.GetInt(L"bonus", row.bonus, 0);
  element.GetBool(L"outfits_only", row.outfitsOnly, false);
  element.GetBool(L"items_only", row.itemsOnly, false);
  row.includeGiven = ReadStyleList(element, L"include_styles", row.includeStyles);
  ReadStyleList(element, L"exclude_styles", row.excludeStyles);
  return row;
}

}  // namespace

void OutfitAttributeDataList::Parse(zs::XmlData& element) {
  int index = 0;
  std::unique_ptr<zs::XmlData> child(element.CreateFromFirstChild(std::wstring()));
  for (; child; child.reset(element.CreateFromNextChild())) {
    if (child->GetTagName() != L"combo") continue;
    AttributeCombo row = ReadCombo(*child);
    const istring id(row.attributeText);
    attributeIds.push_back(id);
    // operator[] creates the entry on first sight; a later row with the same text overwrites
    // rowIndex and adds to the existing components.
    Entry& entry = entryByAttribute[id];
    entry.rowIndex = index;
    rowByAttribute[id] = index;
    if (row.attributeText.find(L';') == std::wstring::npos) {
      // A text without ";" is its own single component; "a;b" gives components a and b.
      entry.components.insert(id);
    } else {
      for (const std::wstring& part : zs::SplitText(row.attributeText, L";", false)) entry.components.insert(istring(part));
    }
    row.components = entry.components;
    rows.push_back(std::move(row));
    ++index;
  }
}

void OutfitAttributeDataList::IndexCombosByStyle() {
  for (const std::wstring& name : GetStyleRegistry().names) {
    const istring style(name);
    std::vector<istring>& ids = combosByStyle[style];
    ids.clear();
    for (const istring& id : attributeIds) {
      const auto entry = entryByAttribute.find(id);
      if (entry == entryByAttribute.end()) continue;
      // With duplicate attribute texts, both ids test the later row, so the id appears twice when
      // that row applies.
      if (rows[static_cast<size_t>(entry->second.rowIndex)].AppliesToStyle(style)) ids.push_back(id);
    }
  }
}

bool IndexAttributeCombos(const istring& listName) {
  const std::shared_ptr<ZuvoResource> resource = FindResource(listName);
  if (!resource) return false;
  // any_cast on a pointer gives null rather than throwing when the resource holds another type.
  const auto* list = std::any_cast<std::shared_ptr<OutfitAttributeDataList>>(&resource->value);
  if (list == nullptr || !*list) return false;
  (*list)->IndexCombosByStyle();
  return true;
}
