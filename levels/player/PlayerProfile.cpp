/*
 * Keeps one player's progress in memory and moves it to and from a player list stored as the
 * progress file. A process-wide atomic pointer names the current profile. The constructor claims
 * it, the destructor gives it up only while it still holds it, and the free functions at the end
 * read through it. LoadProfile fills a list from the file and ReadProfileValues copies its keys
 * into the profile. SaveProfile rebuilds the list's one player with WriteProfileValues and writes
 * it. The read and write methods must use the same key formats, since values are found again only
 * by key name.
 */
#include "levels/player/PlayerProfile.h"

#include <algorithm>
#include <atomic>
#include <cwchar>

#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKit.h"
#include "levels/player/TutorialTrigger.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/stages/StageList.h"
#include "platform/win32/CrtRandom.h"
#include "shell/files/FileNames.h"
#include "shell/files/FileSystem.h"
#include "shell/settings/PlayerList.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace {

// Made by the boot loader's thread, read by the main thread afterwards; the sweepstakes panel
// may flag an entry from the main thread at any time.
std::atomic<PlayerProfile*> currentProfile{nullptr};
// Set by SetPendingSweepstakesEntry while no profile exists; the next constructor takes it and
// clears it.
std::atomic<bool> pendingSweepstakesEntry{false};

constexpr const wchar_t* kSavesFolder = L"saves";
constexpr const wchar_t* kStarsToCompleteLevel = L"StarsToCompleteLevel";
// Only this many styles of a level's style board are offered on the choose-style screen.
constexpr int kChooseStyles = 5;

// The key with its numbers as "%i" puts them.
template <typename... Ints>
std::wstring Key(const wchar_t* format, Ints... numbers) {
  wchar_t key[256];
  // Example: Key(L"levelScores%i_%i", 2, 7) gives "levelScores2_7"; the keys used here are far
  // shorter than the 256-character buffer.
  std::swprintf(key, 256, format, numbers...);
  return key;
}

bool SlotInRange(int slot) { return slot >= 0 && slot < PlayerProfile::kOutfitSlots; }

// A stage or level index from the file, kept within the tables.
int ClampIndex(const wchar_t* key, int value) {
  // 9 is the last index of both kStages and kLevels; a file value of 12 reads as 9 and -1 as 0,
  // each with a log line.
  const int clamped = std::clamp(value, 0, 9);
  if (clamped != value) zs::DebugStream() << "progress file: " << key << " " << value << " read as " << clamped;
  return clamped;
}

}  // namespace

PlayerProfile::PlayerProfile(zs::FileSystem* files) : files_(files) {
  // The newest profile made becomes the current one, even if another still exists.
  currentProfile.store(this);
  Reset();
  // Taken after Reset, because Reset clears sweepstakesEntered. exchange reads and clears the flag
  // in one step, so only one profile can take an entry.
  if (pendingSweepstakesEntry.exchange(false)) sweepstakesEntered = true;
}

PlayerProfile::~PlayerProfile() {
  PlayerProfile* self = this;
  // Clears the pointer only when it still names this profile, so destroying an older profile
  // leaves a newer current one in place.
  currentProfile.compare_exchange_strong(self, nullptr);
}

PlayerProfile* GetCurrentProfile() { return currentProfile.load(); }

void SetPendingSweepstakesEntry() { pendingSweepstakesEntry.store(true); }

bool HasPendingSweepstakesEntry() { return pendingSweepstakesEntry.load(); }

void PlayerProfile::Reset() {
  playerName_.clear();
  closetStyles.clear();
  modelHolder_.Clear();
  curStage = curLevel = 0;
  endSequenceShowed = sweepstakesEntered = false;
  for (int stage = 0; stage < kStages; ++stage) {
    for (int level = 0; level < kLevels; ++level) {
      levelScores_[stage][level] = 0;
      for (std::wstring& outfit : levelOutfits_[stage][level]) outfit.clear();
    }
  }
  // Clearing first and then filling ids 0 to 30 leaves no other id in the map, so GetTutorTrigger
  // answers false for those ids.
  tutorTriggers_.clear();
  for (int id = 0; id < TutorTrigger_Count; ++id) tutorTriggers_[id] = true;
}

int PlayerProfile::GetLevelScore(int stage, int level) const {
  return InRange(stage, level) ? levelScores_[stage][level] : 0;
}

void PlayerProfile::RecordLevelScore(int stage, int level, int32_t score) {
  if (!InRange(stage, level)) return;
  if (levelScores_[stage][level] < score) levelScores_[stage][level] = score;
}

