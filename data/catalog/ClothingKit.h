// The cut of a garment ("kit"): its clothing type, gender, drawing layer and offset, the image
// lists its views are drawn from, its attributes and the patterns it comes in. Built once when
// its file loads and read-only afterwards; reached through TResourceHandle<ClothingKit>.
//
// A kit reads the registry values "<name>_offset" (Point) and "<name>_draw_accents_below_pattern"
// (bool) while it is built, so they must be defined in a file loaded before the kit's.
#pragma once

#include <string>
#include <vector>

#include "data/ClothingAttributesHolder.h"
#include "data/catalog/ClothingPattern.h"
#include "data/istring.h"
#include "shell/geometry/Point.h"

namespace zs {
class XmlData;
}

class ClothingKit {
 public:
  virtual ~ClothingKit() = default;

  void Parse(zs::XmlData& element);

  std::wstring GetName() const { return name.GetText(); }
  istring GetNameId() const { return name; }
  int GetLayer() const { return layer; }
  // ClothingType: from "kitType", refined by "acc_type" for accessories.
  int GetType() const { return type; }
  // "female", "male" or the empty id.
  istring GetGender() const { return gender; }
  zs::Point GetOffset() const { return offset; }
  bool GetDrawAccentsBelowPattern() const { return drawAccentsBelowPattern; }
  istring GetFrontImageList() const { return frontImageList; }
  istring GetPatternImageList() const { return patternImageList; }
  // No element attribute fills the back-view lists: they stay empty.
  istring GetBackImageList() const { return backImageList; }
  istring GetBackPatternImageList() const { return backPatternImageList; }
  istring GetKitType() const { return kitType; }
  istring GetAccType() const { return accType; }
  const ClothingAttributesHolder& GetAttributes() const { return attributes; }

  int GetPatternCount() const { return static_cast<int>(patterns.size()); }
  // The first pattern whose name is exactly the text (letter case counts); -1 when none.
  int FindPattern(const std::wstring& patternName) const;
  // Empty for an index outside the pattern list.
  std::wstring GetPatternName(int index) const;
  std::wstring GetPatternIcon(int index) const;
  // The kit's attributes with those of the pattern at the index (kit first), or the kit's alone
  // for an index outside the list.
  ClothingAttributesHolder GetPatternAttributes(int index) const;

  // Drawing priorities of a garment view's layers (higher draws later).
  int GetBasePriority() const { return 0; }
  int GetPatternPriority() const { return 10; }
  int GetShadingPriority() const { return 20; }
  // Just above the base, below the pattern, when the kit asks for it; else above the shading.
  int GetAccentBasePriority() const { return drawAccentsBelowPattern ? 1 : 30; }
  int GetAccentShadingPriority() const { return 40; }

  // The clothing type the two type words give (A to Z compared in any case).
  static int TypeFromWords(const istring& kitType, const istring& accType);

 private:
  void ReadPatternList(zs::XmlData& list);

  istring name;
  int layer = 0;
  istring gender;
  istring backImageList;
  istring frontImageList;
  istring patternImageList;
  istring backPatternImageList;
  istring kitType;
  int type = 0;
  istring accType;
  zs::Point offset;
  bool drawAccentsBelowPattern = false;
  ClothingAttributesHolder attributes;
  std::vector<ClothingPattern> patterns;
};
