// The mode in which one runway level is played. It loads the level's pictures on its own thread
// behind the main flow's small loading bar, builds the runway screen from its setup script, runs
// the level clock, routes the mouse to the runway objects it owns, hands models to the scoring
// show and leaves the level by its end, the level selection or the main menu.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/istring.h"
#include "framework/ItemRef.h"
#include "game/GameMode.h"
#include "game/RunwayAccess.h"
#include "game/TutorialManager.h"
#include "runway/RunwayLevel.h"
#include "runway/board/ScoreAndResults.h"
#include "runway/powerups/PowerUpSlots.h"
#include "runway/racks/ClosetRack.h"
#include "runway/racks/MouseDrugger.h"
#include "runway/racks/Racks.h"
#include "runway/rooms/DressingRooms.h"
#include "scoring/rules/ModelScoringResult.h"
#include "shell/system/Thread.h"

namespace zs {
class ClockHandler;
}

class RunwayMode : public GameMode, public zs::Thread, public RunwayAccess {
 public:
  static constexpr const wchar_t* kScript = L"xml/scripts/RunwayMode.xml";
  // Click ids of the runway screen's buttons.
  enum ClickId : int32_t {
    kSendRoom0 = 2100,
    kSendRoom2 = 2102,
    kSendAllFirst = 2200,
    kSendAllLast = 2203,
    kShowSignatureOutfits = 2300,
    kPauseButton = 3000,
    kClosetButton = 3001,
    kPowerUpSlotFirst = 4000,
    kPowerUpSlotLast = 4005,
  };

  RunwayMode();
  ~RunwayMode() override;
  RunwayMode(const RunwayMode&) = delete;
  RunwayMode& operator=(const RunwayMode&) = delete;

  // Game mode.
  void Cue(zs::Base* sender, int32_t kind, intptr_t data) override;
  void Cycle() override;
  bool HandleEvent(zs::Event& event) override;
  bool DispatchEvent(zs::Event& event) override;
  void Pause(bool pause) override;
  void DoState() override;
  std::wstring GetSetupScriptId() const override;
  std::wstring GetOpenScriptId() const override;
  std::wstring GetCloseScriptId() const override;
  std::wstring GetShutdownScriptId() const override;
  void OnBoot() override;
  void OnClose() override;
  void OnShutdown() override;
  void SetupDone() override;

  // RunwayAccess.
  GameMode& AsMode() override { return *this; }
  bool IsPaused() const override;
  void SetRackItemsVisible(int rack, bool visible) override;
  void EndLevel() override;
  void QuitToLevelSelection(bool scoringShowRunning) override;
  void ExitToMainMenu() override;
  bool IsEndingToOutro() const override { return endingToOutro; }
  void SetEndingToOutro(bool on) override { endingToOutro = on; }
  bool AreModelsSent() const override { return modelsSent; }
  void SetModelsSent(bool on) override { modelsSent = on; }
  std::wstring GetLevelName() const override { return levelName; }
  int32_t GetLevelScore() const override { return scoreAndResults.GetLevelScore(); }
  int LevelStarsForScore(int32_t score) const override { return level.LevelStarsForScore(score); }
  bool IsLevelPassed() const override;
  int StyleEntryCount() const override { return level.StyleEntryCount(); }
  StyleEntry GetStyleEntry(int index) const override { return level.GetStyleEntry(index); }
  const ModelHolder& GetModelHolder() const override { return scoreAndResults.GetBestModels(); }
  ModelRecord GetSignatureOutfit(int index) const override;
  istring GetSignatureOutfitGender(int index) const override;
  bool AnySignatureOutfitVisible() const override;
  std::wstring PickModelDescription(const istring& gender) const override;
  std::vector<std::wstring>& StyleCardQueue() override { return styleCardQueue; }

