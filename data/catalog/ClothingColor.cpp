/*
 * Reads one colour definition: its name, which also becomes its first attribute, its RGBA channels
 * with alpha defaulting to opaque, and the attributes its child elements add.
 */
#include "data/catalog/ClothingColor.h"

#include <memory>

#include "framework/resources/XmlData.h"

void ClothingColor::Parse(zs::XmlData& element) {
  GetIStringAttribute(element, L"name", name, std::wstring());
  attributes.AddAttribute(name);
  int r = 0, g = 0, b = 0, a = 255;
  element.GetInt(L"r", r, 0);
  element.GetInt(L"g", g, 0);
  element.GetInt(L"b", b, 0);
  element.GetInt(L"a", a, 255);
  color = zs::Color(r, g, b, a);
  std::unique_ptr<zs::XmlData> child(element.CreateFromFirstChild(std::wstring()));
  for (; child; child.reset(element.CreateFromNextChild())) attributes.ParseElement(*child);
}
