// The results screen over the runway at a level's end: the level's three best models on photos
// with their scores, the stars earned against the level's thresholds and the three signature
// outfits. A passed level records its score and outfits in the player's progress; every level
// adds its best models to the player's gallery. From here the player goes on (to the level
// selection, or once to the end-game ceremony) or plays the level again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ItemRef.h"
#include "game/GameMode.h"
#include "game/LiveModeInstance.h"

class DressedModelActor;
class ModelRecord;

class LevelOutroMode : public GameMode, public LiveModeInstance<LevelOutroMode> {
 public:
  static constexpr const wchar_t* kName = L"LevelOutroMode";
  enum ClickCode : int32_t {
    kNext = 2000,
    kReplay = 2001,
    kPageOne = 2002,
    kPageTwo = 2003,
  };
  enum OutroState : int32_t { kOpened = 100, kShowing = 101 };
  static constexpr int kPhotoCount = 3;
  static constexpr int kStarCount = 5;
  // Star thresholds of a level that gives none of its own.
  static constexpr std::array<int32_t, kStarCount> kDefaultThresholds = {1000, 2000, 3000, 4000, 5000};

  LevelOutroMode();
  // Photos still held (the mode was deleted with the tree before its shutdown) go with it.
  ~LevelOutroMode() override;
  LevelOutroMode(const LevelOutroMode&) = delete;
  LevelOutroMode& operator=(const LevelOutroMode&) = delete;

  std::wstring GetSetupScriptId() const override { return GetScriptId(L"setup"); }
  std::wstring GetOpenScriptId() const override { return GetScriptId(L"open"); }
  std::wstring GetCloseScriptId() const override { return GetScriptId(L"close"); }
  std::wstring GetShutdownScriptId() const override { return GetScriptId(L"shutdown"); }

  void SetupDone() override;
  void DoState() override;
  bool HandleEvent(zs::Event& event) override;
  void ShutdownDone() override;

  // The score scale's thresholds for (stage, level): the level's own star points where it gives
  // them, the defaults for the rest.
  static std::array<int32_t, kStarCount> StarThresholds(int stage, int level);

  // A photo a script has deleted since reads null.
  const std::vector<zs::ItemRef<DressedModelActor>>& GetPhotoModels() const { return photoModels_; }
  const std::vector<zs::ItemRef<DressedModelActor>>& GetSignatureModels() const { return signatureModels_; }

 private:
  void ShowBestModels();
  void ShowStars(int stars, int32_t score, int stage, int level);
  void ShowSignatureOutfits(bool passed);
  void Next();
  void Replay();
  void ShowItem(const std::wstring& name, bool visible);
  DressedModelActor* AddPhoto(const std::wstring& holderName, const ModelRecord& record);
  void DeletePhotos();
  // Lets the runway go: clears its two close holds and runs its close phase, so that it closes
  // behind the next screen; nothing when no runway is alive.
  static void ReleaseRunway();

  // Set by next or play again: a second click before the close takes effect does nothing.
  bool leaving_ = false;
  // Owned, but a script may delete them first: held by weak links.
  std::vector<zs::ItemRef<DressedModelActor>> photoModels_;
  std::vector<zs::ItemRef<DressedModelActor>> signatureModels_;
};

// The live level outro, or null.
inline LevelOutroMode* GetLevelOutroMode() { return LevelOutroMode::GetLive(); }
