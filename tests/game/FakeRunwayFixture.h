// A runway set up by hand for the screens that read the runway at a level's end: it is the live
// runway while it exists, and records how its close is asked for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/GameMode.h"
#include "game/RunwayAccess.h"
#include "levels/player/ModelHolder.h"
#include "levels/player/ModelRecord.h"
#include "levels/styles/StyleEntry.h"

namespace modetest {

// The runway as the level outro reads it: scored models, a level score against five star
// thresholds, three signature outfits, and its close with the two holds.
class FakeRunway : public GameMode, public RunwayAccess {
 public:
  FakeRunway();
  ~FakeRunway() override;

  std::wstring GetSetupScriptId() const override { return {}; }
  std::wstring GetOpenScriptId() const override { return {}; }
  std::wstring GetCloseScriptId() const override { return {}; }
  std::wstring GetShutdownScriptId() const override { return {}; }

  GameMode& AsMode() override { return *this; }
  void Pause(bool) override {}
  bool IsPaused() const override { return false; }
  void SetRackItemsVisible(int, bool) override {}
  void EndLevel() override {}
  void QuitToLevelSelection(bool) override {}
  void ExitToMainMenu() override {}
  // Counts the close only when neither hold is set, as the runway's close does.
  void OnClose() override;
  bool IsEndingToOutro() const override { return endingToOutro; }
  void SetEndingToOutro(bool on) override { endingToOutro = on; }
  bool AreModelsSent() const override { return modelsSent; }
  void SetModelsSent(bool on) override { modelsSent = on; }
  std::wstring GetLevelName() const override { return L"T 0"; }
  int32_t GetLevelScore() const override { return score; }
  int LevelStarsForScore(int32_t value) const override;
  bool IsLevelPassed() const override { return LevelStarsForScore(score) > 2; }
  int StyleEntryCount() const override { return 1; }
  StyleEntry GetStyleEntry(int index) const override;
  const ModelHolder& GetModelHolder() const override { return models; }
  ModelRecord GetSignatureOutfit(int index) const override;
  istring GetSignatureOutfitGender(int index) const override;
  bool AnySignatureOutfitVisible() const override { return signatureVisible; }
  std::wstring PickModelDescription(const istring&) const override { return {}; }
  std::vector<std::wstring>& StyleCardQueue() override { return cards_; }

  ModelHolder models;
  int32_t score = 0;
  std::array<int32_t, 5> thresholds{100, 200, 300, 400, 500};
  std::wstring styleGender = L"female";
  std::array<ModelRecord, 3> signatures;
  std::array<std::wstring, 3> signatureGenders{L"female", L"female", L"female"};
  bool signatureVisible = true;
  bool endingToOutro = true;
  bool modelsSent = true;
  int closes = 0;
  int closeCalls = 0;

 private:
  std::vector<std::wstring> cards_;
};

}  // namespace modetest
