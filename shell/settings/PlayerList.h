// Named player records, each with a unique id and string properties, kept in one small XML
// file: the player list ("players.xml") and, with other keys, each player's progress file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/files/DamagedFileGuard.h"

namespace zs {

class FileSystem;

struct PlayerRecord {
  std::map<std::wstring, std::wstring> properties;
  int32_t uniqueID = 0;
};

class PlayerList {
 public:
  // fileSystem null means the application's.
  explicit PlayerList(FileSystem* fileSystem = nullptr);
  virtual ~PlayerList();

  // Appends the name and gives its record a new id; false (nothing changes) for a name the
  // file cannot hold (see CanStoreName).
  virtual bool AddPlayer(const std::wstring& name);
  virtual bool HasPlayer(const std::wstring& name) const;
  virtual void RemovePlayer(const std::wstring& name);
  // The player's copy in the user folder first; a copy among the game's data is the default.
  // A player's copy that does not parse is kept aside before anything may save over it; one
  // that exists but cannot be read is never saved over.
  virtual bool Load();
  // False, writing nothing, while a damaged copy could not be kept aside.
  virtual bool Save();
  virtual std::wstring GetCurrentPlayerName() const;
  // None when the current name has no record.
  virtual std::optional<int32_t> GetCurrentPlayerId() const;
  // Any name the file can hold (empty for none); false otherwise.
  virtual bool SetCurrentPlayer(const std::wstring& name);
  virtual const std::wstring& GetFileName() const;
  virtual void SetFileName(const std::wstring& name);
  // Sorts the names in place (by character code, stable) and returns them.
  virtual const std::vector<std::wstring>& GetSortedNames();
  virtual const std::vector<std::wstring>& GetNames() const;
  virtual const PlayerRecord* FindPlayer(const std::wstring& name) const;
  virtual PlayerRecord* FindPlayerForWriting(const std::wstring& name);
  virtual void SetInt(const std::wstring& player, const std::wstring& key, int value);
  // Nothing changes for a missing player, or a key or value the file cannot hold.
  virtual void SetString(const std::wstring& player, const std::wstring& key, const std::wstring& value);
  virtual std::wstring GetString(const std::wstring& player, const std::wstring& key) const;
  virtual int GetInt(const std::wstring& player, const std::wstring& key) const;

  // A player name survives a save and load: not empty, characters 32..255 only.
  static bool CanStoreName(const std::wstring& name);
  // A property key is an element name: a letter or "_", then letters, digits, "_", "-", ".".
  static bool CanStoreKey(const std::wstring& key);

 private:
  bool ParseText(const char* text);
  std::string PrintText() const;

  std::wstring fileName;
  std::vector<std::wstring> names;
  std::map<std::wstring, PlayerRecord> players;
  std::wstring currentName;
  FileSystem* fileSystem;
  DamagedFileGuard damage;
};

}  // namespace zs
