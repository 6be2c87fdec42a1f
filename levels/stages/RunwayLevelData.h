// One runway level as its "level" element describes it: clock, dressing rooms, star thresholds,
// style board, racks, signature outfits, outro attributes, starting power-ups and closet lists.
// A "level" holding only a name and closet lists is a closet definition ("Closet Casual").
// Read through TResourceHandle<RunwayLevelData> on the level's name; never changed once read.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "data/istring.h"
#include "levels/player/ClosetDesignerInfo.h"
#include "levels/stages/RackDefinition.h"
#include "levels/stages/SpecialOutfits.h"
#include "levels/styles/StyleEntry.h"

namespace zs {
class XmlData;
}

class RunwayLevelData {
 public:
  RunwayLevelData() = default;
  virtual ~RunwayLevelData() = default;

  // Fills a fresh record once; missing or empty attributes keep their defaults, children add to
  // the lists in document order, other tags are skipped.
  void Parse(zs::XmlData& element);

  // 0 to 5: the highest star whose threshold the score reaches, over the thresholds present
  // (at most five; the list may be out of order or short).
  int StarsForLevelScore(int32_t score) const;
  int StarsForOutfitScore(int32_t score) const;
  // The level-score threshold of star index + 1; INT32_MAX (never reached) when not given.
  int32_t LevelStarThreshold(int index) const;

  std::wstring name;
  std::vector<int32_t> levelStarPoints;
  std::wstring leftChar;
  std::wstring rightChar;
  std::vector<RackDefinition> racks;
  std::wstring bg;  // the runway's background set
  std::set<istring, IStringLessOp> boardStyles;
  StyleEntryQueue styleBoard;
  std::deque<int32_t> damagedClothing;  // one per styleBoard entry
  StyleEntryQueue showCardEntries;
  StyleEntryQueue playHintEntries;
  std::vector<istring> outroAttributes;
  std::vector<SpecialOutfit> specialOutfits;
  std::vector<istring> specialOutfitGenders;  // one per special outfit
  int32_t accessoryAppearPt = 0;  // points per extra rack refill; 0 = never
  int32_t numDressingRooms = 6;
  std::vector<int32_t> outfitStarPoints;
  int32_t goodOutfitMinScore = 0;
  float maxTime = 30.0f;  // seconds
  float startTime = 30.0f;
  float modelTimeBonus = 15.0f;
  std::vector<int32_t> initialPowerUps;  // PowerUpNames indices, -1 for an unknown name
  ClosetDesignerInfo closetDesignerInfo;
  bool editor = true;  // the runway shows its closet button
};

// The closet definition for a style: "Closet " + what follows the first "Female " in the
// style's name, else what follows the first "Male ", whichever first names a defined level;
// else the default (the clothing editor passes "Closet Default").
std::wstring ClosetNameForStyle(const istring& style, const std::wstring& defaultName);
