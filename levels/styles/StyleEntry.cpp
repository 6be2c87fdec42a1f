/*
 * Reads style board cards: gender, the style (prefixed with a gender when the plain name is
 * undefined), special-run lengths capped at an hour, the power-up index and the style section
 * split on ";". Also holds the name-table lookup and the gender-from-name test used by the level
 * readers.
 */
#include "levels/styles/StyleEntry.h"

#include "data/NameTables.h"
#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "framework/resources/XmlData.h"
#include "levels/styles/StyleData.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace {

int IntAttribute(zs::XmlData& element, const wchar_t* name) {
  std::wstring text;
  // Read as text with default "0", so a missing attribute converts to 0 through TextToInt.
  element.GetString(name, text, L"0");
  return zs::TextToInt(text);
}

// A special run's length in seconds (0 to an hour): the runway counts it in milliseconds.
constexpr int kMaxRunSeconds = 3600;

int RunSeconds(zs::XmlData& element, const wchar_t* name) {
  const int seconds = IntAttribute(element, name);
  // A value above 3600, say 5000, is logged and read as 3600.
  if (seconds <= kMaxRunSeconds) return seconds;
  zs::DebugStream() << L"style board: " << name << L" " << seconds << L" read as " << kMaxRunSeconds;
  return kMaxRunSeconds;
}

// "name;first;second": the section and its two numbers; with one ";" both numbers are the text
// after it, with none the whole text is the section and both numbers.
void SplitSection(const std::wstring& text, StyleEntry& entry) {
  const size_t first = text.find(L';');
  const size_t last = text.rfind(L';');
  if (first == std::wstring::npos) {
    entry.section = istring(text);
    entry.sectionNumber1 = entry.sectionNumber2 = zs::TextToInt(text);
    return;
  }
  entry.section = istring(text.substr(0, first));
  const std::wstring afterLast = text.substr(last + 1);
  // For "Walk;2;5" this gives Walk, 2 and 5; for "Walk;7" both numbers are 7, since first equals
  // last.
  entry.sectionNumber1 = zs::TextToInt(first == last ? afterLast : text.substr(first + 1, last - first - 1));
  entry.sectionNumber2 = zs::TextToInt(afterLast);
}

}  // namespace

StyleEntry::StyleEntry() : gender(kGenderFemale) {}

StyleEntry ReadStyleEntry(zs::XmlData& element, bool& showCard, bool& playHint, int& damagedClothing) {
  StyleEntry entry;
  entry.style = istring();
  GetIStringAttribute(element, L"style", entry.style, std::wstring());
  std::wstring powerUpText;
  element.GetString(L"powerUp", powerUpText, std::wstring());
  istring gender;
  GetIStringAttribute(element, L"gender", gender, std::wstring());
  entry.gender = istring(zs::ToLowerText(gender.GetText()));
  // The plain name is tried first; only when it is undefined is the prefix added, so "Casual" on a
  // male card becomes "Male Casual" without checking that name either.
  if (!TResourceHandle<StyleData>(entry.style)) {
    entry.style = istring((entry.gender == kGenderMale ? L"Male " : L"Female ") + entry.style.GetText());
  }
  element.GetBool(L"showCard", showCard, false);
  element.GetBool(L"playHint", playHint, false);
  std::wstring sectionText;
  element.GetString(L"styleSection", sectionText, std::wstring());
  entry.climax = RunSeconds(element, L"climax");
  entry.pairs = RunSeconds(element, L"pairs");
  entry.doubleTime = RunSeconds(element, L"doubleTime");
  // Passed out through the reference rather than stored on the card; a missing attribute reads as
  // 0.
  damagedClothing = IntAttribute(element, L"damagedClothing");
  entry.powerUp = IndexInStringTable(zs::TrimText(powerUpText), PowerUpNames, kPowerUpCount);
  // An absent styleSection gives the empty section and both numbers from TextToInt of the empty
  // text.
  SplitSection(sectionText, entry);
  return entry;
}

istring GenderFromName(const std::wstring& text, const istring& defaultGender) {
  // A prefix test on the lower-cased text, so "Male model" and "males" both match.
  const std::wstring lower = zs::ToLowerText(text);
  // Literals, not the ids' texts: an id keeps the spelling it was first interned with.
  if (lower.starts_with(L"male")) return kGenderMale;
  if (lower.starts_with(L"female")) return kGenderFemale;
  return defaultGender;
}

int32_t IndexInStringTable(const std::wstring& text, const wchar_t* const* table, int count) {
  for (int i = 0; i < count; ++i) {
    // Null table entries are skipped; the first match wins when names repeat.
    if (table[i] != nullptr && text == table[i]) return i;
  }
  return -1;
}
