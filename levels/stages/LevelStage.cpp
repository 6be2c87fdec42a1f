/*
 * Reads a stage's name, folder and ordered level list, loading each listed level's file as it is
 * read, and answers level names by position.
 */
#include "levels/stages/LevelStage.h"

#include "data/ZuvoResourceRegistry.h"
#include "levels/ChildElements.h"

void LevelStage::Parse(zs::XmlData& element) {
  element.GetString(L"name", name, std::wstring());
  element.GetString(L"path", path, std::wstring());
  ForEachChildElement(element, [&](zs::XmlData& child) {
    if (child.GetTagName() != L"levelRef") return;
    std::wstring level;
    if (!child.GetString(L"name", level, std::wstring())) return;
    // The path is joined as written, so "stages/a/" and "intro" give "stages/a/intro.xml"; a path
    // without a trailing separator runs into the name.
    LoadResourceFile(istring(path + level + L".xml"));
    levels.push_back(level);
  });
}

std::wstring LevelStage::GetLevelName(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= levels.size()) return {};
  return levels[static_cast<size_t>(index)];
}
