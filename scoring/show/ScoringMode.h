// The older scoring screen: judges the runway's sent models one after the other on a timer. For
// each it shows a copy of the model, a style card of the style's attributes, a panel per garment
// with a running score while the attributes light up on the card, the garments' and the outfit's
// combos, the bonuses and the final score, then hands the score back to the runway.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ItemRef.h"
#include "game/GameMode.h"
#include "scoring/rules/OutfitScoringResult.h"

namespace zs {
class Actor;
class Label;
}  // namespace zs

class DressedModelActor;
class DressingRoom;
class RunwayMode;

class ScoringMode : public GameMode {
 public:
  static constexpr const wchar_t* kName = L"ScoringMode";
  static constexpr const wchar_t* kScript = L"xml/scripts/ScoringMode.xml";
  enum State : int32_t {
    kShowRunning = 101,
    kNextModelSlide = 102,
    kSetupNextModel = 103,
    kReturnToRunway = 104,
  };
  enum ClickId : int32_t { kPauseClick = 2000 };
  // The last entries stand for every longer chain and every later model.
  static constexpr int32_t kStyleChainBonus[10] = {150, 250, 500, 750, 750, 750, 750, 750, 750, 750};
  static constexpr int32_t kModelChainBonus[2] = {250, 500};
  static constexpr int32_t kSignatureOutfitBonus = 1000;

  ScoringMode();
  ~ScoringMode() override;
  ScoringMode(const ScoringMode&) = delete;
  ScoringMode& operator=(const ScoringMode&) = delete;

  void Cue(zs::Base* sender, int32_t kind, intptr_t data) override;
  void Cycle() override;
  bool HandleEvent(zs::Event& event) override;
  void DoState() override;
  std::wstring GetSetupScriptId() const override;
  std::wstring GetOpenScriptId() const override;
  std::wstring GetCloseScriptId() const override;
  std::wstring GetShutdownScriptId() const override;
  void OnClose() override;
  void SetupDone() override;
  void ShutdownDone() override;

  // The in-game menu's quit: the show stops at once and nothing more goes to the runway.
  void Quit();
  // The runway that sent the models, which takes their scores back; called right after the show
  // was started.
  void SetRunway(RunwayMode* runway);

  // The bonus of a style chain of the length (0 for none) and of the model at the index of a run.
  static int32_t StyleChainBonus(int32_t length);
  static int32_t ModelChainBonus(int modelIndex);
  // A super model's bonus: the garments' part of the result doubles, the combos keep their points.
  static void DoubleItemPart(OutfitScoringResult& result);

  // What the show stands at, for the menu and tests.
  int GetShowStep() const { return showStep_; }
  int GetModelIndex() const { return modelIndex_; }
  int32_t GetShownScore() const { return shownScore_; }
  int GetAwardState() const { return awardState_; }
  bool IsSkipping() const { return skip_; }
  bool IsQuitting() const { return quitting_; }
  int32_t GetWaitUntil() const { return waitUntil_; }
  const std::vector<int>& GetRooms() const { return rooms_; }
  const std::shared_ptr<OutfitScoringResult>& GetResult() const { return result_; }
  DressedModelActor* GetScoringModel() const { return scoringModel_.Get(); }
  std::vector<zs::Label*> GetCardLabels() const;
  const std::vector<int>& GetCardHits() const { return cardHits_; }
  size_t GetItemPanelCount() const { return panelBackgrounds_.size(); }
  zs::Actor* GetItemPanelBackground(size_t i) const;
  zs::Label* GetItemPanelScore(size_t i) const;
  zs::Label* GetItemPanelType(size_t i) const;
  int GetAccessoryPanelIndex() const { return accessoryPanel_; }

 private:
  void SetupModel();
  void BuildStyleCard();
  void CreateScoringModel(DressingRoom& room);
  void ReleaseModel();
  void SetDelay(int32_t ms, bool force);
  void AddItemPoints(int32_t points);
  void NextItem();
  void RefreshModelScore();
  void UpdateScoreboard(bool withShownScore);
  void ShowComboPanel();
  void ShowBonusPanel();

  void RunShowStep();
  void AwardPowerUp();
  void ClearItemPanels();
  // The entry at the item cursor; false (and the show moved on to the outfit) past the last.
  bool CurrentItem(std::wstring& name, std::shared_ptr<ItemScoringResult>& item);
  void ShowItem(const std::wstring& name, const ItemScoringResult& item);
  void AddItemPanel(int type, const istring& gender, const std::wstring& typeText);
  void LightAttribute(const ItemScoringResult& item);
  void ShowItemCombo(const ItemScoringResult& item);
  void ShowOutfitCombo();
  // Runs one combo's slot scripts and texts; the next slot number.
  void ShowComboSlot(const ComboHit& hit, bool applies, bool colourByApplying);
  void RunBonusStep();
  void GrantBonus(const wchar_t* sound, const wchar_t* label, const wchar_t* bonusLabel, int32_t bonus);
  void FinalScore();
  void SetOutlines(bool on, int firstType, int lastType);

  void Run(const std::wstring& label);
  zs::Item* FindShowItem(const std::wstring& name);
  zs::Label* FindLabel(const std::wstring& name);
  DressingRoom* CurrentRoom() const;

  zs::ItemRef<RunwayMode> runway_;
  std::vector<int> rooms_;
  int modelIndex_ = 0;
  std::shared_ptr<OutfitScoringResult> result_;
  zs::ItemRef<DressedModelActor> scoringModel_;
  std::vector<zs::ItemRef<zs::Label>> cardLabels_;
  std::vector<int> cardHits_;
  bool quitting_ = false;
  int showStep_ = 0;
  int bonusStep_ = 0;
  int awardState_ = 0;
  int32_t itemRunningScore_ = 0;
  int32_t shownScore_ = 0;
  size_t itemIndex_ = 0;
  size_t attributeIndex_ = 0;
  size_t comboIndex_ = 0;
  int comboCount_ = 0;
  std::vector<zs::ItemRef<zs::Actor>> panelBackgrounds_;
  std::vector<zs::ItemRef<zs::Label>> panelScores_;
  std::vector<zs::ItemRef<zs::Label>> panelTypes_;
  int accessoryPanel_ = -1;
  int32_t waitUntil_ = INT32_MAX;
  int32_t now_ = 0;
  bool skip_ = false;
  bool refresh_ = false;
  bool comboPanelShown_ = false;
  bool bonusPanelShown_ = false;
};

// The live older scoring screen, or null.
ScoringMode* GetScoringMode();
// Once at boot: the older screen's resources.
void RegisterScoringModeResources();
