/*
 * Reads a pattern's name and icon, then hands each child element to the inherited attribute
 * parser, in file order.
 */
#include "data/catalog/ClothingPattern.h"

#include <memory>

#include "framework/resources/XmlData.h"

void ClothingPattern::Parse(zs::XmlData& element) {
  GetIStringAttribute(element, L"name", name, std::wstring());
  GetIStringAttribute(element, L"icon", icon, std::wstring());
  std::unique_ptr<zs::XmlData> child(element.CreateFromFirstChild(std::wstring()));
  for (; child; child.reset(element.CreateFromNextChild())) ParseElement(*child);
}
