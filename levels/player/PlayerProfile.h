// The progress of the player who is playing: best level scores with their stars, up to three
// saved outfits per level, the closet styles designed in the clothing editor, the tutorial
// popups still to show, the stage and level last chosen and the saved models. One live profile,
// the current one, is reached through GetCurrentProfile; it is an Item named after the player,
// never put in the item tree.
//
// Progress file: "saves/" + the escaped player name + "_player_data.xml" in the user folder, a
// player list holding this one player. The game loads it after Reset and SetName, and saves it
// at a level's end, from the in-game menu and when it quits.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Item.h"
#include "levels/player/ClosetStylePiece.h"
#include "levels/player/ModelHolder.h"
#include "levels/player/ModelRecord.h"

namespace zs {
class FileSystem;
class PlayerList;
}  // namespace zs

class PlayerProfile : public zs::Item {
 public:
  static constexpr int kStages = 10;
  static constexpr int kLevels = 10;
  static constexpr int kOutfitSlots = 3;
  // More closet styles than this in a file are not read: a damaged count cannot hold the load.
  static constexpr int kMaxClosetStyles = 1000;

  // Becomes the current profile and starts reset; takes over a sweepstakes entry made while
  // there was none. files null means the application's.
  explicit PlayerProfile(zs::FileSystem* files = nullptr);
  ~PlayerProfile() override;
  PlayerProfile(const PlayerProfile&) = delete;

  std::wstring GetName() const override { return playerName_; }
  void SetName(const std::wstring& name) override { playerName_ = name; }

  // A new player: no name, scores, outfits, closet styles or models; stage and level 0; flags
  // off; every tutorial trigger on.
  void Reset();

  // Stage and level outside 0 to 9 (and slots outside 0 to 2) hold nothing: reads answer 0 or
  // empty and writes change nothing.
  int GetLevelScore(int stage, int level) const;
  bool HasLevelScore(int stage, int level) const { return GetLevelScore(stage, level) > 0; }
  // Keeps the higher of the stored and the new score.
  void RecordLevelScore(int stage, int level, int32_t score);
  // Stars 0 to 5 of the stored score by the level's thresholds; 0 for an undefined level.
  int LevelStars(int stage, int level) const;
  // The number of stages whose ten levels are all scored (anywhere, not only a leading run),
  // at most 9.
  int GetCurrentStage() const;
  // The first level of GetCurrentStage below the "StarsToCompleteLevel" stars (1 when that
  // constant is not defined); 9 when every level reaches it.
  int FirstUnfinishedLevel() const;
  bool AllLevelsScored() const;

  std::wstring GetLevelOutfit(int stage, int level, int slot) const;
  // Stores the record's text when its score is above 0 and the slot is empty: the first outfit
  // stored in a slot stays.
  void StoreLevelOutfit(int stage, int level, int slot, const ModelRecord& record);
  void ClearLevelOutfit(int stage, int level, int slot);
  // Non-empty slots of the level, 0 to 3.
  int CountLevelOutfits(int stage, int level) const;

  // False for an id outside 0 to 30; setting one changes nothing.
  bool GetTutorTrigger(int id) const;
  void SetTutorTrigger(int id, bool on);

  // The style of the name, made with three empty pieces when missing.
  ClosetStyle& GetClosetStyle(const std::wstring& name) { return closetStyles[name]; }
  bool HasClosetStyle(const std::wstring& name) const { return closetStyles.count(name) != 0; }
  // Makes the run-time clothing item of every piece whose kit is defined (named after the player
  // and marked as a closet item and with its style) and keeps its name in generatedName. Items
  // made for earlier values stay defined.
  void CreateClosetItems();

  ModelHolder& GetModelHolder() { return modelHolder_; }
  const ModelHolder& GetModelHolder() const { return modelHolder_; }

  // "saves/" + escaped name + "_player_data.xml": any name stays one file inside "saves".
  static std::wstring ProgressFileName(const std::wstring& player);
  // Reads the player's progress file into the profile. False, changing nothing, for an empty
  // name or a file that is missing or does not load (a damaged one is kept aside first).
  bool LoadProfile();
  // Writes the profile as the file's one player, replacing the file whole. False, with a log
  // line naming the file, when the save fails; false for an empty name.
  bool SaveProfile();
  // The record of the player named like the profile into the profile; a missing key reads as 0
  // or empty. Stage and level are kept within 0 to 9.
  bool ReadProfileValues(const zs::PlayerList& list);
  // The profile into the record of the player named like it.
  bool WriteProfileValues(zs::PlayerList& list) const;

  // Read and written directly by the level selection, the game flow and the clothing editor;
  // values outside 0 to 9 select nothing.
  int curStage = 0;
  int curLevel = 0;
  // Ordered by name, letter case counting.
  std::map<std::wstring, ClosetStyle> closetStyles;
  bool endSequenceShowed = false;
  bool sweepstakesEntered = false;

 private:
  static bool InRange(int stage, int level) { return stage >= 0 && stage < kStages && level >= 0 && level < kLevels; }

  std::wstring playerName_;
  int32_t levelScores_[kStages][kLevels] = {};
  std::wstring levelOutfits_[kStages][kLevels][kOutfitSlots];
  std::map<int, bool> tutorTriggers_;
  ModelHolder modelHolder_;
  zs::FileSystem* files_;
  // The list last loaded, kept for its damaged-file guard: a save to the same file goes through
  // it, so a damaged file that could not be kept aside is not saved over.
  std::unique_ptr<zs::PlayerList> loadedList_;
};

// The live profile, or null before the first is made and after it goes.
PlayerProfile* GetCurrentProfile();
// The player entered the sweepstakes while no profile existed: the next profile takes it.
void SetPendingSweepstakesEntry();
// Whether such an entry waits for the next profile.
bool HasPendingSweepstakesEntry();

// For the choose-style screen, over the first five styles of the current profile's current
// level's style board: the closet style names that equal one of them (closet order), and those
// styles that equal no closet style name (board order); texts compare exactly. Both lists are
// left untouched without a current profile or a defined level.
void CollectChooseStyleNames(std::vector<std::wstring>& closetMatches, std::vector<std::wstring>& freeStyles);
// The current stage's name + "_0" or "_1" at random; "" without a current profile.
std::wstring GetStageMusicName();
// "scene_" + current stage + "_" + current level + ".xml"; "" without a current profile.
std::wstring CurrentSceneFileName();
