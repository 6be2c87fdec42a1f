// The closing ceremony, shown once when every level has a score: the player's eight best models
// stand dimmed on a stage and light up one by one as the stage script fades their score labels
// in, the best one with two particle effects, while camera flashes go off in the crowd. Its
// button (click 2099) leaves for the level selection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ItemRef.h"
#include "game/GameMode.h"
#include "game/LiveModeInstance.h"
#include "shell/geometry/Point.h"

namespace zs {
class Actor;
class ParticleRect;
}  // namespace zs

class EndGameMode : public GameMode, public LiveModeInstance<EndGameMode> {
 public:
  static constexpr const wchar_t* kName = L"EndGameMode";
  static constexpr int32_t kLeaveCode = 2099;
  static constexpr int kModelSlots = 8;
  static constexpr int kCrowdPointCount = 9;
  // Where the flashes go off, before the flash script's own offset of 222 pixels.
  static const zs::Point kCrowdPoints[kCrowdPointCount];
  static constexpr int kFlashOffset = 222;

  EndGameMode();
  // The ceremony models and the two effects are this mode's own, wherever they hang.
  ~EndGameMode() override;
  EndGameMode(const EndGameMode&) = delete;
  EndGameMode& operator=(const EndGameMode&) = delete;

  std::wstring GetSetupScriptId() const override { return GetScriptId(L"setup"); }
  std::wstring GetOpenScriptId() const override { return GetScriptId(L"open"); }
  std::wstring GetCloseScriptId() const override { return GetScriptId(L"close"); }
  std::wstring GetShutdownScriptId() const override { return GetScriptId(L"shutdown"); }

  void SetupDone() override;
  void Cycle() override;
  bool HandleEvent(zs::Event& event) override;

  // The title with the player's name in place of its first "%s" or "%ls", "%%" read as "%";
  // everything else, other markers included, stays as written.
  static std::wstring FormatTitle(const std::wstring& title, const std::wstring& name);
  // Defines the flash script's string-table entries for crowd point p and runs the script.
  void StartFlash(int point);

  // A model or effect a script has deleted since reads null.
  const std::vector<zs::ItemRef<zs::Actor>>& GetCeremonyModels() const { return ceremonyModels_; }
  zs::ParticleRect* GetWinnerEffectBack() const { return winnerEffectBack_.Get(); }
  zs::ParticleRect* GetWinnerEffectFront() const { return winnerEffectFront_.Get(); }

 private:
  void PlaceModels();
  void LightUpRevealedModels();
  void StartWinnerEffects();
  void DeleteOwned();

  // Owned, but a script may delete them first: held by weak links.
  std::vector<zs::ItemRef<zs::Actor>> ceremonyModels_;
  int32_t nextFlashTime_ = 0;
  bool flashing_ = false;
  bool leaving_ = false;
  zs::ItemRef<zs::ParticleRect> winnerEffectBack_;   // owned
  zs::ItemRef<zs::ParticleRect> winnerEffectFront_;  // owned
};

// The live ceremony, or null.
inline EndGameMode* GetEndGameMode() { return EndGameMode::GetLive(); }