int PlayerProfile::LevelStars(int stage, int level) const {
  // The level's data is looked up by its name; an undefined level leaves the handle empty and
  // gives 0 stars.
  const TResourceHandle<RunwayLevelData> data{istring(GetLevelName(stage, level))};
  return data ? data->StarsForLevelScore(GetLevelScore(stage, level)) : 0;
}

int PlayerProfile::GetCurrentStage() const {
  // Counts fully scored stages wherever they sit: with stages 0 and 2 complete and stage 1 not,
  // the result is 2. The min keeps the result a valid stage index once all ten are complete.
  int complete = 0;
  for (int stage = 0; stage < kStages; ++stage) {
    bool all = true;
    for (int level = 0; level < kLevels; ++level) all = all && levelScores_[stage][level] > 0;
    complete += all;
  }
  return std::min(complete, kStages - 1);
}

int PlayerProfile::FirstUnfinishedLevel() const {
  // Read each time rather than kept: the constant loads with the globals, possibly after the
  // first call, and stays the same once loaded.
  const TResourceHandle<int> defined{istring(kStarsToCompleteLevel)};
  // A level counts as finished at 1 star when the constant is not defined.
  const int needed = defined ? *defined : 1;
  const int stage = GetCurrentStage();
  for (int level = 0; level < kLevels; ++level) {
    if (LevelStars(stage, level) < needed) return level;
  }
  // When every level meets the threshold, the last level is answered, so the result always stays a
  // valid level index.
  return kLevels - 1;
}

bool PlayerProfile::AllLevelsScored() const {
  for (int stage = 0; stage < kStages; ++stage) {
    for (int level = 0; level < kLevels; ++level) {
      if (levelScores_[stage][level] <= 0) return false;
    }
  }
  return true;
}

std::wstring PlayerProfile::GetLevelOutfit(int stage, int level, int slot) const {
  return InRange(stage, level) && SlotInRange(slot) ? levelOutfits_[stage][level][slot] : std::wstring();
}

void PlayerProfile::StoreLevelOutfit(int stage, int level, int slot, const ModelRecord& record) {
  if (!InRange(stage, level) || !SlotInRange(slot) || record.score <= 0) return;
  std::wstring& stored = levelOutfits_[stage][level][slot];
  // Only an empty slot is filled, so a second outfit for the same slot is dropped until
  // ClearLevelOutfit empties it.
  if (stored.empty()) stored = record.ToString();
}

void PlayerProfile::ClearLevelOutfit(int stage, int level, int slot) {
  if (InRange(stage, level) && SlotInRange(slot)) levelOutfits_[stage][level][slot].clear();
}

int PlayerProfile::CountLevelOutfits(int stage, int level) const {
  int count = 0;
  // Going through GetLevelOutfit makes a stage or level outside range count 0.
  for (int slot = 0; slot < kOutfitSlots; ++slot) count += !GetLevelOutfit(stage, level, slot).empty();
  return count;
}

bool PlayerProfile::GetTutorTrigger(int id) const {
  const auto found = tutorTriggers_.find(id);
  // An id never set reads as false rather than being added to the map.
  return found != tutorTriggers_.end() && found->second;
}

void PlayerProfile::SetTutorTrigger(int id, bool on) {
  if (id >= 0 && id < TutorTrigger_Count) tutorTriggers_[id] = on;
}

void PlayerProfile::CreateClosetItems() {
  for (auto& [styleName, style] : closetStyles) {
    for (ClosetStylePiece& piece : style) {
      // A piece with no kit, or with a kit that is not defined, is skipped and keeps its stored
      // generatedName.
      if (piece.shapeKit.empty()) continue;
      const TResourceHandle<ClothingKit> kit{istring(piece.shapeKit)};
      if (!kit) continue;
      const std::wstring made =
          CreateClothingItem(kit->GetType(), kit->GetGender(), piece.shapeKit, piece.baseColor, piece.accentColor,
                             piece.patternColor, piece.patternIdx, playerName_ + L"::", kPlayerClosetItem.GetText(), styleName);
      // A failed make leaves the previous generatedName in place.
      if (!made.empty()) piece.generatedName = made;
    }
  }
}

std::wstring PlayerProfile::ProgressFileName(const std::wstring& player) {
  // Escaping the name keeps separators and other path characters in a player's name from reaching
  // the path.
  return std::wstring(kSavesFolder) + L"/" + zs::EscapeFileName(player) + L"_player_data.xml";
}

