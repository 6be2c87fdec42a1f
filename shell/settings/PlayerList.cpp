/*
 * Keeps a list of players, each with a random id and string properties, and stores it as an XML
 * document in a user file. names holds the order in which players were added or read, while
 * players maps each name to its record; PrintText writes from players, so the saved order is that
 * map's. Load tries the player's copy before the data copy and hands a broken or unreadable
 * player's copy to DamagedFileGuard, whose MaySave then gates Save. Names, keys and values are
 * checked on the way in so they fit the XML that PrintText writes.
 */
#include "shell/settings/PlayerList.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "shell/files/ByteBuffer.h"
#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"
#include "shell/system/Random.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

bool IsStorableText(const std::wstring& text) {
  // Allows only code points 32 to 255 except 127, so no control characters and nothing above 255.
  return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= 32 && c != 127 && c <= 255; });
}

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

std::string HexId(int32_t id) {
  char text[16];
  // Going through uint32_t, a negative id prints as its 32-bit pattern: -1 gives "ffffffff", which
  // ParseText reads back as -1.
  std::snprintf(text, sizeof(text), "%x", static_cast<uint32_t>(id));
  return text;
}

}  // namespace

PlayerList::PlayerList(FileSystem* files) : fileSystem(files) {}

PlayerList::~PlayerList() = default;

bool PlayerList::CanStoreName(const std::wstring& name) { return !name.empty() && IsStorableText(name); }

bool PlayerList::CanStoreKey(const std::wstring& key) {
  // Keys become element names in PrintText, so they must take a plain XML name form: a letter or
  // underscore first, then letters, digits, '_', '-' or '.'.
  if (key.empty() || !(IsAsciiLetter(key[0]) || key[0] == L'_')) return false;
  return std::all_of(key.begin(), key.end(), [](wchar_t c) {
    return IsAsciiLetter(c) || (c >= L'0' && c <= L'9') || c == L'_' || c == L'-' || c == L'.';
  });
}

bool PlayerList::AddPlayer(const std::wstring& name) {
  if (!CanStoreName(name)) {
    DebugStream() << "refused player name the player list cannot hold";
    return false;
  }
  // There is no duplicate check, so adding an existing name lists it twice in names and gives its
  // record a new id.
  names.push_back(name);
  players[name].uniqueID = Random32();
  return true;
}

bool PlayerList::HasPlayer(const std::wstring& name) const {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void PlayerList::RemovePlayer(const std::wstring& name) {
  auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) names.erase(found);
  // Erases the record even when the name was not in names; only the first occurrence in names is
  // removed.
  players.erase(name);
}

bool PlayerList::Load() {
  FileSystem* files = fileSystem != nullptr ? fileSystem : FileSystem::GetDefault();
  ByteBuffer buffer;
  damage.Clear();
  if (files == nullptr) return false;
  // The player's copy comes first, and the data copy below serves only as a default.
  const bool playersCopy = files->ReadUserFile(buffer, fileName, true);
  if (!playersCopy && files->HasUserFile(fileName)) {
    // There but unreadable: the player's data may still be in it.
    damage.KeepUnread(fileName);
    return false;
  }
  // When neither copy can be read, nothing changes and the guard stays clear.
  if (!playersCopy && !files->ReadFile(buffer, fileName)) return false;
  names.clear();
  // A copy, so buffer keeps the exact file bytes for KeepAside.
  ByteBuffer text = buffer;
  text.push_back(0);  // an empty file gives an empty buffer; parsing wants a terminator
  if (!ParseText(reinterpret_cast<const char*>(text.data()))) {
    DebugStream() << "broken player list: '" << fileName << "'";
    // Only the player's own copy is ever saved over; a broken default among the data is not.
    if (playersCopy) damage.KeepAside(*files, fileName, buffer, "broken player list");
    return false;
  }
  return true;
}

bool PlayerList::ParseText(const char* text) {
  TiXmlDocument document;
  document.Parse(text);
  if (document.Error()) return false;
  const TiXmlNode* root = document.FirstChild();
  if (root == nullptr) return false;
  for (const TiXmlElement* player = root->FirstChildElement("Player"); player != nullptr;
       player = player->NextSiblingElement("Player")) {
    const char* nameText = player->Attribute("name");
    // Players without a non-empty name attribute are skipped.
    if (nameText == nullptr || nameText[0] == 0) continue;
    const std::wstring name = NarrowToWide(nameText);
    names.push_back(name);
    // The attribute's presence alone marks the current player; if several have it, the last one
    // wins.
    if (player->Attribute("current") != nullptr) currentName = name;
    PlayerRecord& record = players[name];
    const char* id = player->Attribute("uniqueID");
    // Parsed as hex and cast back, so "ffffffff" gives -1; without the attribute the record keeps
    // the id it already had.
    if (id != nullptr && id[0] != 0) record.uniqueID = static_cast<int32_t>(std::strtoul(id, nullptr, 16) & 0xFFFFFFFFu);
    for (const TiXmlElement* property = player->FirstChildElement(); property != nullptr;
         property = property->NextSiblingElement()) {
      // Only child elements with text become properties. An empty element, which PrintText writes
      // for an empty value, reads back as absent, and GetString shows that as empty too.
      if (const char* value = property->GetText()) record.properties[NarrowToWide(property->Value())] = NarrowToWide(value);
    }
  }
  return true;
}

