/*
 * Runs the judging screen after the runway. It keeps the sent rooms that hold a model, copies each
 * model onto the screen, scores its outfit once with the engine, and replays that score in timed
 * steps (items, attributes, combos, bonuses, final score). It then moves to the next model or
 * returns to the runway. The replay is a state machine in showStep_, advanced from Cycle when the
 * tick count reaches waitUntil_, which SetDelay sets. Panels, card labels and the model copy are
 * attached to screen items, tracked by handles, and deleted by ReleaseModel and ClearItemPanels.
 */
#include "scoring/show/ScoringMode.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "data/ClothingType.h"
#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "framework/Actor.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/resources/ResourceManager.h"
#include "game/GameSoundDirector.h"
#include "game/menus/Menu.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/StageList.h"
#include "levels/styles/StyleData.h"
#include "model/DressedModelActor.h"
#include "runway/RunwayMode.h"
#include "runway/powerups/CreatePowerUp.h"
#include "runway/rooms/DressingRoom.h"
#include "scoring/rules/ScoringEngine.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/controls/ProgressBar.h"
#include "widgets/modifiers/Blinker.h"
#include "widgets/modifiers/Fader.h"
#include "widgets/text/Label.h"

namespace {

// Set by the constructor. The destructor clears it only while it still points at that instance, so
// tearing down an older mode does not unregister a newer one.
ScoringMode* gLive = nullptr;

constexpr int32_t kPanelFadeMs = 500;
constexpr int32_t kBlinkForever = 2147483647;
constexpr int32_t kCardLabelPriority = 20;
constexpr int32_t kPanelPriority = 2000;
constexpr int32_t kPanelScorePriority = 2100;
constexpr int32_t kPanelTypePriority = 2200;
constexpr int32_t kPanelWidth = 86;
constexpr int32_t kPanelHeight = 53;

// Panel positions by clothing type: women's garments, then everyone else's; 5 stands for every
// accessory.
const zs::Point kFemalePanel[6] = {{0, 0}, {230, 140}, {230, 280}, {230, 460}, {230, 200}, {230, 30}};
// Any gender other than "female" takes these positions. Index 0 is unused and is the origin.
const zs::Point kOtherPanel[6] = {{0, 0}, {210, 135}, {210, 290}, {200, 460}, {220, 200}, {210, 30}};

// A 16-character buffer holds any int32_t in "%i" form, which is at most 11 characters with the
// sign.
std::wstring PrintInt(int32_t value) {
  wchar_t text[16];
  std::swprintf(text, 16, L"%i", value);
  return text;
}

// Does nothing when the director has no play callback, so a missing sound system only silences the
// show.
void PlaySound(const std::wstring& id) {
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.play) sound.play(id, -1.0f, std::wstring());
}

// Does nothing without a stopCategory callback; FinalScore calls it between the star sound and the
// final-score sound.
void StopVoices() {
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.stopCategory) sound.stopCategory(2);
}

// The slot picture of a power-up type; empty for a type that makes no power-up.
std::wstring PowerUpImage(int32_t type, RunwayMode* runway) {
  // The power-up object is built only to read its image name and is destroyed on return.
  const std::unique_ptr<PowerUpInterface> powerUp = CreatePowerUp(type, runway);
  return powerUp ? powerUp->GetImageName() : std::wstring();
}

// Compares through istring equality rather than exact wide-string equality; used for card labels
// against attributes and for the chain style against the room's style.
bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b) { return istring(a) == istring(b); }

// The piece views of one clothing type (1 top, 2 bottom, 3 shoes, 4 one-piece).
void SetTypeOutline(DressedModelActor& model, int type, bool on) {
  // A one-piece has a front kit and a behind kit, and both must change together. Other types,
  // accessories included, have no outline here.
  switch (type) {
    case CT_Shirt: model.SetTopOutlineEnable(on); break;
    case CT_Pants: model.SetBottomOutlineEnable(on); break;
    case CT_Shoes: model.SetShoesOutlineEnable(on); break;
    case CT_Suit:
      model.GetOnePieceKit().SetOutlineEnable(on);
      model.GetOnePieceBehindKit().SetOutlineEnable(on);
      break;
    default: break;
  }
}

template <class T>
T* Adopt(zs::Item* parent, T* item) {
  // Attaches the item to the parent both as a child and as an owned item, and returns it for
  // further setup.
  parent->AddChild(item);
  parent->AddOwnedItem(item);
  return item;
}

}  // namespace

// These out-of-class definitions give the constexpr arrays storage, which indexing them with a
// run-time value requires.
constexpr int32_t ScoringMode::kStyleChainBonus[10];
constexpr int32_t ScoringMode::kModelChainBonus[2];

ScoringMode* GetScoringMode() { return gLive; }