  // Mouse input for the runway objects, in their fixed order; true when one took it.
  bool DispatchManagerEvent(int32_t kind, zs::Point point);
  // The signature-outfit showcase (click 2300).
  void ShowSignatureOutfits();
  // Level set-up and start.
  void PrepareLevel();
  void StartLevel();
  void AttachRunwayObjects();
  // The city's pictures on the runway background and the accessory panel.
  void ShowCityImages();
  // Ends a Dazzle countdown.
  void EndStartDelay();
  // Hands the listed rooms' models to the scoring show.
  void SendModelsToScoring(const std::vector<int>& rooms);
  // The scoring show's rooms: the last sent list.
  void GetModelsForScoring(std::vector<int>& rooms) const { rooms = sentRooms; }
  // The show's results, in show order, once at its end.
  void ApplyScoringResults(const std::vector<std::shared_ptr<ModelScoringResult>>& results);
  // One scored model: level score, clock, the room and the racks.
  void ApplyModelScore(int32_t score, const std::shared_ptr<OutfitScoringResult>& outfit, int room);
  // The older scoring screen's end.
  void ReturnFromScoring();
  // A target power-up waits for a click on a room (on) or stops waiting; its picture follows the
  // pointer meanwhile (an empty name shows none).
  void SetPendingPowerUp(bool on, const std::wstring& imageName);
  // A target power-up of the type is used: it waits, showing its picture, for a room.
  void MakePowerUpPending(int type, const std::wstring& imageName);
  // The Dazzle power-up: the level clock stands for 30 seconds under the rooms' cycling colours.
  void Dazzle();

  const RunwayLevel& GetLevel() const { return level; }
  ScoreAndResults& GetScoreAndResults() { return scoreAndResults; }
  DressingRooms& GetDressingRooms() { return dressingRooms; }
  Racks& GetRacks() { return racks; }
  ClosetRack& GetClosetRack() { return closetRack; }
  PowerUpSlots& GetPowerUpSlots() { return powerUpSlots; }
  MouseDrugger& GetMouseDrugger() { return mouseDrugger; }
  TutorialManager& GetTutorialManager() { return tutorialManager; }
  const std::deque<std::wstring>& GetModelDescriptionQueue() const { return modelDescriptionQueue; }
  bool IsLevelOver() const { return levelOver; }
  bool IsSignatureShowcaseUp() const { return signatureShowcase; }
  int32_t GetStartDelayMs() const { return startDelayMs; }
  void SetStartDelayMs(int32_t ms) { startDelayMs = ms; }

  // What the loader preloads, in order: the city's pictures, then the resources (the interface
  // pictures, the garments' pictures, the bodies of the signature model and of each drawn model
  // with their idle pictures). A description or body the data lack adds nothing (logged).
  struct LoadLists {
    std::vector<std::wstring> imageFiles;
    std::vector<std::wstring> resourceIds;
    std::vector<std::wstring> kitImages;  // also among the resources
  };
  LoadLists BuildLoadLists() const;

  // The kit images that runway loaders have loaded and no runway has released yet.
  static std::vector<std::wstring> GetPreloadedKitImages();

  // Shared by the dressing rooms and the drag's tutorial hints.
  int voHintCounter = 1;
  int tutorialItemsUsed = 0;
  int tutorialHintStep = 0;

 protected:
  // The loader: preloads the level's pictures behind the small loading bar.
  int Run() override;

 private:
  // A model description's body animation id, or empty; a missing description or body is logged
  // once per list.
  static std::wstring BodyAnimOf(const std::wstring& descriptionId, std::set<std::wstring>& reported);
  // The tips of the tutorial levels.
  void TriggerLevelTips();
  // Swallows a blocked event while the showcase is up; closes it when its time has come.
  void SignatureShowcaseFilter(zs::Event& event);
  void EnterState(int32_t state);

 public:
  // Members, in the order the runway builds them.
  bool endingToOutro = false;
  bool modelsSent = false;
  bool exitToMainMenu = false;
  bool levelOver = false;
  bool tutorialsPending = true;
  int32_t lastTicks = 0;
  int32_t startDelayMs = 0;
  std::vector<std::wstring> styleCardQueue;
  TutorialManager tutorialManager;
  std::wstring levelName;
  RunwayLevel level;
  // The runway objects reach this runway, not whichever was made last.
  ScoreAndResults scoreAndResults{*this};
  DressingRooms dressingRooms{*this};
  Racks racks{*this};
  ClosetRack closetRack{*this};
  PowerUpSlots powerUpSlots{*this};
  MouseDrugger mouseDrugger{*this};
  std::vector<int> sentRooms;
  bool targetPowerUpPending = false;
  int pendingPowerUpType = -1;
  float signatureHideTimeMs = -1.0f;
  std::deque<std::wstring> modelDescriptionQueue;
  int onePieceRefillCountdown = 1;
  zs::ItemRef<GameMode> scoringMode;  // the running show, which owns itself
  bool signatureShowcase = false;
  std::map<istring, bool, IStringLessOp> usedClosetStyles;
};
