// One garment of the catalogue: a kit in one of its patterns and up to three colours, with the
// attributes gathered from all of them. Defined by the item tags of the catalogue's files or made
// at run time for a player's designs (CreateClothingItem); read-only once complete. Reached
// through TResourceHandle<ClothingItemData> on the item's name.
#pragma once

#include "data/ClothingAttributesHolder.h"
#include "data/istring.h"

namespace zs {
class XmlData;
}

struct ClothingItemData {
  // Reads "name", "gender", "kit", "baseColor", "accentColor", "patternColor", "pattern" and the
  // attribute children, then completes the item.
  void Parse(zs::XmlData& element);
  // Adds the item's name; with its kit defined: the pattern index, "auto_<type name>", the kit's
  // name, the kit's gender (which replaces the item's) and the kit-and-pattern attributes; then
  // the attributes of each defined colour. The first reason given for a style stays.
  void Complete();

  ClothingAttributesHolder attributes;
  int type = 0;  // always the kit's ClothingType
  istring name;
  istring gender;
  istring kit;
  istring baseColor;
  istring accentColor;
  istring patternColor;
  istring pattern;
  int patternIndex = -1;
};
