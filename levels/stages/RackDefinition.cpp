/*
 * Reads rack definitions: each rack's counts and shape, then its clothing distribution, then the
 * set of clothing types of its items. Items are looked up through TResourceHandle, so they must
 * already be defined when racks are read.
 */
#include "levels/stages/RackDefinition.h"

#include <list>

#include "data/NameTables.h"
#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "levels/ChildElements.h"
#include "levels/styles/StyleEntry.h"
#include "shell/system/TextConvert.h"

void ReadRacks(zs::XmlData& element, std::vector<RackDefinition>& racks) {
  ForEachChildElement(element, [&](zs::XmlData& child) { ReadRackDefinition(child, racks); });
}

void ReadRackDefinition(zs::XmlData& element, std::vector<RackDefinition>& racks) {
  RackDefinition rack;
  element.GetInt(L"maxItems", rack.maxItems, 0);
  element.GetInt(L"numSlots", rack.numSlots, 0);
  std::wstring shape;
  element.GetString(L"shape", shape, std::wstring());
  // Trimmed before lookup but otherwise matched exactly, so a kind differing only in letter case
  // gives -1.
  rack.shape = IndexInStringTable(zs::TrimText(shape), RackCategoryNames, kRackCategoryCount);
  ForEachChildElement(element, [&](zs::XmlData& child) {
    if (child.GetTagName() == L"clothingDistributionList") ReadClothingDistributionList(child, rack);
  });
  for (const ClothingDistribution& entry : rack.distribution) {
    const TResourceHandle<ClothingItemData> item{istring(entry.item)};
    if (item) rack.clothingTypes.insert(item->type);
  }
  // A rack whose entries all named undefined items, or that had no distribution list, is dropped
  // rather than kept empty.
  if (!rack.distribution.empty()) racks.push_back(std::move(rack));
}

void ReadClothingDistributionList(zs::XmlData& element, RackDefinition& rack) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    if (child.GetTagName() != L"clothingDistribution") return;
    std::list<std::wstring> attributes;
    child.GetAttributeNames(attributes);
    // An element with no attributes at all is skipped; one with only a frequency still reaches the
    // item check below and is dropped there.
    if (attributes.empty()) return;
    ClothingDistribution entry;
    child.GetInt(L"frequency", entry.frequency, 1);
    child.GetString(L"item", entry.item, std::wstring());
    if (TResourceHandle<ClothingItemData>(istring(entry.item))) rack.distribution.push_back(std::move(entry));
  });
}
