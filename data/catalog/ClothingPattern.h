// One pattern a kit comes in: its name, the icon the clothing editor shows, and its own
// attributes. Held by value in its kit; its index in the kit's list is its pattern index.
#pragma once

#include "data/ClothingAttributesHolder.h"
#include "data/istring.h"

class ClothingPattern : public ClothingAttributesHolder {
 public:
  virtual ~ClothingPattern() = default;

  // "name" and "icon"; children are attribute children.
  void Parse(zs::XmlData& element);

  istring icon;
  istring name;
};
