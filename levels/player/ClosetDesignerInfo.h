// What the clothing editor offers for each closet piece (1 "Tops", 2 "Bottoms", 3 "Shoes") and
// gender: kit names, and colour names grouped by their role on the garment ("base", "pattern",
// "accent"). Names are kept as written; nothing is looked up in the catalogue.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/istring.h"

namespace zs {
class XmlData;
}

struct ClosetPieceInfo {
  using Names = std::vector<std::wstring>;
  // Keyed by the female and the male id only.
  std::map<istring, Names, IStringLessOp> kits;
  // Gender -> lower-cased group name -> colour names.
  std::map<istring, std::map<std::wstring, Names>, IStringLessOp> colors;
};

// Piece number -> what it offers; a piece the definition does not mention has no entry.
using ClosetDesignerInfo = std::map<int32_t, ClosetPieceInfo>;

// Repeated elements at any depth add to the same lists.
void ReadClosetDesignerInfo(zs::XmlData& element, ClosetDesignerInfo& info);
void ReadClosetPieceInfo(zs::XmlData& element, ClosetPieceInfo& piece);
void ReadGenderIdLists(zs::XmlData& element, std::map<istring, ClosetPieceInfo::Names, IStringLessOp>& kits);
void ReadGenderGroupIdLists(zs::XmlData& element,
                            std::map<istring, std::map<std::wstring, ClosetPieceInfo::Names>, IStringLessOp>& colors);