bool PlayerProfile::LoadProfile() {
  if (playerName_.empty()) return false;
  auto list = std::make_unique<zs::PlayerList>(files_);
  list->SetFileName(ProgressFileName(playerName_));
  const bool loaded = list->Load();
  // The list is kept even when Load fails, so the next save to this file goes through its guard.
  loadedList_ = std::move(list);
  if (!loaded) return false;
  return ReadProfileValues(*loadedList_);
}

bool PlayerProfile::SaveProfile() {
  if (playerName_.empty()) return false;
  const std::wstring fileName = ProgressFileName(playerName_);
  // The list that loaded this file keeps its guard; any other save starts from a new list. Either
  // way the file gets this one player with exactly the profile's keys.
  std::unique_ptr<zs::PlayerList> list;
  // The loaded list is reused only for the same file name; after a rename the save starts from a
  // new list.
  if (loadedList_ && loadedList_->GetFileName() == fileName) list = std::move(loadedList_);
  if (!list) {
    list = std::make_unique<zs::PlayerList>(files_);
    list->SetFileName(fileName);
  }
  // Iterates over a copy of the names because RemovePlayer changes the list's own players.
  for (const std::wstring& name : std::vector<std::wstring>(list->GetNames())) list->RemovePlayer(name);
  // Values are written only once the player exists in the list and is its current player.
  bool saved = list->AddPlayer(playerName_) && list->SetCurrentPlayer(playerName_);
  if (saved) {
    WriteProfileValues(*list);
    zs::FileSystem* files = files_ != nullptr ? files_ : zs::FileSystem::GetDefault();
    // A first save of a new user folder makes its "saves" folder.
    saved = files != nullptr && files->CreateDirectory(kSavesFolder, false) && list->Save();
  }
  // The list is kept after a failed save too, so its guard still applies to the next attempt.
  loadedList_ = std::move(list);
  if (!saved) zs::DebugStream() << "progress not saved: '" << zs::PathForLog(fileName) << "'";
  return saved;
}

bool PlayerProfile::ReadProfileValues(const zs::PlayerList& list) {
  const std::wstring& player = playerName_;
  curStage = ClampIndex(L"curStage", list.GetInt(player, L"curStage"));
  curLevel = ClampIndex(L"curLevel", list.GetInt(player, L"curLevel"));
  int count = list.GetInt(player, L"closetStylesCount");
  // A damaged count larger than this would otherwise run the loop below through that many missing
  // keys.
  if (count > kMaxClosetStyles) {
    zs::DebugStream() << "progress file: closetStylesCount " << count << " read as " << kMaxClosetStyles;
    count = kMaxClosetStyles;
  }
  for (int i = 0; i < count; ++i) {
    // GetClosetStyle makes the entry, so two indexes with the same name share one style, and the
    // later index's pieces overwrite the earlier ones.
    ClosetStyle& style = GetClosetStyle(list.GetString(player, Key(L"closetStyles_%i_name", i)));
    for (int k = 0; k < static_cast<int>(style.size()); ++k) {
      ClosetStylePiece& piece = style[static_cast<size_t>(k)];
      piece.shapeKit = list.GetString(player, Key(L"closetStyles_%i_%i_shapeKit", i, k));
      piece.baseColor = list.GetString(player, Key(L"closetStyles_%i_%i_baseColor", i, k));
      piece.patternIdx = list.GetInt(player, Key(L"closetStyles_%i_%i_patternIdx", i, k));
      piece.patternColor = list.GetString(player, Key(L"closetStyles_%i_%i_patternColor", i, k));
      piece.accentColor = list.GetString(player, Key(L"closetStyles_%i_%i_accentColor", i, k));
      piece.generatedName = list.GetString(player, Key(L"closetStyles_%i_%i_generatedName", i, k));
    }
  }
  for (int stage = 0; stage < kStages; ++stage) {
    for (int level = 0; level < kLevels; ++level) {
      levelScores_[stage][level] = list.GetInt(player, Key(L"levelScores%i_%i", stage, level));
      for (int slot = 0; slot < kOutfitSlots; ++slot) {
        std::wstring outfit = list.GetString(player, Key(L"levelOutfits%i_%i_%i", stage, level, slot));
        // A bool once stood in these keys; it is no outfit.
        if (outfit == L"0" || outfit == L"1") outfit.clear();
        levelOutfits_[stage][level][slot] = outfit;
      }
    }
  }
  // Runs after the closet styles and the player's name are set, and replaces a generatedName read
  // from the file whenever an item is made.
  CreateClosetItems();
  // A missing key reads as 0, so a trigger missing from the file is off, unlike Reset, which turns
  // every trigger on.
  for (int id = 0; id < TutorTrigger_Count; ++id) tutorTriggers_[id] = list.GetInt(player, TutorialTriggerKey(id)) != 0;
  modelHolder_.Load(list, player);
  endSequenceShowed = list.GetInt(player, L"endSequenceShowed") != 0;
  sweepstakesEntered = list.GetInt(player, L"sweepstakesEntered") != 0;
  return true;
}