// Loads the resources named by the mode's script id plus ":resources"; without a resource manager
// nothing is loaded.
void RegisterScoringModeResources() {
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    resources->LoadResources(std::wstring(ScoringMode::kScript) + L":resources");
  }
}

// Registering here makes GetScoringMode return the most recently constructed instance.
ScoringMode::ScoringMode() {
  gLive = this;
  SetName(kName);
  AddHandler(new zs::ClockHandler());
}

// showStep_ is zeroed before anything is released, so no show step can run against the deleted
// model or panels.
ScoringMode::~ScoringMode() {
  if (gLive == this) gLive = nullptr;
  showStep_ = 0;
  ReleaseModel();
  ClearItemPanels();
}

std::wstring ScoringMode::GetSetupScriptId() const { return GetScriptId(L"setup"); }
std::wstring ScoringMode::GetOpenScriptId() const { return GetScriptId(L"openSlide"); }
std::wstring ScoringMode::GetCloseScriptId() const { return GetScriptId(L"closeSlide"); }
std::wstring ScoringMode::GetShutdownScriptId() const { return GetScriptId(L"shutdown"); }

// Lengths are capped at 10: a chain of 3 pays kStyleChainBonus[2], a chain of 12 pays
// kStyleChainBonus[9], and 0 or less pays nothing.
int32_t ScoringMode::StyleChainBonus(int32_t length) {
  if (length <= 0) return 0;
  return kStyleChainBonus[std::min<int32_t>(length, 10) - 1];
}

// The first model (index 0) earns nothing; index 1 takes the first entry, and index 2 and above
// take the second.
int32_t ScoringMode::ModelChainBonus(int modelIndex) {
  if (modelIndex <= 0) return 0;
  return kModelChainBonus[std::min(modelIndex, 2) - 1];
}

// Doubles the item part and adds the same amount to the total, leaving the rest of the total
// unchanged. For example, item 300 of total 450 becomes item 600 and total 750. The multiplier
// doubles as well.
void ScoringMode::DoubleItemPart(OutfitScoringResult& result) {
  const int32_t itemPart = result.itemScore;
  result.scoreMultiplier *= 2;
  result.itemScore = itemPart * 2;
  result.totalScore += itemPart;
}

// --- Phases and states -----------------------------------------------------------------------------

void ScoringMode::SetupDone() {
  // Keeps only sent indexes that are in range and whose room holds a model, in the runway's order;
  // rooms_ is the list the show walks with modelIndex_.
  rooms_.clear();
  if (RunwayMode* runway = runway_.Get()) {
    std::vector<int> sent;
    runway->GetModelsForScoring(sent);
    DressingRooms& rooms = runway->GetDressingRooms();
    for (int index : sent) {
      if (index < 0 || index >= rooms.Count() || !rooms.GetRoom(index).GetModel()) {
        zs::DebugStream() << L"ScoringMode: sent room " << index << L" has no model to judge, left out";
        continue;
      }
      rooms_.push_back(index);
    }
  }
  modelIndex_ = 0;
  // With no usable room no model is set up, and kShowRunning then returns to the runway because
  // rooms_ is empty.
  if (!rooms_.empty()) SetupModel();
  GameMode::SetupDone();
}

void ScoringMode::ShutdownDone() { GameMode::ShutdownDone(); }

void ScoringMode::OnClose() {
  if (zs::Item* pause = FindShowItem(L"scoring_pause_button")) pause->SetEnabled(false);
  GameMode::OnClose();
}

void ScoringMode::DoState() {
  switch (GetState()) {
    case kFirstModeState:
      CueTarget(-1, 0);
      GotoState(kShowRunning, 0);
      break;
    // showStep_ is also 0 when SetupModel found no model, so a model that cannot be shown ends the
    // show. While quitting, Quit has already asked for kClose.
    case kShowRunning:
      // Nothing was sent that can be judged: straight back.
      if ((rooms_.empty() || showStep_ == 0) && !quitting_) GotoState(kReturnToRunway, 0);
      break;
    case kNextModelSlide: RunScript(GetScriptId(L"startNextModelSlide"), GetName()); break;
    // The previous copy and its card labels go before the next are built, so card labels never
    // pile up across models.
    case kSetupNextModel:
      ReleaseModel();
      SetupModel();
      GotoState(kOpen, 0);
      break;
    // While quitting, the runway is not told of the return, but the slide script still runs; Cue
    // ignores its end because quitting_ is set.
    case kReturnToRunway:
      if (!quitting_) {
        if (RunwayMode* runway = runway_.Get()) runway->ReturnFromScoring();
      }
      RunScript(GetScriptId(L"returnToRunwaySlide"), GetName());
      break;
    default: break;
  }
  // Last: the end phase deletes the mode.
  GameMode::DoState();
}

