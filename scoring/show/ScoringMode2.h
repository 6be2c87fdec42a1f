// The scoring show: the game mode that judges the models sent from the runway one by one. It
// scores each model, walks it through the item, outfit and bonus panels by running the labels of
// its screen script and waiting for their cues, plays crowd reactions and commentary, raises the
// level score counter and, after the last model, hands every result back to the runway.
#pragma once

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
#include "scoring/rules/ModelScoringResult.h"
#include "scoring/show/panels/ItemScorePanel.h"
#include "scoring/show/stage/ScoringDressedModel.h"

class RunwayMode;

class ScoringMode2 : public GameMode {
 public:
  static constexpr const wchar_t* kName = L"ScoringMode2";
  enum State : int32_t {
    kShowOpen = 100,
    kNextModel = 102,
    kShowCurrentModel = 103,
    kShowPanels = 104,
    kOnePiecePanel = 105,
    kTopPanel = 106,
    kBottomPanel = 107,
    kShoesPanel = 108,
    kAccessoriesPanel = 109,
    kStackPanels = 110,
    kCollectPanel = 111,
    kPanelsCollected = 112,
    kComboMessage = 113,
    kAfterComboMessage = 114,
    kCommentary = 115,
    kSuperModel = 116,
    kAfterSuperModel = 117,
    kClimax = 118,
    kAfterClimax = 119,
    kTransferToLevel = 120,
    kStyleChainBonus = 121,
    kModelChainBonus = 122,
    kSignatureBonus = 123,
    kAwardPowerUp = 124,
    kAfterAward = 125,
    kAfterBonuses = 126,
    kModelPairs = 127,
    kLevelStars = 128,
    kFinishModel = 129,
    kTransferSignatureOutfits = 130,
    kReturnToRunway = 131,
    kNakedComment = 132,
    kHoldOnAttributes = 133,
    kChooseAfterAttributes = 134,
  };
  enum ClickId : int32_t { kPauseClick = 2000, kResumeClick = 2016 };
  static constexpr intptr_t kCueDone = 666;
  static constexpr intptr_t kCueSecond = 667;

  // One item panel shown for the current model.
  struct ClothingTypeRangeScoringInfo {
    std::set<istring, IStringLessOp> attributes;
    zs::ItemRef<ItemScorePanel> panel;
    istring panelName;
    int firstType = 0;
    int lastType = 0;
    bool canceled = false;
    bool missing = false;
    int32_t score = 0;
  };

  ScoringMode2();
  ~ScoringMode2() override;
  ScoringMode2(const ScoringMode2&) = delete;
  ScoringMode2& operator=(const ScoringMode2&) = delete;

  bool HandleCommand(const std::wstring& name, zs::XmlData* xml) override;
  void Cue(zs::Base* sender, int32_t kind, intptr_t data) override;
  void Cycle() override;
  bool HandleEvent(zs::Event& event) override;
  void Pause(bool pause) override;
  void DoState() override;
  std::wstring GetSetupScriptId() const override;
  std::wstring GetOpenScriptId() const override;
  std::wstring GetCloseScriptId() const override;
  std::wstring GetShutdownScriptId() const override;
  virtual bool IsPaused() const;
  virtual void RunState(int32_t state);
  // The in-game menu's quit: the show goes away at once, nothing goes back to the runway.
  virtual void Quit();

  // Takes the runway's sent models; called right after the show was started.
  void BootStrap(RunwayMode* runway);
  // Only a booted show runs: one made without BootStrap (the designer's, or one from XML) is no
  // show the crowd, the in-game menu or the window's activation should act on.
  bool IsRunning() const { return running_; }
  void PauseShow();
  void ResumeShow();

  bool IsShowScriptRunning(const std::wstring& label);
  bool AnyShowScriptRunning();
  std::wstring ChooseCommentaryScript(int32_t score) const;

