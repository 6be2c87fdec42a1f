// One stage: a named group of runway levels played in order, and the folder of their files.
// Reading a stage loads its level files into the definition registry. Read through
// TResourceHandle<LevelStage> on the stage's name; never changed once read.
#pragma once

#include <string>
#include <vector>

namespace zs {
class XmlData;
}

class LevelStage {
 public:
  LevelStage() = default;
  virtual ~LevelStage() = default;

  // "name", "path", then per "levelRef" with a name: loads path + name + ".xml" and lists the
  // name (listed even when its file defines nothing).
  void Parse(zs::XmlData& element);

  const std::wstring& GetName() const { return name; }
  // The level's name; empty when the index is outside the list.
  std::wstring GetLevelName(int index) const;

  std::wstring name;
  std::wstring path;  // put before each level's name as written: a folder ends with its separator
  std::vector<std::wstring> levels;
};