// Script ends are recognised by the sender's name. The next-model slide leads to kSetupNextModel
// and the return slide to kClose; everything else goes to GameMode.
void ScoringMode::Cue(zs::Base* sender, int32_t kind, intptr_t data) {
  if (sender) {
    const std::wstring name = sender->GetName();
    // A slide begun before the quit ends during the close: the screen is already on its way out.
    const bool slide = name == GetScriptId(L"startNextModelSlide") || name == GetScriptId(L"returnToRunwaySlide");
    if (slide && quitting_) return;
    if (name == GetScriptId(L"startNextModelSlide")) {
      GotoState(kSetupNextModel, 0);
      return;
    }
    if (name == GetScriptId(L"returnToRunwaySlide")) {
      GotoState(kClose, 0);
      return;
    }
  }
  GameMode::Cue(sender, kind, data);
}

// A button press while the show runs zeroes the wait and sets skip_, so the current step runs at
// once and every later unforced SetDelay waits 0 ms. Only step 9's forced five-second hold still
// waits. The event is consumed.
bool ScoringMode::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  if (kind == zs::kEventButtonDown && GetState() == kShowRunning) {
    waitUntil_ = 0;
    skip_ = true;
    return true;
  }
  if (kind == zs::kEventButtonClick || kind == zs::kEventButtonDoubleClick) {
    if (event.GetEventInt(zs::kPropFrameworkP0) == kPauseClick) {
      if (Menu* menu = GetMenu()) menu->ShowIngameMenu();
      return true;
    }
  }
  return GameMode::HandleEvent(event);
}

void ScoringMode::SetRunway(RunwayMode* runway) { runway_ = runway; }

void ScoringMode::Quit() {
  // The steps stop first: none of them may touch what is released below.
  showStep_ = 0;
  quitting_ = true;
  Pause(false);
  ReleaseModel();
  // FinalScore and the slide cues check quitting_, so no score is applied and the runway is not
  // told of a return.
  GotoState(kClose, 0);
}

// --- One model -------------------------------------------------------------------------------------

DressingRoom* ScoringMode::CurrentRoom() const {
  // Maps modelIndex_ through rooms_ to a room, checking the stored room index against the current
  // room count as well. Returns null without a runway.
  RunwayMode* runway = runway_.Get();
  if (!runway || modelIndex_ < 0 || static_cast<size_t>(modelIndex_) >= rooms_.size()) return nullptr;
  const int index = rooms_[static_cast<size_t>(modelIndex_)];
  DressingRooms& rooms = runway->GetDressingRooms();
  return index >= 0 && index < rooms.Count() ? &rooms.GetRoom(index) : nullptr;
}

// Scores the current room's outfit against the room's style, resets every per-model show field and
// sets showStep_ to 1, so Cycle starts the replay. Without a model it leaves an empty result and
// showStep_ 0.
void ScoringMode::SetupModel() {
  DressingRoom* room = CurrentRoom();
  DressedModelActor* model = room ? room->GetModel() : nullptr;
  if (!model) {
    zs::DebugStream() << L"ScoringMode: the runway has no model " << modelIndex_ << L" to judge";
    result_ = std::make_shared<OutfitScoringResult>();
    showStep_ = 0;
    return;
  }
  Outfit outfit;
  // The outfit mirrors the model: accessories first, a one-piece in place of top and bottom, and
  // shoes in every case.
  for (const std::wstring& accessory : model->GetAccessoryNames()) outfit.AddAccessory(accessory);
  if (!model->GetOnePiece().empty()) {
    outfit.SetOnePiece(model->GetOnePiece());
  } else {
    outfit.SetTop(model->GetTop());
    outfit.SetBottom(model->GetBottom());
  }
  outfit.SetShoes(model->GetShoes());
  const istring style(room->GetStyleName());
  result_ = GetScoringEngine().ScoreOutfit(outfit, style, 1.0f);
  // An empty result replaces a null one so that later steps can dereference result_.
  if (!result_) result_ = std::make_shared<OutfitScoringResult>();
  BuildStyleCard();
  showStep_ = 1;
  awardState_ = 0;
  waitUntil_ = 0;
  skip_ = false;
  refresh_ = false;
  comboPanelShown_ = false;
  bonusPanelShown_ = false;
  comboCount_ = 0;
  CreateScoringModel(*room);
  PlaySound(L"sfx_audience_ambient");
  const PlayerProfile* profile = GetCurrentProfile();
  // Without a profile, the stage name of index 0 is used; an empty stage name plays no stage
  // sound.
  const std::wstring stage = GetStageName(profile ? profile->curStage : 0);
  if (!stage.empty()) PlaySound(stage);
}

