/*
 * Reads one runway level from its element: attributes first, with the three clock times bounded to
 * a day, then each known child tag handed to its reader, which appends to the record's lists. Star
 * queries compare a score against the threshold lists, and ClosetNameForStyle maps a style name to
 * a defined closet level.
 */
#include "levels/stages/RunwayLevelData.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/NameTables.h"
#include "data/TResourceHandle.h"
#include "levels/ChildElements.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace {

constexpr size_t kStarCount = 5;

void ReadStarPoints(zs::XmlData& element, std::vector<int32_t>& points) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    if (child.GetTagName() != L"star") return;
    int score = 0;
    child.GetInt(L"score", score, 0);
    // A star without a score counts 0, which any non-negative score reaches; thresholds keep
    // document order.
    points.push_back(score);
  });
}

void ReadStyleBoard(zs::XmlData& element, RunwayLevelData& level) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    if (child.GetTagName() != L"StyleEntry") return;
    bool showCard = false;
    bool playHint = false;
    int damaged = 0;
    const StyleEntry entry = ReadStyleEntry(child, showCard, playHint, damaged);
    level.boardStyles.insert(entry.style);
    // Pushed for every entry, keeping damagedClothing index-aligned with styleBoard.
    level.damagedClothing.push_back(damaged);
    level.styleBoard.push_back(entry);
    if (showCard) level.showCardEntries.push_back(entry);
    if (playHint) level.playHintEntries.push_back(entry);
  });
}

void ReadOutroAttributes(zs::XmlData& element, std::vector<istring>& attributes) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    if (child.GetTagName() != L"attribute") return;
    istring id;
    GetIStringAttribute(child, L"att", id, std::wstring());
    // An attribute child without "att" still adds an entry, the empty id.
    attributes.push_back(id);
  });
}

void ReadInitialPowerUps(zs::XmlData& element, std::vector<int32_t>& powerUps) {
  ForEachChildElement(element, [&](zs::XmlData& child) {
    if (child.GetTagName() != L"PowerUp") return;
    std::wstring id;
    child.GetString(L"id", id, std::wstring());
    // Unknown names are kept as -1 rather than dropped, so the list holds one value per PowerUp
    // child.
    powerUps.push_back(IndexInStringTable(zs::TrimText(id), PowerUpNames, kPowerUpCount));
  });
}

// A short list counts only the thresholds it has; a sixth and later never count.
int StarsFor(const std::vector<int32_t>& thresholds, int32_t score) {
  int stars = 0;
  for (size_t i = 0; i < kStarCount && i < thresholds.size(); ++i) {
    // No break: each reached threshold overwrites, so with thresholds {100, 50, 300} a score of
    // 120 gets 2, since 50 is the last one reached.
    if (score >= thresholds[i]) stars = static_cast<int>(i) + 1;
  }
  return stars;
}

// The level clock's times in seconds (0 to a day): the runway counts them in 32-bit milliseconds.
constexpr float kMaxLevelSeconds = 86400.0f;

void BoundSeconds(const wchar_t* name, float& seconds, float fallback) {
  // NaN fails both comparisons, so it falls through to the bounding below.
  if (seconds >= 0.0f && seconds <= kMaxLevelSeconds) return;
  // NaN takes the fallback; -5 becomes 0 and 90000 becomes 86400.
  const float bounded = std::isnan(seconds) ? fallback : std::clamp(seconds, 0.0f, kMaxLevelSeconds);
  zs::DebugStream() << L"level: " << name << L" " << seconds << L" read as " << bounded;
  seconds = bounded;
}

}  // namespace

void RunwayLevelData::Parse(zs::XmlData& element) {
  element.GetString(L"name", name, std::wstring());
  element.GetString(L"bg", bg, std::wstring());
  element.GetInt(L"numDressingRooms", numDressingRooms, 6);
  element.GetInt(L"accessoryAppearPt", accessoryAppearPt, 0);
  element.GetFloat(L"maxTime", maxTime, 30.0f);
  element.GetFloat(L"startTime", startTime, 30.0f);
  element.GetFloat(L"modelTimeBonus", modelTimeBonus, 15.0f);
  // Bounded after reading, so a written value outside 0..86400 is logged and clamped rather than
  // rejected.
  BoundSeconds(L"maxTime", maxTime, 30.0f);
  BoundSeconds(L"startTime", startTime, 30.0f);
  BoundSeconds(L"modelTimeBonus", modelTimeBonus, 15.0f);
  element.GetInt(L"goodOutfitMinScore", goodOutfitMinScore, 0);
  element.GetString(L"leftChar", leftChar, std::wstring());
  element.GetString(L"rightChar", rightChar, std::wstring());
  element.GetBool(L"editor", editor, true);
  // Children are matched by exact tag in document order; a repeated tag appends to the same lists.
  ForEachChildElement(element, [&](zs::XmlData& child) {
    const std::wstring tag = child.GetTagName();
    if (tag == L"outfitStarPoints") {
      ReadStarPoints(child, outfitStarPoints);
    } else if (tag == L"levelStarPoints") {
      ReadStarPoints(child, levelStarPoints);
    } else if (tag == L"StyleBoard") {
      ReadStyleBoard(child, *this);
    } else if (tag == L"racks") {
      ReadRacks(child, racks);
    } else if (tag == L"specialOutfits") {
      ReadSpecialOutfits(child, specialOutfits, specialOutfitGenders);
    } else if (tag == L"outroAttributes") {
      ReadOutroAttributes(child, outroAttributes);
    } else if (tag == L"initialPowerUps") {
      ReadInitialPowerUps(child, initialPowerUps);
    } else if (tag == L"closetDesignerInfo") {
      ReadClosetDesignerInfo(child, closetDesignerInfo);
    }
  });
}

int RunwayLevelData::StarsForLevelScore(int32_t score) const { return StarsFor(levelStarPoints, score); }

int RunwayLevelData::StarsForOutfitScore(int32_t score) const { return StarsFor(outfitStarPoints, score); }

int32_t RunwayLevelData::LevelStarThreshold(int index) const {
  // Negative or past-the-end indices give INT32_MAX, a threshold no int32_t score exceeds.
  if (index < 0 || static_cast<size_t>(index) >= levelStarPoints.size()) return INT32_MAX;
  return levelStarPoints[static_cast<size_t>(index)];
}

std::wstring ClosetNameForStyle(const istring& style, const std::wstring& defaultName) {
  const std::wstring& text = style.GetText();
  // "Female " is tried first: "Female Casual" gives "Closet Casual"; a prefix found mid-name also
  // counts, taking the text after it.
  for (const wchar_t* prefix : {L"Female ", L"Male "}) {
    const size_t at = text.find(prefix);
    if (at == std::wstring::npos) continue;
    std::wstring candidate = L"Closet " + text.substr(at + std::char_traits<wchar_t>::length(prefix));
    // Returned only when that name is a defined level; otherwise the next prefix is tried, then
    // the default.
    if (TResourceHandle<RunwayLevelData>(istring(candidate))) return candidate;
  }
  return defaultName;
}
