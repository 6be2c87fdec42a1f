/*
 * StyleData::Parse reads the style's name and description, then walks the children. An "attribute"
 * child adds its id, weight and compound parts; a "sampleItem" child appends its id. Any other tag
 * is ignored.
 */
#include "levels/StyleData.h"

#include <memory>
#include <string>

#include "framework/XmlData.h"
#include "shell/TextConvert.h"

namespace {

// The weight defaults to 1. A repeated id stays once in the set, and its last weight wins.
void ReadAttribute(zs::XmlData& element, StyleData& style) {
  istring id;
  GetIStringAttribute(element, L"id", id, std::wstring());
  int weight = 1;
  element.GetInt(L"weight", weight, 1);
  style.attributes.insert(id);
  style.weights[id] = weight;
  const std::wstring& text = id.GetText();
  // An id containing ';' is compound: "a;b" maps to the parts {a, b}, while "a" adds no compound
  // entry.
  if (text.find(L';') == std::wstring::npos) return;
  StyleData::IdSet& components = style.compoundAttributes[id];
  for (const std::wstring& part : zs::SplitText(text, L";", false)) components.insert(istring(part));
}

}  // namespace

void StyleData::Parse(zs::XmlData& element) {
  GetIStringAttribute(element, L"name", name, std::wstring());
  GetIStringAttribute(element, L"desc", desc, std::wstring());
  std::unique_ptr<zs::XmlData> child(element.CreateFromFirstChild(std::wstring()));
  for (; child; child.reset(element.CreateFromNextChild())) {
    const std::wstring tag = child->GetTagName();
    if (tag == L"attribute") {
      ReadAttribute(*child, *this);
    } else if (tag == L"sampleItem") {
      istring item;
      GetIStringAttribute(*child, L"id", item, std::wstring());
      sampleItems.push_back(item);
    }
  }
}