// Lays out one label per weighted attribute of the room's style in rows of three. Label i sits at
// x = (i % 3) * 132 + 23, y = (i / 3) * 17 + 38, so label 4 is at (155, 55). cardHits_ grows
// alongside cardLabels_, one counter per label.
void ScoringMode::BuildStyleCard() {
  zs::Item* content = FindShowItem(L"sm_content");
  zs::Item* backdrop = content ? content->FindChild(L"scoring_style_info_card_backdrop") : nullptr;
  if (!backdrop) {
    zs::DebugStream() << L"ScoringMode: the screen has no style card";
    return;
  }
  DressingRoom* room = CurrentRoom();
  const std::wstring style = room ? room->GetStyleName() : std::wstring();
  if (auto* name = dynamic_cast<zs::Label*>(backdrop->FindChild(L"style_name"))) {
    name->SetText(StripStyleGenderPrefix(style));
  }
  const TResourceHandle<StyleData> data{istring(style)};
  if (!data) return;
  int i = 0;
  for (const auto& [attribute, weight] : data->weights) {
    (void)weight;
    auto* label = Adopt(backdrop, new zs::Label());
    label->SetPriority(kCardLabelPriority + i);
    label->SetPosition(zs::Point((i % 3) * 132 + 23, (i / 3) * 17 + 38));
    label->SetFont(L"fntVera15");
    label->SetText(attribute.GetText());
    label->SetColor(zs::Color(64, 64, 255, 255));
    cardLabels_.emplace_back(label);
    cardHits_.push_back(0);
    ++i;
  }
}

// Builds a separate actor from the room model's description, clothes, accessories, face and hair,
// so the screen copy can be outlined and deleted without touching the runway's model.
void ScoringMode::CreateScoringModel(DressingRoom& room) {
  DressedModelActor* source = room.GetModel();
  zs::Item* holder = FindShowItem(L"scoring_model");
  if (!source || !holder) return;
  auto* copy = new DressedModelActor();
  copy->SetModelDescription(source->GetModelDescription());
  copy->SetOnePiece(source->GetOnePiece());
  copy->SetTop(source->GetTop());
  copy->SetBottom(source->GetBottom());
  copy->SetShoes(source->GetShoes());
  for (const std::wstring& accessory : source->GetAccessoryNames()) copy->AddAccessory(accessory);
  copy->ApplyPropertyChanges();
  copy->GetBody().SetFace(source->GetBody().GetFace());
  copy->GetBody().SetHair(source->GetBody().GetHair());
  copy->GetBody().SetHairVisible(source->GetBody().IsHairVisible());
  Adopt(holder, copy);
  scoringModel_ = copy;
}

// Deletes the copy and the card labels through their handles and empties the hit counters with the
// labels, keeping both vectors the same length.
void ScoringMode::ReleaseModel() {
  delete scoringModel_.Get();
  scoringModel_ = nullptr;
  for (const auto& label : cardLabels_) delete label.Get();
  cardLabels_.clear();
  cardHits_.clear();
}

// An accessoryPanel_ of -1 means no accessory panel exists yet; ShowItem relies on it being reset
// together with the panels.
void ScoringMode::ClearItemPanels() {
  for (const auto& item : panelBackgrounds_) delete item.Get();
  for (const auto& item : panelScores_) delete item.Get();
  for (const auto& item : panelTypes_) delete item.Get();
  panelBackgrounds_.clear();
  panelScores_.clear();
  panelTypes_.clear();
  accessoryPanel_ = -1;
}

// --- The show --------------------------------------------------------------------------------------

void ScoringMode::SetDelay(int32_t ms, bool force) { waitUntil_ = (skip_ && !force) ? 0 : now_ + ms; }

// shownScore_ takes the points in every case, and the model score redraws on the next due cycle.
// The newest panel's running number changes only once a panel exists. Called with 0 to show a
// fresh panel's 0.
void ScoringMode::AddItemPoints(int32_t points) {
  shownScore_ += points;
  refresh_ = true;
  if (panelScores_.empty()) return;
  itemRunningScore_ += points;
  if (zs::Label* label = panelScores_.back().Get()) label->SetText(zs::FormatThousands(itemRunningScore_, L"", L""));
}

// Dims the newest panel to the plain background, removes every outline, and returns to step 2 half
// a second later for the next item.
void ScoringMode::NextItem() {
  if (!panelBackgrounds_.empty()) {
    if (zs::Actor* background = panelBackgrounds_.back().Get()) {
      background->SetAnimById(L"scoring_clothing_score_bg", -1, -1);
    }
  }
  if (DressedModelActor* model = scoringModel_.Get()) {
    for (int type = CT_Shirt; type <= CT_Suit; ++type) SetTypeOutline(*model, type, false);
  }
  ++itemIndex_;
  showStep_ = 2;
  SetDelay(500, false);
}