std::string PlayerList::PrintText() const {
  TiXmlDocument document;
  auto* root = new TiXmlElement("root");
  document.LinkEndChild(root);
  for (const auto& [name, record] : players) {
    auto* player = new TiXmlElement("Player");
    player->SetAttribute("name", WideToNarrow(name));
    player->SetAttribute("uniqueID", HexId(record.uniqueID));
    // Written as current="1"; ParseText only checks that the attribute exists.
    if (name == currentName) player->SetAttribute("current", 1);
    for (const auto& [key, value] : record.properties) {
      auto* property = new TiXmlElement(WideToNarrow(key));
      if (!value.empty()) property->LinkEndChild(new TiXmlText(WideToNarrow(value)));
      player->LinkEndChild(property);
    }
    root->LinkEndChild(player);
  }
  TiXmlPrinter printer;
  printer.SetIndent("\t");
  document.Accept(&printer);
  return printer.Str();
}

bool PlayerList::Save() {
  if (!damage.MaySave()) {
    DebugStream() << "not saving player list over its damaged copy: '" << fileName << "'";
    return false;
  }
  const std::string text = PrintText();
  FileSystem* files = fileSystem != nullptr ? fileSystem : FileSystem::GetDefault();
  if (files != nullptr && files->SaveWholeFile(fileName, text.data(), text.size(), false, true)) return true;
  DebugStream() << "can't save player list: '" << fileName << "'";
  return false;
}

std::wstring PlayerList::GetCurrentPlayerName() const { return currentName; }

std::optional<int32_t> PlayerList::GetCurrentPlayerId() const {
  const PlayerRecord* record = FindPlayer(currentName);
  if (record == nullptr) return std::nullopt;
  return record->uniqueID;
}

bool PlayerList::SetCurrentPlayer(const std::wstring& name) {
  // An empty name is accepted and clears the current player. The name need not be in the list, in
  // which case GetCurrentPlayerId gives nullopt.
  if (!name.empty() && !CanStoreName(name)) {
    DebugStream() << "refused player name the player list cannot hold";
    return false;
  }
  currentName = name;
  return true;
}

const std::wstring& PlayerList::GetFileName() const { return fileName; }

void PlayerList::SetFileName(const std::wstring& name) { fileName = name; }

const std::vector<std::wstring>& PlayerList::GetSortedNames() {
  // Sorts names in place, so GetNames also returns the sorted order afterwards.
  std::stable_sort(names.begin(), names.end());
  return names;
}

const std::vector<std::wstring>& PlayerList::GetNames() const { return names; }

const PlayerRecord* PlayerList::FindPlayer(const std::wstring& name) const {
  auto found = players.find(name);
  return found == players.end() ? nullptr : &found->second;
}

PlayerRecord* PlayerList::FindPlayerForWriting(const std::wstring& name) {
  auto found = players.find(name);
  return found == players.end() ? nullptr : &found->second;
}

void PlayerList::SetInt(const std::wstring& player, const std::wstring& key, int value) {
  SetString(player, key, IntToText(value));
}

void PlayerList::SetString(const std::wstring& player, const std::wstring& key, const std::wstring& value) {
  PlayerRecord* record = FindPlayerForWriting(player);
  // An unknown player is ignored without a log, while bad keys or values are logged and dropped.
  if (record == nullptr) return;
  if (!CanStoreKey(key) || !IsStorableText(value)) {
    DebugStream() << "refused player property the player list cannot hold: '" << key << "'";
    return;
  }
  record->properties[key] = value;
}

std::wstring PlayerList::GetString(const std::wstring& player, const std::wstring& key) const {
  const PlayerRecord* record = FindPlayer(player);
  if (record == nullptr) return {};
  auto found = record->properties.find(key);
  return found == record->properties.end() ? std::wstring() : found->second;
}

int PlayerList::GetInt(const std::wstring& player, const std::wstring& key) const {
  const std::wstring text = GetString(player, key);
  // An absent property, an unknown player or an empty value all give 0.
  return text.empty() ? 0 : WideCharsToInt(text.c_str());
}

}  // namespace zs