bool PlayerProfile::WriteProfileValues(zs::PlayerList& list) const {
  const std::wstring& player = playerName_;
  list.SetInt(player, L"curStage", curStage);
  list.SetInt(player, L"curLevel", curLevel);
  // Styles are numbered in the map's name order, so index i in the file need not match the index
  // it was read from.
  list.SetInt(player, L"closetStylesCount", static_cast<int>(closetStyles.size()));
  int i = 0;
  for (const auto& [name, style] : closetStyles) {
    list.SetString(player, Key(L"closetStyles_%i_name", i), name);
    for (int k = 0; k < static_cast<int>(style.size()); ++k) {
      const ClosetStylePiece& piece = style[static_cast<size_t>(k)];
      list.SetString(player, Key(L"closetStyles_%i_%i_shapeKit", i, k), piece.shapeKit);
      list.SetString(player, Key(L"closetStyles_%i_%i_baseColor", i, k), piece.baseColor);
      list.SetInt(player, Key(L"closetStyles_%i_%i_patternIdx", i, k), piece.patternIdx);
      list.SetString(player, Key(L"closetStyles_%i_%i_patternColor", i, k), piece.patternColor);
      list.SetString(player, Key(L"closetStyles_%i_%i_accentColor", i, k), piece.accentColor);
      list.SetString(player, Key(L"closetStyles_%i_%i_generatedName", i, k), piece.generatedName);
    }
    ++i;
  }
  for (int stage = 0; stage < kStages; ++stage) {
    for (int level = 0; level < kLevels; ++level) {
      list.SetInt(player, Key(L"levelScores%i_%i", stage, level), levelScores_[stage][level]);
      for (int slot = 0; slot < kOutfitSlots; ++slot) {
        list.SetString(player, Key(L"levelOutfits%i_%i_%i", stage, level, slot), levelOutfits_[stage][level][slot]);
      }
    }
  }
  // The bool is stored as 1 or 0, which ReadProfileValues turns back with != 0.
  for (int id = 0; id < TutorTrigger_Count; ++id) list.SetInt(player, TutorialTriggerKey(id), GetTutorTrigger(id));
  modelHolder_.Save(list, player);
  list.SetInt(player, L"endSequenceShowed", endSequenceShowed);
  list.SetInt(player, L"sweepstakesEntered", sweepstakesEntered);
  return true;
}

void CollectChooseStyleNames(std::vector<std::wstring>& closetMatches, std::vector<std::wstring>& freeStyles) {
  const PlayerProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return;
  // curStage and curLevel are used as stored; GetLevelName receives values outside 0 to 9
  // unchanged.
  const TResourceHandle<RunwayLevelData> level{istring(GetLevelName(profile->curStage, profile->curLevel))};
  if (!level) return;
  std::vector<std::wstring> styles;
  for (const istring& style : level->boardStyles) {
    // Keeps only the board's first five styles, in board order.
    if (static_cast<int>(styles.size()) == kChooseStyles) break;
    styles.push_back(style.GetText());
  }
  closetMatches.clear();
  for (const auto& [name, style] : profile->closetStyles) {
    // Walking the map gives the matches in closet-name order, not board order.
    if (std::find(styles.begin(), styles.end(), name) != styles.end()) closetMatches.push_back(name);
  }
  freeStyles.clear();
  for (const std::wstring& style : styles) {
    // HasClosetStyle compares names exactly, so a style whose name differs only in letter case
    // counts as free.
    if (!profile->HasClosetStyle(style)) freeStyles.push_back(style);
  }
}

std::wstring GetStageMusicName() {
  const PlayerProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return {};
  // crt_rand() % 2 picks between the "_0" and "_1" tracks of the stage.
  return GetStageName(profile->curStage) + L"_" + zs::IntToText(crt_rand() % 2);
}

std::wstring CurrentSceneFileName() {
  const PlayerProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return {};
  // Example: stage 2, level 7 gives "scene_2_7.xml".
  return L"scene_" + zs::IntToText(profile->curStage) + L"_" + zs::IntToText(profile->curLevel) + L".xml";
}
