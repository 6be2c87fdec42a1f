/*
 * Fills a clothing definition's attribute ids and style cancellations from its child elements, and
 * merges or combines holders so a definition can gather the ids and cancellations of others.
 */
#include "data/ClothingAttributesHolder.h"

#include "framework/resources/XmlData.h"

bool ClothingAttributesHolder::ParseElement(zs::XmlData& element) {
  const std::wstring tag = element.GetTagName();
  // True even when "id" is missing, so the element still counts as handled and the caller does not
  // treat it as an unknown tag.
  if (tag == L"attribute" || tag == L"topAtt" || tag == L"bottomAtt") {
    istring id;
    if (GetIStringAttribute(element, L"id", id, std::wstring())) attributeIds.insert(id);
    return true;
  }
  if (tag == L"combo_att") return true;
  if (tag == L"cancel") {
    istring style;
    std::wstring reason;
    if (GetIStringAttribute(element, L"style", style, std::wstring()) &&
        element.GetString(L"reason", reason, std::wstring())) {
      cancelReasons[style] = istring(reason);
    }
    return true;
  }
  return false;
}

void ClothingAttributesHolder::AddAttribute(const istring& id) { attributeIds.insert(id); }

void ClothingAttributesHolder::Merge(const ClothingAttributesHolder& other) {
  // Merging into itself would insert a set's own range into that set, so it returns at once.
  if (&other == this) return;
  attributeIds.insert(other.attributeIds.begin(), other.attributeIds.end());
  // emplace leaves an existing key alone, so a reason this holder already has is kept.
  for (const auto& [style, reason] : other.cancelReasons) cancelReasons.emplace(style, reason);
}

void ClothingAttributesHolder::Combine(ClothingAttributesHolder& out, const ClothingAttributesHolder& a,
                                       const ClothingAttributesHolder& b) {
  // Working on a copy lets out be a or b itself; a is copied before out is written.
  ClothingAttributesHolder joined = a;
  if (&b != &a) joined.Merge(b);
  out = joined;
}
