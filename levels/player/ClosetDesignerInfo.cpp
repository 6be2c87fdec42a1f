/*
 * Fills the closet designer maps by nested child walks. Piece tags select slots 1 to 3; in each
 * piece, "kits" fills per-gender name lists and "colors" fills per-gender, per-group lists. Gender
 * tags must be exactly "Female" or "Male", and any other tag is skipped at each level.
 */
#include "levels/player/ClosetDesignerInfo.h"

#include "levels/ChildElements.h"
#include "data/catalog/CatalogIds.h"
#include "shell/system/TextConvert.h"

namespace {

// "Female" or "Male" exactly; null for any other tag.
const istring* GenderOfTag(const std::wstring& tag) {
  if (tag == L"Female") return &kGenderFemale;
  if (tag == L"Male") return &kGenderMale;
  return nullptr;
}

// Children without an id attribute add nothing.
void AppendIds(zs::XmlData& element, ClosetPieceInfo::Names& names) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    std::wstring id;
    if (child.GetString(L"id", id, std::wstring())) names.push_back(id);
  });
}

}  // namespace

void ReadClosetDesignerInfo(zs::XmlData& element, ClosetDesignerInfo& info) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    const std::wstring tag = child.GetTagName();
    // Piece 0 stands for an unknown tag and is skipped; info[piece] creates the piece's entry on
    // its first mention.
    const int piece = tag == L"Tops" ? 1 : tag == L"Bottoms" ? 2 : tag == L"Shoes" ? 3 : 0;
    if (piece != 0) ReadClosetPieceInfo(child, info[piece]);
  });
}

void ReadClosetPieceInfo(zs::XmlData& element, ClosetPieceInfo& piece) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    const std::wstring tag = child.GetTagName();
    if (tag == L"kits") {
      ReadGenderIdLists(child, piece.kits);
    } else if (tag == L"colors") {
      ReadGenderGroupIdLists(child, piece.colors);
    }
  });
}

void ReadGenderIdLists(zs::XmlData& element, std::map<istring, ClosetPieceInfo::Names, IStringLessOp>& kits) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    const istring* gender = GenderOfTag(child.GetTagName());
    if (gender == nullptr) return;
    ForEachChildElement(child, [&](zs::XmlData& kit) {
      std::wstring id;
      // The gender's list is created by its first kit, so a gender with no ids has no entry.
      if (kit.GetString(L"id", id, std::wstring())) kits[*gender].push_back(id);
    });
  });
}

void ReadGenderGroupIdLists(zs::XmlData& element,
                            std::map<istring, std::map<std::wstring, ClosetPieceInfo::Names>, IStringLessOp>& colors) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    const istring* gender = GenderOfTag(child.GetTagName());
    if (gender == nullptr) return;
    ForEachChildElement(child, [&](zs::XmlData& group) {
      // Group tags are lower-cased, so "Base" and "base" add to the same list.
      AppendIds(group, colors[*gender][zs::ToLowerText(group.GetTagName())]);
    });
  });
}