// Three or more stars for the shown score arm the power-up award once, moving awardState_ from 0
// to 1. The thermometer cel is stars - 1, capped at 4: 2 stars show cel 1, and 7 stars show cel 4.
void ScoringMode::RefreshModelScore() {
  refresh_ = false;
  if (zs::Label* score = FindLabel(L"scoring_score")) score->SetText(PrintInt(shownScore_));
  RunwayMode* runway = runway_.Get();
  const int stars = runway ? runway->GetLevel().OutfitStarsForScore(shownScore_) : 0;
  if (stars >= 3 && awardState_ == 0) awardState_ = 1;
  if (auto* fill = dynamic_cast<zs::Actor*>(FindShowItem(L"scoring_score_thermFill"))) {
    fill->SetVisible(stars > 0);
    if (stars > 0) fill->SetCel(std::min(stars - 1, 4));
  }
  UpdateScoreboard(true);
}

// The board shows the level's stars for the level score plus this model's score, at 20 percent per
// star, so 3 stars show 60. The replay passes the shown score; the bonuses pass the result's
// total.
void ScoringMode::UpdateScoreboard(bool withShownScore) {
  RunwayMode* runway = runway_.Get();
  auto* board = dynamic_cast<zs::ProgressBar*>(FindShowItem(L"scoring_scoreBoard"));
  if (!runway || !board) return;
  const int32_t own = withShownScore ? shownScore_ : (result_ ? result_->totalScore : 0);
  const int32_t value = runway->GetScoreAndResults().GetLevelScore() + own;
  board->SetPercentage(static_cast<float>(runway->GetLevel().LevelStarsForScore(value) * 20));
}

// Each panel's script runs at most once per model; SetupModel resets both flags.
void ScoringMode::ShowComboPanel() {
  if (comboPanelShown_) return;
  comboPanelShown_ = true;
  Run(L"show_combo_panel");
}

void ScoringMode::ShowBonusPanel() {
  if (bonusPanelShown_) return;
  bonusPanelShown_ = true;
  Run(L"show_bonus_panel");
}

// A due cycle first redraws a pending score, then either awards the power-up when it is armed or
// runs the current show step. The award takes the place of that cycle's step.
void ScoringMode::Cycle() {
  now_ = GetTicks();
  if (showStep_ != 0 && now_ >= waitUntil_) {
    if (refresh_) RefreshModelScore();
    if (awardState_ == 1) {
      AwardPowerUp();
    } else {
      RunShowStep();
    }
  }
  GameMode::Cycle();  // may delete the mode: nothing may follow
}

// awardState_ becomes 2 even when the room's power-up has no image, so the award is tried only
// once per model. With an image, the show pauses for 2 seconds.
void ScoringMode::AwardPowerUp() {
  DressingRoom* room = CurrentRoom();
  const std::wstring image = room ? PowerUpImage(room->GetPowerUp(), runway_.Get()) : std::wstring();
  if (!image.empty()) {
    Run(L"win_powerUp");
    if (auto* picture = dynamic_cast<zs::Actor*>(FindShowItem(L"scoring_powerUpImg"))) {
      picture->SetAnimById(image, -1, -1);
    }
    SetDelay(2000, false);
  }
  awardState_ = 2;
}

// Steps: 1 resets the score and panels, 2 shows the current item, 3 a canceled item, 4 its
// attributes one by one, 5 its own combos, 6 the outfit combos, 7 and 8 the bonuses, 9 a forced
// five-second hold, and 10 the final score; 11 matches no case.
void ScoringMode::RunShowStep() {
  std::wstring name;
  std::shared_ptr<ItemScoringResult> item;
  switch (showStep_) {
    case 1:
      shownScore_ = 0;
      AddItemPoints(0);
      itemIndex_ = 0;
      comboIndex_ = 0;
      ClearItemPanels();
      showStep_ = 2;
      break;
    case 2:
      if (CurrentItem(name, item)) ShowItem(name, *item);
      break;
    case 3:
      Run(L"show_cancel");
      NextItem();
      SetDelay(2000, false);
      break;
    case 4:
      if (CurrentItem(name, item)) LightAttribute(*item);
      break;
    case 5:
      if (CurrentItem(name, item)) ShowItemCombo(*item);
      break;
    case 6: ShowOutfitCombo(); break;
    case 7: showStep_ = 8; break;
    case 8: RunBonusStep(); break;
    case 9:
      SetDelay(5000, true);
      showStep_ = 10;
      break;
    case 10: FinalScore(); break;
    default: break;
  }
}

// itemIndex_ walks itemResultsByName in map order. A null entry is skipped by one per call, so the
// next due cycle tries the following item. Past the end, it starts the outfit combos (step 6) when
// any matched, otherwise the bonuses (step 7), and resets the combo and bonus counters.
bool ScoringMode::CurrentItem(std::wstring& name, std::shared_ptr<ItemScoringResult>& item) {
  if (result_ && itemIndex_ < result_->itemResultsByName.size()) {
    auto entry = std::next(result_->itemResultsByName.begin(), static_cast<std::ptrdiff_t>(itemIndex_));
    if (entry->second) {
      name = entry->first;
      item = entry->second;
      return true;
    }
    // A piece the rules kept no result for has nothing to show.
    ++itemIndex_;
    return false;
  }
  comboIndex_ = 0;
  showStep_ = (result_ && !result_->matchedCombos.empty()) ? 6 : 7;
  bonusStep_ = 0;
  return false;
}

