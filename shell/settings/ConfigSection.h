// One section of an INI-style settings file: typed reads with defaults, typed writes, and a
// save that rewrites this section while keeping every other section of the file.
#pragma once

#include <string>
#include <vector>

#include "shell/geometry/Color.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"

namespace zs {

class FileSystem;

// One line of a section: a comment (kind 0) or a key and its value (kind 1), narrow text.
struct ConfigEntry {
  int kind = 0;
  std::string line;
  std::string key;
  std::string value;
};

// Where a settings file is looked for first. The game's own configuration (vendor, menu, links)
// is never written to the user folder, so a copy among the data (archive, then game folder) wins
// and a user-folder copy only stands in for a missing one. The player's own files (options)
// are read from the user folder first, a copy among the data serving as the default.
enum class ConfigOwner { kGame, kPlayer };

class ConfigSection {
 public:
  // fileName is relative. fileSystem null means the application's.
  explicit ConfigSection(std::wstring fileName, FileSystem* fileSystem = nullptr,
                         ConfigOwner owner = ConfigOwner::kGame);
  virtual ~ConfigSection();

  // True when the section was found with at least one line.
  bool Load(const std::wstring& sectionName);
  // True only when the file was written.
  bool Save();

  std::wstring GetString(const std::wstring& key, const std::wstring& defaultValue) const;
  int GetInt(const std::wstring& key, int defaultValue) const;
  float GetFloat(const std::wstring& key, float defaultValue) const;
  bool GetBool(const std::wstring& key, bool defaultValue) const;
  Color GetColor(const std::wstring& key, const Color& defaultValue) const;
  Point GetPoint(const std::wstring& key, const Point& defaultValue) const;
  Rect GetRect(const std::wstring& key, const Rect& defaultValue) const;

  void SetString(const std::wstring& key, const std::wstring& value);
  void SetInt(const std::wstring& key, int value);
  void SetFloat(const std::wstring& key, float value);
  void SetBool(const std::wstring& key, bool value);
  void SetColor(const std::wstring& key, const Color& value);
  void SetPoint(const std::wstring& key, const Point& value);
  void SetRect(const std::wstring& key, const Rect& value);

  bool RemoveKey(const std::wstring& key);
  int CountKeys() const;
  const std::wstring& GetSectionName() const { return sectionName; }
  const std::vector<ConfigEntry>& GetEntries() const { return entries; }

 private:
  bool ReadLines(std::vector<std::string>& lines) const;
  const ConfigEntry* FindKey(const std::wstring& key) const;
  ConfigEntry* FindKey(const std::wstring& key);
  std::string SectionText() const;

  std::wstring fileName;
  std::wstring sectionName;
  std::vector<ConfigEntry> entries;
  FileSystem* fileSystem;
  ConfigOwner owner;
};

}  // namespace zs
