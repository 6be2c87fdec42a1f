// The level a runway plays: the current player's stage and level, bound to the level's
// definition, and the numbers the runway objects derive from it (times in milliseconds, stars,
// style entries, the city's picture folder).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/TResourceHandle.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/styles/StyleEntry.h"

class RunwayLevel {
 public:
  // Binds the current profile's current level; the level's resource name comes back (empty
  // without a profile). Without a definition Data() stays null.
  std::wstring Load();
  // The stage's level name as the level itself.
  void Bind(const std::wstring& levelName);

  const RunwayLevelData* Data() const { return data_.Get(); }
  bool IsAllMale() const { return allMale_; }

  int32_t StartTimeMs() const;
  // Halved while the double-time special run is active.
  int32_t MaxTimeMs(bool doubleTimeActive) const;
  int32_t ModelTimeBonusMs() const;
  int StyleEntryCount() const;
  // The empty entry for an index outside the board.
  StyleEntry GetStyleEntry(int index) const;
  int LevelStarsForScore(int32_t score) const;
  int OutfitStarsForScore(int32_t score) const;
  // The outfit score of star n (from 1); INT32_MAX (never reached) when the level gives none.
  int32_t OutfitStarThreshold(int n) const;
  int OutfitStarThresholdCount() const;
  // "images/modes/runway/cities/" + the level's "bg" + "/".
  std::wstring GetImageFolder() const;
  std::wstring GetCity() const;
  // The city's pictures a runway preloads, in the city folder: the "male_" sets for a level of
  // male models only, five shirt and five pants busts in "LosAngeles".
  std::vector<std::wstring> CityImageFiles() const;
  // "565" (16-bit) for a file whose name holds "BG", else the picture's own format.
  static std::wstring ImageFormatFor(const std::wstring& file);

 private:
  TResourceHandle<RunwayLevelData> data_;
  bool allMale_ = true;
};