// Outlines the item's type, then reuses one panel for all accessories and opens a new panel for
// anything else. A canceled item shows its reason and goes to step 3, and any other item goes to
// step 4, after 1.5 seconds.
void ScoringMode::ShowItem(const std::wstring& name, const ItemScoringResult& item) {
  const int type = GetClothingItemType(name);
  const istring gender = GetClothingItemGender(name);
  if (DressedModelActor* model = scoringModel_.Get()) SetTypeOutline(*model, type, true);
  static const wchar_t* const kTypeText[] = {L"", L"Shirt", L"Pants", L"Shoes", L"OnePiece"};
  const std::wstring typeText =
      IsAccessoryType(type) ? std::wstring(L"Accessories") : (type >= 1 && type <= 4 ? kTypeText[type] : L"");
  bool newPanel = true;
  if (IsAccessoryType(type)) {
    if (accessoryPanel_ >= 0) {
      newPanel = false;
      const auto at = static_cast<size_t>(accessoryPanel_);
      // Nothing moves when the accessory panel is already the newest.
      if (at + 1 != panelBackgrounds_.size()) {
        // The shared set becomes the newest again, so its score label takes the points.
        auto moveToEnd = [at](auto& list) {
          auto entry = list[at];
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
          list.push_back(entry);
        };
        moveToEnd(panelBackgrounds_);
        moveToEnd(panelScores_);
        moveToEnd(panelTypes_);
        accessoryPanel_ = static_cast<int>(panelBackgrounds_.size()) - 1;
      }
    } else {
      // The panel about to be appended will sit at this index.
      accessoryPanel_ = static_cast<int>(panelBackgrounds_.size());
    }
  }
  if (newPanel) {
    AddItemPanel(IsAccessoryType(type) ? CT_Accessory : type, gender, typeText);
    // A new panel's running score restarts at 0, while the shared accessory panel keeps adding to
    // its own.
    itemRunningScore_ = 0;
    AddItemPoints(0);
  }
  attributeIndex_ = 0;
  if (item.canceled) {
    if (zs::Label* reason = FindLabel(L"scoring_cancel_reason")) reason->SetText(item.GetCancelReason());
    showStep_ = 3;
  } else {
    showStep_ = 4;
  }
  SetDelay(1500, false);
}

// Creates a background and two labels that fade in from alpha 0, placed from the position table by
// type and gender; types outside the table sit at the origin. The three vectors grow together, so
// one index names the background, score label and type label of one panel.
void ScoringMode::AddItemPanel(int type, const istring& gender, const std::wstring& typeText) {
  zs::Item* content = FindShowItem(L"sm_content");
  if (!content) return;
  const bool female = gender == istring(L"female");
  const zs::Point at = (type >= 0 && type <= CT_Accessory) ? (female ? kFemalePanel : kOtherPanel)[type] : zs::Point();
  auto fader = [] { return new zs::Fader(kPanelFadeMs, std::wstring(), 255, 1, 1); };

  auto* background = Adopt(content, new zs::Actor());
  background->SetPosition(at);
  background->SetPriority(kPanelPriority);
  background->SetAnimById(L"scoring_cur_clothing_score_bg", -1, -1);
  background->SetAlpha(0);
  background->AddModifier(fader(), nullptr);

  auto makeLabel = [&](zs::Point position, int32_t priority, const wchar_t* font) {
    auto* label = Adopt(content, new zs::Label());
    label->SetPosition(position);
    label->SetPriority(priority);
    label->SetColor(zs::Color(0, 0, 0, 255));
    label->SetFont(font);
    label->SetAlign(2, 0);
    label->SetWidth(kPanelWidth);
    label->SetHeight(kPanelHeight);
    label->SetAlpha(0);
    label->AddModifier(fader(), nullptr);
    return label;
  };
  zs::Label* score = makeLabel(at, kPanelScorePriority, L"fntVera24");
  zs::Label* typeLabel = makeLabel(zs::Point(at.x, at.y + 30), kPanelTypePriority, L"fntVera20");
  typeLabel->SetText(typeText);
  panelBackgrounds_.emplace_back(background);
  panelScores_.emplace_back(score);
  panelTypes_.emplace_back(typeLabel);
}

