/*
 * Reads a level's signature outfits: for each "outfit" child, a lower-cased gender and a
 * CT_Count-slot vector filled from the slot attributes.
 */
#include "levels/stages/SpecialOutfits.h"

#include "data/ClothingType.h"
#include "levels/ChildElements.h"
#include "shell/system/TextConvert.h"

namespace {

// Maps a ClothingType slot to the attribute naming its item; slots without an attribute return
// null and stay empty.
const wchar_t* SlotAttribute(int slot) {
  switch (slot) {
    case CT_Shirt: return L"top";
    case CT_Pants: return L"bottom";
    case CT_Shoes: return L"shoes";
    case CT_Suit: return L"suit";
    default: return nullptr;
  }
}

}  // namespace

void ReadSpecialOutfits(zs::XmlData& element, std::vector<SpecialOutfit>& outfits, std::vector<istring>& genders) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    if (child.GetTagName() != L"outfit") return;
    istring gender;
    GetIStringAttribute(child, L"gender", gender, std::wstring());
    genders.push_back(istring(zs::ToLowerText(gender.GetText())));
    SpecialOutfit outfit(CT_Count);
    for (int slot = 0; slot < CT_Count; ++slot) {
      const wchar_t* attribute = SlotAttribute(slot);
      if (attribute == nullptr) continue;
      std::wstring text;
      // The "NULL" default makes a missing attribute and a written "NULL" alike, both leaving the
      // slot empty.
      child.GetString(attribute, text, L"NULL");
      if (text != L"NULL") outfit[static_cast<size_t>(slot)] = text;
    }
    outfits.push_back(std::move(outfit));
  });
}
