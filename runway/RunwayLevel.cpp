/*
 * Resolves the current player's level to its runway definition and answers the runway's questions
 * about it. Each of those answers falls back to zero, empty or a sentinel when no definition is
 * bound. Times are stored in seconds and returned in milliseconds. Stars are delegated to the
 * level data. The city picture list is built from fixed names under the level's city folder, with
 * names switched to the male set for levels whose style board holds only male entries.
 */
#include "runway/RunwayLevel.h"

#include <climits>

#include "data/catalog/CatalogIds.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/StageList.h"

std::wstring RunwayLevel::Load() {
  const PlayerProfile* profile = GetCurrentProfile();
  // Without a profile the name is empty, so Bind leaves the definition unbound.
  const std::wstring name = profile ? GetLevelName(profile->curStage, profile->curLevel) : std::wstring();
  Bind(name);
  return name;
}

void RunwayLevel::Bind(const std::wstring& levelName) {
  // The handle is reset first, so a failed bind leaves no definition rather than the previous
  // level's.
  data_ = TResourceHandle<RunwayLevelData>();
  if (!levelName.empty()) data_.Bind(istring(levelName));
  // This stays true for a missing definition or an empty board. A single entry that is not male
  // clears it.
  allMale_ = true;
  if (!data_) return;
  for (const StyleEntry& entry : data_->styleBoard) {
    if (entry.gender != kGenderMale) {
      allMale_ = false;
      break;
    }
  }
}

// Seconds are converted to truncated milliseconds; for example, 90.5 gives 90500.
int32_t RunwayLevel::StartTimeMs() const { return data_ ? static_cast<int32_t>(data_->startTime * 1000.0f) : 0; }

int32_t RunwayLevel::MaxTimeMs(bool doubleTimeActive) const {
  const int32_t ms = data_ ? static_cast<int32_t>(data_->maxTime * 1000.0f) : 0;
  // For example, 120000 becomes 60000 while double time is active.
  return doubleTimeActive ? ms / 2 : ms;
}

int32_t RunwayLevel::ModelTimeBonusMs() const {
  return data_ ? static_cast<int32_t>(data_->modelTimeBonus * 1000.0f) : 0;
}

int RunwayLevel::StyleEntryCount() const { return data_ ? static_cast<int>(data_->styleBoard.size()) : 0; }

StyleEntry RunwayLevel::GetStyleEntry(int index) const {
  if (index < 0 || index >= StyleEntryCount()) return StyleEntry();
  return data_->styleBoard[static_cast<size_t>(index)];
}

int RunwayLevel::LevelStarsForScore(int32_t score) const { return data_ ? data_->StarsForLevelScore(score) : 0; }

int RunwayLevel::OutfitStarsForScore(int32_t score) const { return data_ ? data_->StarsForOutfitScore(score) : 0; }

int32_t RunwayLevel::OutfitStarThreshold(int n) const {
  // Any n outside 1 to the threshold count also gives INT32_MAX.
  if (!data_ || n < 1 || n > OutfitStarThresholdCount()) return INT32_MAX;
  return data_->outfitStarPoints[static_cast<size_t>(n - 1)];
}

int RunwayLevel::OutfitStarThresholdCount() const {
  return data_ ? static_cast<int>(data_->outfitStarPoints.size()) : 0;
}

std::wstring RunwayLevel::GetCity() const { return data_ ? data_->bg : std::wstring(); }

std::wstring RunwayLevel::GetImageFolder() const { return L"images/modes/runway/cities/" + GetCity() + L"/"; }

std::vector<std::wstring> RunwayLevel::CityImageFiles() const {
  std::vector<std::wstring> names = {
      L"platform_panel.png",           L"platform_panel_shadow.png",   L"accessories_panel.png",
      L"accessories_panel_shadow.png", L"BG.jpg",                      L"female_shirt_bust_shadow.png",
      L"female_pants_bust_shadow.png", L"female_shoes_bust.png",       L"female_shoes_bust_shadow.png",
      L"female_suit_bust.png",         L"female_suit_bust_shadow.png", L"poster.png",
      L"f_signature.png",              L"f_signatureBig.png",
  };
  // These five numbered busts match the random choice of 1 to 5 in RackItem::ShowOnBust.
  if (GetCity() == L"LosAngeles") {
    for (const wchar_t* piece : {L"shirt", L"pants"}) {
      for (int i = 1; i <= 5; ++i) {
        names.push_back(std::wstring(L"female_") + piece + L"_bust" + std::to_wstring(i) + L".png");
      }
    }
  } else {
    names.push_back(L"female_shirt_bust.png");
    names.push_back(L"female_pants_bust.png");
  }
  const std::wstring folder = GetImageFolder();
  static const std::wstring kFemale = L"female_";
  std::vector<std::wstring> files;
  files.reserve(names.size());
  for (std::wstring& name : names) {
    // Only a leading "female_" is switched. "female_suit_bust.png" becomes "male_suit_bust.png",
    // while "BG.jpg" and "poster.png" stay as they are.
    if (allMale_ && name.compare(0, kFemale.size(), kFemale) == 0) name = L"male_" + name.substr(kFemale.size());
    files.push_back(folder + name);
  }
  return files;
}

std::wstring RunwayLevel::ImageFormatFor(const std::wstring& file) {
  // The match is case-sensitive and may fall anywhere in the path.
  return file.find(L"BG") != std::wstring::npos ? L"565" : L"";
}