// Each call adds one attribute's points and waits 50 ms. Past the last attribute it moves to the
// item's combos (step 5) or the next item. The first card label whose text matches counts a hit,
// and over 50 points counts as 2. At 1 hit the label turns yellow, at 2 pale yellow, and exactly 3
// also starts a blink, so going from 2 to 4 never blinks.
void ScoringMode::LightAttribute(const ItemScoringResult& item) {
  if (attributeIndex_ >= item.attributeScores.size()) {
    if (!item.selectedCombos.empty()) {
      comboIndex_ = 0;
      showStep_ = 5;
    } else {
      NextItem();
    }
    return;
  }
  const auto entry = std::next(item.attributeScores.begin(), static_cast<std::ptrdiff_t>(attributeIndex_));
  const int points = entry->second;
  // An attribute no card label shows still counts; only the lighting is left out.
  for (size_t i = 0; i < cardLabels_.size(); ++i) {
    zs::Label* label = cardLabels_[i].Get();
    if (!label || !EqualsIgnoringCase(label->GetText(), entry->first.GetText())) continue;
    int& hits = cardHits_[i];
    hits += points > 50 ? 2 : 1;
    if (hits == 1) {
      label->SetColor(zs::Color(255, 255, 0, 255));
    } else if (hits == 2) {
      label->SetColor(zs::Color(255, 255, 127, 255));
    } else if (hits == 3) {
      label->SetColor(zs::Color(255, 255, 127, 255));
      label->AddModifier(new zs::Blinker(1000, kBlinkForever, std::wstring()), nullptr);
    }
    break;
  }
  AddItemPoints(points);
  ++attributeIndex_;
  SetDelay(50, false);
}

// Slot n comes from comboCount_, starting at 1 for each model, and fills slot n's text and value
// labels plus the shared description line. Outfit combos turn green when they apply and red when
// they do not; item combos keep their colour.
void ScoringMode::ShowComboSlot(const ComboHit& hit, bool applies, bool colourByApplying) {
  ShowComboPanel();
  const std::wstring n = std::to_wstring(++comboCount_);
  Run(L"combo_value_" + n);
  zs::Label* text = FindLabel(L"scoring_combo_text_" + n);
  zs::Label* value = FindLabel(L"scoring_combo_value_" + n);
  if (text) text->SetText(GetAttributeComboKey(hit.rowIndex) + L":");
  if (value) value->SetText(zs::IntToText(hit.bonus));
  if (zs::Label* line = FindLabel(L"scoring_combo_text")) {
    line->SetText(GetAttributeComboDescription(hit.rowIndex) + L" " + zs::IntToText(hit.bonus));
  }
  if (colourByApplying) {
    const zs::Color colour = applies ? zs::Color(0, 192, 0, 255) : zs::Color(255, 0, 0, 255);
    if (text) text->SetColor(colour);
    if (value) value->SetColor(colour);
  }
  Run(L"show_combo");
}

void ScoringMode::ShowItemCombo(const ItemScoringResult& item) {
  if (comboIndex_ >= item.selectedCombos.size()) {
    NextItem();
    return;
  }
  // An item combo always adds its bonus to the shown score, and each holds for 4 seconds.
  const ComboHit hit = *std::next(item.selectedCombos.begin(), static_cast<std::ptrdiff_t>(comboIndex_));
  ShowComboSlot(hit, true, false);
  shownScore_ += hit.bonus;
  refresh_ = true;
  ++comboIndex_;
  SetDelay(4000, false);
}

void ScoringMode::ShowOutfitCombo() {
  if (!result_ || comboIndex_ >= result_->matchedCombos.size()) {
    showStep_ = 7;
    return;
  }
  const ComboHit hit = *std::next(result_->matchedCombos.begin(), static_cast<std::ptrdiff_t>(comboIndex_));
  // A matched combo counts only when its row is also among the selected ones; matched but
  // unselected combos show in red and add nothing.
  const bool applies = std::any_of(result_->selectedCombos.begin(), result_->selectedCombos.end(),
                                   [&hit](const ComboHit& selected) { return selected.rowIndex == hit.rowIndex; });
  ShowComboSlot(hit, applies, true);
  if (applies) {
    shownScore_ += hit.bonus;
    refresh_ = true;
  }
  ++comboIndex_;
  SetDelay(4000, false);
}

void ScoringMode::SetOutlines(bool on, int firstType, int lastType) {
  DressedModelActor* model = scoringModel_.Get();
  if (!model) return;
  for (int type = firstType; type <= lastType; ++type) SetTypeOutline(*model, type, on);
}

// Adds the bonus to both the item part and the total of result_, and redraws the scoreboard from
// that total; the shown model score stays as it was. RunBonusStep guarantees result_ is non-null
// here.
void ScoringMode::GrantBonus(const wchar_t* sound, const wchar_t* label, const wchar_t* bonusLabel, int32_t bonus) {
  ShowBonusPanel();
  PlaySound(sound);
  Run(label);
  result_->itemScore += bonus;
  result_->totalScore += bonus;
  UpdateScoreboard(false);
  if (zs::Label* text = FindLabel(bonusLabel)) text->SetText(PrintInt(bonus));
  SetDelay(2000, false);
}

