// A named garment tint ("colorDefinition"): the RGBA value garments are drawn with and the
// attributes it lends the items that wear it, its own name always among them.
#pragma once

#include "data/ClothingAttributesHolder.h"
#include "data/istring.h"
#include "shell/geometry/Color.h"

namespace zs {
class XmlData;
}

class ClothingColor {
 public:
  virtual ~ClothingColor() = default;

  // "name", "r", "g", "b" (0 by default), "a" (255); each keeps its low byte. Children are
  // attribute children.
  void Parse(zs::XmlData& element);

  istring GetName() const { return name; }
  zs::Color GetColor() const { return color; }
  const ClothingAttributesHolder& GetAttributes() const { return attributes; }

 private:
  istring name;
  zs::Color color{0, 0, 0, 255};
  ClothingAttributesHolder attributes;
};
