#include "data/catalog/ClothingItemData.h"

#include <memory>

#include "data/NameTables.h"
#include "data/TResourceHandle.h"
#include "data/catalog/ClothingColor.h"
#include "data/catalog/ClothingKit.h"
#include "framework/resources/XmlData.h"

// Reads an item's names and attribute children, then completes it by gathering attributes from its
// kit and colours; these are looked up when Complete runs, so a kit or colour not yet defined adds
// nothing.
void ClothingItemData::Parse(zs::XmlData& element) {
  GetIStringAttribute(element, L"name", name, std::wstring());
  GetIStringAttribute(element, L"gender", gender, std::wstring());
  GetIStringAttribute(element, L"kit", kit, std::wstring());
  GetIStringAttribute(element, L"baseColor", baseColor, std::wstring());
  GetIStringAttribute(element, L"accentColor", accentColor, std::wstring());
  GetIStringAttribute(element, L"patternColor", patternColor, std::wstring());
  GetIStringAttribute(element, L"pattern", pattern, std::wstring());
  std::unique_ptr<zs::XmlData> child(element.CreateFromFirstChild(std::wstring()));
  for (; child; child.reset(element.CreateFromNextChild())) attributes.ParseElement(*child);
  Complete();
}

void ClothingItemData::Complete() {
  attributes.AddAttribute(name);
  const TResourceHandle<ClothingKit> kitData{kit};
  if (kitData) {
    patternIndex = kitData->FindPattern(pattern.GetText());
    const int kitType = kitData->GetType();
    // A type outside 0 to kClothingTypeCount - 1 adds no "auto_" attribute; type 2 adds "auto_"
    // followed by ClothingTypeNames[2].
    if (kitType >= 0 && kitType < kClothingTypeCount) {
      attributes.AddAttribute(istring(std::wstring(L"auto_") + ClothingTypeNames[kitType]));
    }
    attributes.AddAttribute(kit);
    // The kit's gender overwrites what the item's own "gender" attribute gave.
    gender = kitData->GetGender();
    attributes.AddAttribute(gender);
    attributes.Merge(kitData->GetPatternAttributes(patternIndex));
  }
  TResourceHandle<ClothingColor> color;
  // One handle is rebound to each colour name; an empty or undefined name adds nothing.
  for (const istring& colorName : {baseColor, accentColor, patternColor}) {
    color.Bind(colorName);
    if (color) attributes.Merge(color->GetAttributes());
  }
}