// One bonus per call, in order: super model, style chain, model chain, signature outfit, then step
// 9. A missing result, a missing room, or a total of 0 or less skips every bonus.
void ScoringMode::RunBonusStep() {
  if (DressedModelActor* model = scoringModel_.Get()) {
    const zs::Color white(255, 255, 255, 255);
    model->SetTopOutlineColor(white);
    model->SetBottomOutlineColor(white);
    model->SetShoesOutlineColor(white);
  }
  SetOutlines(false, CT_Shirt, CT_Shoes);
  DressingRoom* room = CurrentRoom();
  if (!result_ || result_->totalScore <= 0 || !room) {
    showStep_ = 9;
    return;
  }
  switch (bonusStep_) {
    case 0:
      if (room->IsSuperModel()) {
        Run(L"super_model_bonus");
        // The super-model doubling is the only bonus that also moves the shown score.
        DoubleItemPart(*result_);
        shownScore_ = result_->totalScore;
        refresh_ = true;
        SetDelay(2000, false);
      }
      bonusStep_ = 1;
      break;
    case 1: {
      RunwayMode* runway = runway_.Get();
      const ScoreAndResults* board = runway ? &runway->GetScoreAndResults() : nullptr;
      // The chain pays only when the room's style matches the chain's style; for example, a chain
      // of 3 in this style pays StyleChainBonus(3).
      if (board && board->GetChainLength() > 0 && EqualsIgnoringCase(board->GetChainStyle(), room->GetStyleName())) {
        GrantBonus(L"sfx_style_chain", L"style_chain_bonus", L"scoring_style_chain_bonus",
                   StyleChainBonus(board->GetChainLength()));
      }
      bonusStep_ = 2;
      break;
    }
    case 2:
      // The second and later models of the round earn the model-chain bonus.
      if (modelIndex_ > 0) {
        GrantBonus(L"sfx_model_chain", L"model_chain_bonus", L"scoring_model_chain_bonus", ModelChainBonus(modelIndex_));
      }
      bonusStep_ = 3;
      break;
    default:
      if (room->WearsSignatureOutfit()) {
        GrantBonus(L"sfx_outfit_bonus", L"signature_outfit_bonus", L"scoring_signature_outfit_bonus",
                   kSignatureOutfitBonus);
      }
      showStep_ = 9;
      break;
  }
}

// Plays the major star sound at 3 stars or more. Unless quitting, it applies the total to the
// runway for this model's room, then goes to the next model's slide or back to the runway.
// showStep_ 11 matches no step, so nothing runs until the next SetupModel.
void ScoringMode::FinalScore() {
  RunwayMode* runway = runway_.Get();
  const int32_t total = result_ ? result_->totalScore : 0;
  const int stars = runway ? runway->GetLevel().OutfitStarsForScore(total) : 0;
  PlaySound(stars >= 3 ? L"sfx_get_star_major" : L"sfx_get_star_minor");
  StopVoices();
  PlaySound(L"sfx_final_score");
  if (!quitting_ && runway) runway->ApplyModelScore(total, result_, rooms_[static_cast<size_t>(modelIndex_)]);
  ++modelIndex_;
  const bool last = quitting_ || static_cast<size_t>(modelIndex_) >= rooms_.size();
  GotoState(last ? kReturnToRunway : kNextModelSlide, 0);
  showStep_ = 11;
}

// --- Lookups ---------------------------------------------------------------------------------------

void ScoringMode::Run(const std::wstring& label) { RunScript(GetScriptId(label), std::wstring()); }

zs::Item* ScoringMode::FindShowItem(const std::wstring& name) { return FindItem(name); }

// Null when the item is missing or is not a label.
zs::Label* ScoringMode::FindLabel(const std::wstring& name) { return dynamic_cast<zs::Label*>(FindItem(name)); }

// A snapshot of raw pointers, which ReleaseModel deletes.
std::vector<zs::Label*> ScoringMode::GetCardLabels() const {
  std::vector<zs::Label*> labels;
  for (const auto& label : cardLabels_) labels.push_back(label.Get());
  return labels;
}

// Index-checked accessors that return null for an index past the end.
zs::Actor* ScoringMode::GetItemPanelBackground(size_t i) const {
  return i < panelBackgrounds_.size() ? panelBackgrounds_[i].Get() : nullptr;
}

zs::Label* ScoringMode::GetItemPanelScore(size_t i) const {
  return i < panelScores_.size() ? panelScores_[i].Get() : nullptr;
}

zs::Label* ScoringMode::GetItemPanelType(size_t i) const {
  return i < panelTypes_.size() ? panelTypes_[i].Get() : nullptr;
}