  // For the crowd, the menu and tests.
  bool IsSkipRequested() const { return skipRequested_; }
  bool IsShowOver() const { return showOver_; }
  int32_t GetLevelScore() const { return levelScore_; }
  int32_t GetOutfitPanelScore() const { return outfitPanelScore_; }
  int GetPingCounter() const { return pingCounter_; }
  int GetHangCount() const { return hangCount_; }
  // The models in show order; one a script has deleted since reads null.
  std::vector<ScoringDressedModel*> GetShowOrder() const;
  ScoringDressedModel* GetCurrentModel() const { return current_ ? current_->model.Get() : nullptr; }

  // The value with "," between groups of three digits, "+" in front from 1 up.
  static std::wstring ScoreText(int32_t value);

 private:
  // The show owns its models through its tree (a script may delete one while the show runs);
  // the judged result outlives the model.
  struct ModelEntry {
    zs::ItemRef<ScoringDressedModel> model;
    std::shared_ptr<ModelScoringResult> result;
    istring style;
    int room = 0;
  };

  void OrderModels();
  void NextModel();
  void PlayCrowdReaction(int32_t score);
  void SetupModelPanels(const std::wstring& modelName);
  void ShowItemPanel(const wchar_t* panelName, int firstType, int lastType, bool required);
  void StackItemPanels();
  void CollectItemPanel();
  void ChooseAfterAttributes();
  void ShowComboMessage();
  void HandleCommentary();
  void AwardPowerUp();
  void StartTransferToLevel();
  void ShowLevelStars();
  // Once per model: its final score joins the level score.
  void AddModelScoreToLevel();
  bool IsCurrentModelNaked() const;
  void FinishModel();
  void TransferSignatureOutfits();
  void ReturnToRunway();
  void ZoomUpOutfitPanel();
  void AddToOutfitPanel(int32_t delta);
  void SetOutfitPanelToStage(int stage);
  bool HasChainOrSignatureBonus() const;
  void CopyScoreBoard();
  void SetScoreCounter(int32_t score, bool display);
  void GotoAfter(int32_t state, const wchar_t* delayKey);
  void Run(const std::wstring& label);
  void RunOn(zs::Item* item, const std::wstring& label);
  void DefineScoreText(const std::wstring& key, int32_t value);
  int32_t Stage(int stage) const;
  // An item of the show (then of the whole screen); a missing required one is said once.
  zs::Item* FindShowItem(const std::wstring& name, bool required);
  void ShowButton(const wchar_t* name, bool on);
  void EnableSkipButton(bool on);
  void FadeOutEffects(int32_t ms);
  // The hang watch's push: the state's expected cue, then the state forced on.
  void PushStuckState(int32_t state);
  bool IsSpecialRunActive(int32_t type) const;

  zs::ItemRef<RunwayMode> runway_;
  std::map<istring, std::vector<std::shared_ptr<ModelEntry>>, IStringLessOp> modelsByStyle_;
  std::deque<std::shared_ptr<ModelEntry>> showOrder_;
  std::deque<std::shared_ptr<ModelEntry>> pending_;
  std::shared_ptr<ModelEntry> current_;
  std::shared_ptr<ModelEntry> last_;
  int32_t outfitPanelScore_ = 0;
  bool outfitPanelZoomedUp_ = false;
  bool transferStarted_ = false;
  bool starsShown_ = false;  // the current model's score is in the level score
  int32_t levelScore_ = 0;
  bool paused_ = false;
  bool running_ = false;
  bool skipRequested_ = false;
  bool skipLocked_ = false;
  bool skipSoundFadePending_ = false;
  bool showOver_ = false;
  int32_t tickAtStateEntry_ = 0;
  int32_t stateAtEntry_ = 0;
  int hangCount_ = 0;
  int32_t hangTimeout_ = 0;
  int32_t firstHangTimeout_ = 0;
  bool hangWatchOn_ = true;
  bool skipWaits_ = false;  // the next poll goes on whatever still runs
  std::vector<std::shared_ptr<ClothingTypeRangeScoringInfo>> itemPanels_;
  size_t panelCursor_ = 0;
  bool loopOnThisModel_ = false;
  int pingCounter_ = 1;
  std::set<std::wstring> missingSaid_;
};

// The live show, or null.
ScoringMode2* GetScoringMode2();
// Once at boot: the show's resources and its constants.
void RegisterScoringMode2Resources();
