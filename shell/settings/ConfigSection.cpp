/*
 * Reads and rewrites one named section of an INI-style text file. Load and Save both call
 * ReadLines, which picks the file system and the folder order, and SplitLines, which cuts the
 * bytes into non-empty lines. Load turns the section's lines into entries. The Get and Set methods
 * then work only on those entries through FindKey, converting between wide values and stored
 * narrow text. Nothing reaches the file until Save merges the entries back into a fresh read of
 * it.
 */
#include "shell/settings/ConfigSection.h"

#include "shell/files/ByteBuffer.h"
#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

std::string Trim(const std::string& text) {
  const char* blanks = " \t\n";
  const size_t first = text.find_first_not_of(blanks);
  // A line made only of blanks trims to empty, and Load and Save treat it as blank.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Lines cut at every CR and LF; empty pieces vanish, so CR LF is one break.
std::vector<std::string> SplitLines(const ByteBuffer& buffer) {
  std::vector<std::string> lines;
  std::string current;
  const size_t size = buffer.empty() ? 0 : buffer.size() - 1;  // the read buffer's final 0
  for (size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(buffer[i]);
    if (c == '\r' || c == '\n') {
      if (!current.empty()) lines.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

// The name between "[" and the first "]" of a trimmed header line, or false.
bool HeaderName(const std::string& line, std::string& name) {
  if (line.empty() || line[0] != '[') return false;
  const size_t close = line.find(']');
  if (close == std::string::npos) return false;
  name = line.substr(1, close - 1);
  return true;
}

}  // namespace

ConfigSection::ConfigSection(std::wstring name, FileSystem* files, ConfigOwner fileOwner)
    : fileName(std::move(name)), fileSystem(files), owner(fileOwner) {}

ConfigSection::~ConfigSection() = default;

bool ConfigSection::ReadLines(std::vector<std::string>& lines) const {
  FileSystem* files = fileSystem != nullptr ? fileSystem : FileSystem::GetDefault();
  ByteBuffer buffer;
  if (files == nullptr) return false;
  // kPlayer tries the user folder first and the data second, and kGame the reverse; the first read
  // that succeeds is used.
  const bool read = owner == ConfigOwner::kPlayer
                        ? files->ReadUserFile(buffer, fileName, true) || files->ReadFile(buffer, fileName)
                        : files->ReadFile(buffer, fileName) || files->ReadUserFile(buffer, fileName, true);
  if (!read) return false;
  lines = SplitLines(buffer);
  return true;
}

bool ConfigSection::Load(const std::wstring& name) {
  sectionName = name;
  entries.clear();
  std::vector<std::string> lines;
  if (!ReadLines(lines)) return false;
  const std::string wanted = WideToNarrow(sectionName);
  bool inside = false;
  for (const auto& raw : lines) {
    const std::string line = Trim(raw);
    std::string header;
    if (line.empty()) continue;
    if (inside) {
      if (line[0] == '[') break;  // only the first matching section is read
      if (line[0] == '#' || line[0] == ';') {
        // Comments keep their whole trimmed text, so SectionText writes them back unchanged.
        entries.push_back({0, line, {}, {}});
      } else if (const size_t equals = line.find('='); equals != std::string::npos) {
        // Splits at the first '=': "a = b=c" gives key "a " and value " b=c". FindKey trims the
        // key when matching, but the value keeps its spaces. A line without '=' is dropped.
        entries.push_back({1, {}, line.substr(0, equals), line.substr(equals + 1)});
      }
    } else if (HeaderName(line, header) && header == wanted) {
      inside = true;
    }
  }
  // A section that holds only comments still counts as found.
  return !entries.empty();
}

std::string ConfigSection::SectionText() const {
  std::string text = "[";
  text += WideToNarrow(sectionName);
  text += "]\n";
  for (const auto& entry : entries) {
    text += entry.kind == 0 ? entry.line + "\n" : entry.key + "=" + entry.value + "\n";
  }
  return text;
}

bool ConfigSection::Save() {
  std::vector<std::string> lines;
  // A failed read leaves lines empty, so the file is written with this section alone.
  ReadLines(lines);
  const std::string wanted = WideToNarrow(sectionName);
  std::string text;
  bool written = false;
  bool skipping = false;
  for (const auto& raw : lines) {
    const std::string line = Trim(raw);
    std::string header;
    // Skipping ends at the next line that starts with '[', and that line is then handled below.
    if (skipping && !line.empty() && line[0] == '[') skipping = false;
    if (skipping) continue;
    if (HeaderName(line, header)) {
      if (header == wanted) {
        text += SectionText();  // every section of this name gets the current entries
        written = true;
        skipping = true;
      } else {
        text += line + "\n";
      }
    } else if (line.empty() || line[0] != '[') {
      // Other lines are copied trimmed, and blank ones become empty lines.
      text += line + "\n";
    }
  }
  // When the file has no section of this name, the section is appended at the end.
  if (!written) text += SectionText();
  FileSystem* files = fileSystem != nullptr ? fileSystem : FileSystem::GetDefault();
  if (files != nullptr && files->SaveWholeFile(fileName, text.data(), text.size(), false, true)) return true;
  DebugStream() << "can't save settings: '" << fileName << "'";
  return false;
}

const ConfigEntry* ConfigSection::FindKey(const std::wstring& key) const {
  const std::string wanted = Trim(WideToNarrow(key));
  for (const auto& entry : entries) {
    // Both sides are trimmed, so " volume " matches "volume"; when a key appears twice the first
    // one wins.
    if (entry.kind == 1 && Trim(entry.key) == wanted) return &entry;
  }
  return nullptr;
}

ConfigEntry* ConfigSection::FindKey(const std::wstring& key) {
  // Reuses the const search, since the entry lives in entries, which this non-const object may
  // change.
  return const_cast<ConfigEntry*>(static_cast<const ConfigSection*>(this)->FindKey(key));
}

std::wstring ConfigSection::GetString(const std::wstring& key, const std::wstring& defaultValue) const {
  const ConfigEntry* entry = FindKey(key);
  // The default is used only when the key is absent; an entry with any value, even an empty one,
  // is returned.
  return entry != nullptr ? NarrowToWide(entry->value) : defaultValue;
}

int ConfigSection::GetInt(const std::wstring& key, int defaultValue) const {
  const ConfigEntry* entry = FindKey(key);
  return entry != nullptr ? TextToInt(NarrowToWide(entry->value)) : defaultValue;
}

float ConfigSection::GetFloat(const std::wstring& key, float defaultValue) const {
  const ConfigEntry* entry = FindKey(key);
  return entry != nullptr ? TextToFloat(NarrowToWide(entry->value)) : defaultValue;
}

bool ConfigSection::GetBool(const std::wstring& key, bool defaultValue) const {
  const ConfigEntry* entry = FindKey(key);
  return entry != nullptr ? TextToBool(NarrowToWide(entry->value)) : defaultValue;
}

Color ConfigSection::GetColor(const std::wstring& key, const Color& defaultValue) const {
  const ConfigEntry* entry = FindKey(key);
  return entry != nullptr ? TextToColorDecimal(NarrowToWide(entry->value)) : defaultValue;
}

Point ConfigSection::GetPoint(const std::wstring& key, const Point& defaultValue) const {
  const ConfigEntry* entry = FindKey(key);
  return entry != nullptr ? TextToPoint(NarrowToWide(entry->value)) : defaultValue;
}

Rect ConfigSection::GetRect(const std::wstring& key, const Rect& defaultValue) const {
  const ConfigEntry* entry = FindKey(key);
  return entry != nullptr ? TextToRect(NarrowToWide(entry->value)) : defaultValue;
}

void ConfigSection::SetString(const std::wstring& key, const std::wstring& value) {
  // An existing key keeps its place and spelling, and only its value changes.
  if (ConfigEntry* entry = FindKey(key)) {
    entry->value = WideToNarrow(value);
    return;
  }
  // A new key needs a name, so an empty one is ignored.
  if (key.empty()) return;
  size_t position = entries.size();
  // New keys go right after the last key, ahead of any trailing comments: for key, comment, key,
  // comment the new key goes at index 3, and with no keys it is appended.
  for (size_t i = entries.size(); i > 0; --i) {
    if (entries[i - 1].kind == 1) {
      position = i;
      break;
    }
  }
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(position),
                 ConfigEntry{1, {}, WideToNarrow(key), WideToNarrow(value)});
}

void ConfigSection::SetInt(const std::wstring& key, int value) { SetString(key, IntToText(value)); }

void ConfigSection::SetFloat(const std::wstring& key, float value) { SetString(key, FloatToText(value)); }

void ConfigSection::SetBool(const std::wstring& key, bool value) { SetString(key, BoolToText(value)); }

void ConfigSection::SetColor(const std::wstring& key, const Color& value) { SetString(key, ColorToText(value)); }

void ConfigSection::SetPoint(const std::wstring& key, const Point& value) { SetString(key, PointToText(value)); }

void ConfigSection::SetRect(const std::wstring& key, const Rect& value) { SetString(key, RectToText(value)); }

bool ConfigSection::RemoveKey(const std::wstring& key) {
  const ConfigEntry* entry = FindKey(key);
  if (entry == nullptr) return false;
  // The pointer's offset from entries.data() gives its index.
  entries.erase(entries.begin() + (entry - entries.data()));
  return true;
}

int ConfigSection::CountKeys() const {
  int count = 0;
  // Comments are not counted.
  for (const auto& entry : entries) count += entry.kind == 1 ? 1 : 0;
  return count;
}

}  // namespace zs
