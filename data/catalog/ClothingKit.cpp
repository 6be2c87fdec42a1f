/*
 * Turns a kit element into a ClothingKit. Parse reads the element's attributes and lowercases the
 * gender. It derives the clothing type from the kit and accessory words. It then picks up the
 * optional "<name>_offset" and "<name>_draw_accents_below_pattern" values from the resource
 * registry. A "patterns" child fills the pattern list in file order, and every other child goes to
 * the kit's attributes. The pattern lookups by index check the range and fall back to empty text
 * or the kit's own attributes.
 */
#include "data/catalog/ClothingKit.h"

#include <memory>

#include "data/ClothingType.h"
#include "data/TResourceHandle.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"

namespace {

// Zero from IStringCompare means a match ignoring letter case, so "TOPS" matches "tops".
bool IsWord(const istring& word, const wchar_t* fixed) { return IStringCompare(word.GetText(), fixed) == 0; }

struct TypeWord {
  const wchar_t* word;
  const wchar_t* alternative;
  int type;
};

// Checked in this order; the accessory words come first.
constexpr TypeWord kKitTypes[] = {
    {L"Accessory", L"acc", CT_Accessory}, {L"Shirt", L"tops", CT_Shirt}, {L"Pants", L"bottoms", CT_Pants},
    {L"Shoes", L"shoes", CT_Shoes},       {L"Suit", L"suit", CT_Suit}};

// Matched on word only; the alternatives are null.
constexpr TypeWord kAccessoryTypes[] = {
    {L"Tattoo", nullptr, CT_Accessory},     {L"Glasses", nullptr, CT_Glasses}, {L"Necklace", nullptr, CT_Necklace},
    {L"Handpiece", nullptr, CT_Handpiece},  {L"Handbag", nullptr, CT_Handbag}, {L"Stockings", nullptr, CT_Stockings},
    {L"HeadPiece", nullptr, CT_HeadPiece},  {L"Hair", nullptr, CT_Hair},       {L"Earring", nullptr, CT_Earring},
    {L"Hat", nullptr, CT_Hat}};

}  // namespace

// For example, ("tops", any) gives CT_Shirt and ("acc", "glasses") gives CT_Glasses. ("acc",
// "Scarf") gives CT_Accessory, as does "Tattoo". A kitType of "Hat" gives CT_None, because kitType
// is matched only against kKitTypes.
int ClothingKit::TypeFromWords(const istring& kitType, const istring& accType) {
  for (const TypeWord& entry : kKitTypes) {
    if (!IsWord(kitType, entry.word) && !IsWord(kitType, entry.alternative)) continue;
    if (entry.type != CT_Accessory) return entry.type;
    for (const TypeWord& accessory : kAccessoryTypes) {
      if (IsWord(accType, accessory.word)) return accessory.type;
    }
    return CT_Accessory;
  }
  return CT_None;
}

void ClothingKit::Parse(zs::XmlData& element) {
  GetIStringAttribute(element, L"name", name, std::wstring());
  element.GetInt(L"layer", layer, 0);
  GetIStringAttribute(element, L"gender", gender, std::wstring());
  GetIStringAttribute(element, L"kitType", kitType, std::wstring());
  GetIStringAttribute(element, L"front", frontImageList, std::wstring());
  GetIStringAttribute(element, L"patterns", patternImageList, std::wstring());
  GetIStringAttribute(element, L"acc_type", accType, std::wstring());
  // Lowercased so that "Female" and "female" list and compare alike.
  gender = istring(zs::ToLowerText(gender.GetText()));
  // Computed after both words are read.
  type = TypeFromWords(kitType, accType);

  const TResourceHandle<zs::Point> offsetValue{istring(name.GetText() + L"_offset")};
  // Without a definition, offset and the accent flag keep their defaults.
  if (offsetValue) offset = *offsetValue;
  const TResourceHandle<bool> accentsBelow{istring(name.GetText() + L"_draw_accents_below_pattern")};
  if (accentsBelow) drawAccentsBelowPattern = *accentsBelow;

  std::unique_ptr<zs::XmlData> child(element.CreateFromFirstChild(std::wstring()));
  // Each reset deletes the previous child wrapper; the loop ends when the next child comes back
  // null.
  for (; child; child.reset(element.CreateFromNextChild())) {
    if (child->GetTagName() == L"patterns") {
      ReadPatternList(*child);
    } else {
      attributes.ParseElement(*child);
    }
  }
}

void ClothingKit::ReadPatternList(zs::XmlData& list) {
  std::unique_ptr<zs::XmlData> child(list.CreateFromFirstChild(std::wstring()));
  for (; child; child.reset(list.CreateFromNextChild())) {
    // Other tags inside the list are skipped; a pattern's position here is its pattern index.
    if (child->GetTagName() != L"pattern") continue;
    patterns.emplace_back();
    patterns.back().Parse(*child);
  }
}

int ClothingKit::FindPattern(const std::wstring& patternName) const {
  for (size_t i = 0; i < patterns.size(); ++i) {
    if (patterns[i].name.GetText() == patternName) return static_cast<int>(i);
  }
  return -1;
}

std::wstring ClothingKit::GetPatternName(int index) const {
  if (index < 0 || index >= GetPatternCount()) return {};
  return patterns[static_cast<size_t>(index)].name.GetText();
}

std::wstring ClothingKit::GetPatternIcon(int index) const {
  if (index < 0 || index >= GetPatternCount()) return {};
  return patterns[static_cast<size_t>(index)].icon.GetText();
}

ClothingAttributesHolder ClothingKit::GetPatternAttributes(int index) const {
  // A copy of the kit's attributes alone, with nothing of any pattern.
  if (index < 0 || index >= GetPatternCount()) return attributes;
  ClothingAttributesHolder joined;
  ClothingAttributesHolder::Combine(joined, attributes, patterns[static_cast<size_t>(index)]);
  return joined;
}
