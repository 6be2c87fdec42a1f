/*
 * Reads a style: its name and description, each weighted attribute and the sample items. Attribute
 * ids holding ";" are also split into compound components.
 */
#include "levels/styles/StyleData.h"

#include <memory>
#include <string>

#include "framework/resources/XmlData.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace {

// An attribute's weight (-1000 to 1000): scoring multiplies it by 50 and by the multipliers in int.
constexpr int kMaxWeight = 1000;

void ReadAttribute(zs::XmlData& element, StyleData& style) {
  istring id;
  GetIStringAttribute(element, L"id", id, std::wstring());
  int weight = 1;
  element.GetInt(L"weight", weight, 1);
  // Bounded so weight × 50 × multipliers stays within int: 1500 becomes 1000 and -2000 becomes
  // -1000, each with a log line.
  if (weight < -kMaxWeight || weight > kMaxWeight) {
    const int bounded = weight < 0 ? -kMaxWeight : kMaxWeight;
    zs::DebugStream() << L"style " << style.name.GetText() << L": weight " << weight << L" of " << id.GetText()
                      << L" read as " << bounded;
    weight = bounded;
  }
  // The set ignores a repeated id while the weight map overwrites, so the last weight wins.
  style.attributes.insert(id);
  style.weights[id] = weight;
  const std::wstring& text = id.GetText();
  // Ids without ";" get no compoundAttributes entry.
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
      // A sampleItem without an id still adds the empty id.
      sampleItems.push_back(item);
    }
  }
}
