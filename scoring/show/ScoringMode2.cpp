/*
 * Runs the newer scoring show: the runway's sent models are copied, ordered and judged one at a
 * time by a state machine, with xml scripts driving the screen. BootStrap copies each sent room's
 * model into a ModelEntry grouped by style. OrderModels puts the entries into showOrder_ and the
 * pending_ queue, chain style first. DoState hands each state to RunState, which runs scripts or
 * moves on by delays read from resources; the scripts report back through Cue, mostly with
 * kCueDone, and that picks the next state. One model's pass runs through item panels, attributes,
 * combos, commentary, power-up, chain and signature bonuses and level stars, then NextModel takes
 * the next; when none is left the results go back to the runway. A hang watch in Cycle and
 * PushStuckState pushes stuck states forward, and a button press anywhere fast-forwards the show.
 */
#include "scoring/show/ScoringMode2.h"

#include <algorithm>
#include <exception>

#include "data/TResourceHandle.h"
#include "data/catalog/GameResourceHelpers.h"
#include "data/ZuvoResourceRegistry.h"
#include "framework/Actor.h"
#include "framework/RootItem.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "game/GameSoundDirector.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "platform/win32/CrtRandom.h"
#include "runway/RunwayMode.h"
#include "runway/board/FadeOutCrowdSounds.h"
#include "scoring/rules/ComboHit.h"
#include "scoring/show/panels/AnimatingScoreActor.h"
#include "scoring/show/panels/OutfitScorePanel.h"
#include "scoring/show/panels/ScoringStylePanel.h"
#include "shell/ApplicationWin32.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/text/TextBlock.h"

namespace {

// The show GetScoringMode2 returns. The constructor sets it, and only the destructor of that same
// show clears it.
ScoringMode2* gLive = nullptr;

constexpr const wchar_t* kScriptFile = L"xml/scripts/ScoringMode2.xml";

// The scripts the show waits for before it moves to the next model or the level stars.
const wchar_t* const kWaitedScripts[] = {
    L"start_rising_outfit_score_script",
    L"start_rising_style_chain_bonus_score_script",
    L"start_rising_model_chain_bonus_score_script",
    L"start_rising_signature_outfit_bonus_score_script",
    L"hold_on_attributes_script",
    L"show_current_model",
    L"hide_last_model",
    L"three_star_show_animation_script",
    L"four_star_show_animation_script",
    L"five_star_show_animation_script",
    L"raise_outfit_score_to_level_score_script",
    L"zoom_up_outfit_panel_animation",
    L"hide_outfit_score_panel",
    L"zoom_and_hide_outfit_score_panel",
    L"during_skip_show_outfit_score_panel_script",
    L"during_skip_hide_outfit_score_panel_script",
};

zs::ResourceManager* Resources() { return zs::GetResourceManager(); }

void DefineString(const std::wstring& key, const std::wstring& value) {
  if (zs::ResourceManager* resources = Resources()) resources->DefineString(key, value);
}

// Without a resource manager this resolves to an empty string, so any lookup by the resolved name
// then finds nothing.
std::wstring ResolveText(const std::wstring& text) {
  zs::ResourceManager* resources = Resources();
  return resources ? resources->ResolveText(text) : std::wstring();
}

template <class T>
const T* Constant(const wchar_t* name) {
  // One handle per T is shared by all calls and bound again to the given name on each call.
  // Callers treat a null result as "not defined".
  static thread_local TResourceHandle<T> handle;
  handle.Bind(istring(name));
  return handle.Get();
}

// A constant the data must define; a missing one is said once and the default counts.
int32_t RequiredInt(const wchar_t* name, int32_t fallback) {
  // Read on every call, so data reloaded after a warning is picked up at once.
  const TResourceHandle<int> value{istring(name)};
  if (value) return *value;
  // Holds each name already warned about, so a missing constant is logged once per run and not
  // once per frame.
  static std::set<std::wstring> told;
  if (told.insert(name).second) {
    zs::DebugStream() << L"ScoringMode2: constant \"" << name << L"\" is not defined, using " << fallback;
  }
  return fallback;
}

void PlaySound(const std::wstring& id, const std::wstring& cue) {
  const GameSoundDirector& sound = GetGameSoundDirector();
  // With no play hook set, the sound is dropped without notice.
  if (sound.play) sound.play(id, -1.0f, cue);
}

Velas3* GetVelas3() {
  zs::ApplicationWin32* app = zs::GetApplication();
  // Null when there is no application or its game is not a Velas3. The fast-forward in Cycle then
  // does nothing.
  return app ? dynamic_cast<Velas3*>(app->GetGame()) : nullptr;
}

zs::ClockHandler* ClockOf(const zs::Item* item) {
  return item ? dynamic_cast<zs::ClockHandler*>(item->GetHandler(zs::kTypeClockHandler)) : nullptr;
}

void ResumeClock(zs::Item* item) {
  zs::ClockHandler* clock = ClockOf(item);
  if (!clock) return;
  // Undoes every stacked pause, not just one. The guard stops the loop after 1000 tries if the
  // count does not fall.
  for (int guard = 0; clock->GetPauseCount() > 0 && guard < 1000; ++guard) clock->Pause(false);
}

// The older scoring screen, when one runs.
zs::Item* OlderScoringMode() {
  zs::RootItem* root = zs::GetRootItem();
  // Looked up by name under the root, so PauseShow's re-pausing in Cycle and ResumeShow also reach
  // the older screen when it runs alongside.
  return root ? root->FindItem(L"ScoringMode") : nullptr;
}

}  // namespace

ScoringMode2* GetScoringMode2() { return gLive; }

void RegisterScoringMode2Resources() {
  if (zs::ResourceManager* resources = Resources()) {
    // Loads the script file's resources section, then the shared scoring data, then the script
    // file's reloadables.
    resources->LoadResources(std::wstring(kScriptFile) + L":resources");
  }
  LoadResourceFile(istring(L"xml/scoring.xml"));
  LoadResourceFile(istring(std::wstring(kScriptFile) + L":reloadables"));
}

ScoringMode2::ScoringMode2() {
  // Registers itself as the live show first, then adds the clock handler that IsPaused and
  // ResumeClock read.
  gLive = this;
  SetName(kName);
  AddHandler(new zs::ClockHandler());
  DefineString(L"_SM2_CURRENT_SCORING_MODEL_", std::wstring());
  ReloadXmlReloadables(istring(L"ScoringMode2XMLReloadables"));
  // The hang watch starts from this value for every state entry. Cycle shortens it on each firing
  // while a state stays stuck.
  firstHangTimeout_ = RequiredInt(L"_hang_tickTimeoutDuration", 20000);
  hangTimeout_ = firstHangTimeout_;
}

ScoringMode2::~ScoringMode2() {
  // Clears the live pointer only if it still names this show, so an older show's destructor cannot
  // wipe a newer one's registration.
  if (gLive == this) gLive = nullptr;
  itemPanels_.clear();
  pending_.clear();
  showOrder_.clear();
  modelsByStyle_.clear();
  current_.reset();
  last_.reset();
}

std::wstring ScoringMode2::GetSetupScriptId() const { return GetScriptId(L"setup"); }
std::wstring ScoringMode2::GetOpenScriptId() const { return GetScriptId(L"open"); }
std::wstring ScoringMode2::GetCloseScriptId() const { return GetScriptId(L"close"); }
std::wstring ScoringMode2::GetShutdownScriptId() const { return GetScriptId(L"shutdown"); }

bool ScoringMode2::IsPaused() const {
  // The clock's pause count, not paused_, decides. A pause made by the framework therefore also
  // blocks skipping.
  const zs::ClockHandler* clock = ClockOf(this);
  return clock && clock->GetPauseCount() > 0;
}

void ScoringMode2::Pause(bool pause) {
  zs::Item::Pause(pause);
  zs::DebugStream() << L"ScoringMode2 pause request : " << (pause ? 1 : 0);
}

void ScoringMode2::Quit() {
  // Drops the handlers and leaves the tree at once, but deletion waits, so a caller still on the
  // stack keeps a valid object.
  RemoveHandlers();
  RemoveItem(false);
  DeleteLater();
}

// --- Helpers ---------------------------------------------------------------------------------------

std::wstring ScoringMode2::ScoreText(int32_t value) {
  // Values of 1 or more get a leading "+". Zero and negative values get no sign added.
  return zs::FormatThousands(value, value >= 1 ? L"+" : L"", L"");
}

void ScoringMode2::DefineScoreText(const std::wstring& key, int32_t value) { DefineString(key, ScoreText(value)); }

int32_t ScoringMode2::Stage(int stage) const {
  // Falls back to the previous model when none is current. Cues that come after FinishModel still
  // read the model that just finished, and with neither model it gives 0.
  const ModelEntry* entry = current_ ? current_.get() : last_.get();
  if (!entry || !entry->result) return 0;
  return entry->result->GetStage(stage);
}

void ScoringMode2::Run(const std::wstring& label) { RunScript(GetScriptId(label), std::wstring()); }

void ScoringMode2::RunOn(zs::Item* item, const std::wstring& label) {
  if (item) item->RunScript(GetScriptId(label), std::wstring());
}

void ScoringMode2::GotoAfter(int32_t state, const wchar_t* delayKey) {
  zs::ResourceManager* resources = Resources();
  // The delay is the integer resource named "#" plus the key. Without a resource manager the
  // switch happens with no delay.
  GotoState(state, resources ? resources->GetIntValue(std::wstring(L"#") + delayKey) : 0);
}

zs::Item* ScoringMode2::FindShowItem(const std::wstring& name, bool required) {
  // Searches the show's own tree first, then the whole root, so script-made items outside the show
  // are found too.
  zs::Item* found = FindItem(name);
  if (!found) {
    zs::RootItem* root = zs::GetRootItem();
    found = root ? root->FindItem(name) : nullptr;
  }
  // A required item that is missing is logged once per name, since most callers look items up
  // again every frame or every state.
  if (!found && required && missingSaid_.insert(name).second) {
    zs::DebugStream() << L"ScoringMode2: the show has no item \"" << name << L"\"";
  }
  return found;
}

void ScoringMode2::ShowButton(const wchar_t* name, bool on) {
  // Hides and disables together, so a hidden button cannot still take clicks.
  if (zs::Item* button = FindShowItem(name, false)) {
    button->SetVisible(on);
    button->SetEnabled(on);
  }
}

void ScoringMode2::EnableSkipButton(bool on) {
  // Changes only whether the skip button is enabled; its visibility stays as it was.
  if (zs::Item* button = FindShowItem(L"scoring2_skip_button", false)) button->SetEnabled(on);
}

void ScoringMode2::FadeOutEffects(int32_t ms) {
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.fadeOutEffects) sound.fadeOutEffects(ms);
}

bool ScoringMode2::IsSpecialRunActive(int32_t type) const {
  RunwayMode* runway = runway_.Get();
  // False once the runway is gone, so special-run branches fall back to the plain path.
  return runway && runway->GetScoreAndResults().IsSpecialRunActive(type);
}

void ScoringMode2::SetScoreCounter(int32_t score, bool display) {
  // With display false, only the target score changes, and the counter can animate up to it. With
  // display true, the shown number jumps straight there.
  auto* counter = dynamic_cast<AnimatingScoreActor*>(FindShowItem(L"sm2_scoreCounter", false));
  if (!counter) return;
  counter->SetScore(score);
  if (display) counter->SetDisplayScore(score);
}

bool ScoringMode2::IsShowScriptRunning(const std::wstring& label) {
  const std::wstring id = GetScriptId(label);
  // A running script exists as an item named by its id, under the show or under the root.
  if (FindItem(id)) return true;
  zs::RootItem* root = zs::GetRootItem();
  return root && root->FindItem(id) != nullptr;
}

bool ScoringMode2::AnyShowScriptRunning() {
  for (const wchar_t* label : kWaitedScripts) {
    if (IsShowScriptRunning(label)) return true;
  }
  return false;
}

std::vector<ScoringDressedModel*> ScoringMode2::GetShowOrder() const {
  std::vector<ScoringDressedModel*> models;
  // An entry whose model was already deleted adds a null pointer here.
  for (const auto& entry : showOrder_) models.push_back(entry->model.Get());
  return models;
}

// --- Start -------------------------------------------------------------------------------------------

void ScoringMode2::BootStrap(RunwayMode* runway) {
  // Runs the BootStrap script before the runway is known, so the score counter set next already
  // exists.
  running_ = true;
  paused_ = false;
  Run(L"BootStrap");
  runway_ = runway;
  levelScore_ = runway ? runway->GetScoreAndResults().GetLevelScore() : 0;
  SetScoreCounter(levelScore_, true);
  if (runway) {
    // Copied, so changes to sentRooms during the loop do not disturb it.
    std::vector<int> rooms = runway->sentRooms;
    DressingRooms& dressingRooms = runway->GetDressingRooms();
    for (int index : rooms) {
      // A room index from outside the rooms has no model to show.
      if (index < 0 || index >= dressingRooms.Count()) {
        zs::DebugStream() << L"ScoringMode2: sent room " << index << L" does not exist, left out";
        continue;
      }
      DressingRoom& room = dressingRooms.GetRoom(index);
      DressedModelActor* source = room.GetModel();
      if (!source) {
        zs::DebugStream() << L"ScoringMode2: sent room " << index << L" has no model, left out";
        continue;
      }
      const istring style(room.GetStyleName());
      auto entry = std::make_shared<ModelEntry>();
      // The show owns the copy, and the runway's own model stays untouched. The copy is made from
      // the source model, its style and its room index.
      auto* model = new ScoringDressedModel();
      AddOwnedItem(model);
      model->InitFrom(*source, style, index);
      entry->model = model;
      entry->style = style;
      entry->room = index;
      // Models stay grouped by style; OrderModels flattens the groups into show order.
      modelsByStyle_[style].push_back(entry);
    }
  }
  OrderModels();
}

void ScoringMode2::OrderModels() {
  showOrder_.clear();
  RunwayMode* runway = runway_.Get();
  // The runway's current chain style. Its models are judged first, and an empty name puts no model
  // first.
  const istring chainStyle = runway ? istring(runway->GetScoreAndResults().GetChainStyle()) : istring();
  for (const auto& [style, entries] : modelsByStyle_) {
    for (const auto& entry : entries) {
      if (!chainStyle.empty() && style == chainStyle) {
        // Each chain-style model is pushed to the front in turn, so they come before every other
        // model, with the last-found one first.
        showOrder_.push_front(entry);
      } else {
        showOrder_.push_back(entry);
      }
    }
  }
  // Earlier models get higher priority: the first gets 100000, the second 90000, and so on. The
  // model chain count is the 0-based show position.
  int32_t priority = 100000;
  int n = 1;
  for (const auto& entry : showOrder_) {
    // pending_ is the queue NextModel consumes. showOrder_ keeps every model for the final
    // results.
    pending_.push_back(entry);
    ScoringDressedModel* model = entry->model.Get();
    if (!model) continue;
    model->SetPriority(priority);
    model->SetModelChainCount(n - 1);
    model->SetName(L"s2_model_" + std::to_wstring(n));
    // The show's tree holds the model so that its scripts and lookups find it.
    AddChild(model);
    RunOn(model, L"transition_model_" + std::to_wstring(n));
    priority -= 10000;
    ++n;
  }
}

// --- The state machine -------------------------------------------------------------------------------

void ScoringMode2::DoState() {
  // Runs on each state entry. The start tick and the hang counter reset only when a state is
  // entered fresh.
  const int32_t state = GetState();
  // Any entry is progress but the polls that wait for scripts: the hang watch starts over.
  const bool polling = state == stateAtEntry_ && (state == kNextModel || state == kLevelStars);
  if (!polling) {
    hangCount_ = 0;
    hangTimeout_ = firstHangTimeout_;
    tickAtStateEntry_ = GetTicks();
  }
  stateAtEntry_ = state;
  bool failed = false;
  // Any exception from a state is logged and treated like a hang. PushStuckState then cues the
  // state or moves past it, so one failing step does not freeze the show.
  try {
    RunState(state);
  } catch (const std::exception& e) {
    zs::DebugStream() << L"EXCEPTION!!! ScoringMode2::DoState() state " << state << L": "
                      << zs::NarrowToWide(e.what());
    failed = true;
  } catch (...) {
    zs::DebugStream() << L"EXCEPTION!!! ScoringMode2::DoState() state " << state;
    failed = true;
  }
  if (failed) PushStuckState(state);
}

void ScoringMode2::RunState(int32_t state) {
  // Consumed on entry, so a forced pass past running scripts applies to this one entry only.
  const bool skipWaits = skipWaits_;
  skipWaits_ = false;
  switch (state) {
    case kOpen:
      CopyScoreBoard();
      break;
    case kShowOpen:
      EnableSkipButton(true);
      CueTarget(-1, 0);
      GotoState(kNextModel, 0);
      break;
    case kNextModel:
      // Waits until every script in kWaitedScripts has ended, unless the hang watch forced this
      // pass.
      if (!skipWaits && AnyShowScriptRunning()) {
        GotoState(kNextModel, 50);
      } else {
        // The skip ends with the model it was asked for. A new button press can start a skip for
        // the next model.
        skipRequested_ = false;
        skipLocked_ = false;
        NextModel();
      }
      break;
    case kShowCurrentModel:
      Run(L"show_current_model");
      GotoAfter(kShowPanels, L"_SM2_START_SHOWING_ITEM_PANELS_DELAY_");
      EnableSkipButton(true);
      break;
    case kShowPanels: {
      // A naked model gets no panels, only the comment script, which leads to FinishModel.
      if (IsCurrentModelNaked()) {
        GotoAfter(kNakedComment, L"_SM2_START_SHOWING_FIRST_ITEM_PANEL_DELAY_");
      } else {
        Run(L"show_style_panel");
        Run(L"show_item_scores");
        const ScoringDressedModel* model = current_ ? current_->model.Get() : nullptr;
        // A one-piece outfit starts with its one-piece panel instead of the top panel.
        // ShowItemPanel then goes straight on to shoes.
        GotoAfter(model && model->WearsOnePiece() ? kOnePiecePanel : kTopPanel, L"_SM2_START_SHOWING_FIRST_ITEM_PANEL_DELAY_");
      }
      break;
    }
    // The last two numbers are the first and last clothing types the panel sums. Types 5 to 14 all
    // share the accessories panel, which is the only one left out when empty.
    case kOnePiecePanel: ShowItemPanel(L"OnePieceScorePanel", 4, 4, true); break;
    case kTopPanel: ShowItemPanel(L"TopScorePanel", 1, 1, true); break;
    case kBottomPanel: ShowItemPanel(L"BottomScorePanel", 2, 2, true); break;
    case kShoesPanel: ShowItemPanel(L"ShoesScorePanel", 3, 3, true); break;
    case kAccessoriesPanel: ShowItemPanel(L"AccessoriesScorePanel", 5, 14, false); break;
    case kStackPanels:
      StackItemPanels();
      Run(L"show_outfit_score_panel");
      // Stacking before the outfit panel opens gives each item panel a fixed priority while it is
      // collected.
      GotoAfter(kCollectPanel, L"_SM2_HANDLE_FIRST_ITEM_PANEL_DELAY_");
      break;
    case kCollectPanel: CollectItemPanel(); break;
    case kPanelsCollected: GotoState(kHoldOnAttributes, 0); break;
    case kComboMessage: ShowComboMessage(); break;
    case kAfterComboMessage: GotoState(kCommentary, 0); break;
    case kCommentary: HandleCommentary(); break;
    case kSuperModel:
      ZoomUpOutfitPanel();
      Run(L"start_super_model_animation");
      break;
    // After the super-model step, a climax special run also plays its climax before the combo
    // message.
    case kAfterSuperModel: GotoState(IsSpecialRunActive(1) ? kClimax : kComboMessage, 0); break;
    case kClimax:
      ZoomUpOutfitPanel();
      Run(L"start_show_climax_animation");
      break;
    case kAfterClimax: GotoState(kComboMessage, 0); break;
    case kTransferToLevel:
      StartTransferToLevel();
      // For example, with stage 10 equal to stage 5 there is no bonus, so all three bonus steps
      // are passed over.
      GotoState(Stage(10) == Stage(5) ? kAfterBonuses : kStyleChainBonus, 0);
      break;
    case kStyleChainBonus:
      // Each bonus step plays only when its stage differs from the one before it. The shown amount
      // is that difference.
      if (Stage(6) == Stage(5)) {
        GotoState(kModelChainBonus, 0);
      } else {
        DefineScoreText(L"_SM2_RISING_STYLE_CHAIN_BONUS_SCORE_TEXT_", Stage(6) - Stage(5));
        Run(L"start_style_chain_animation");
      }
      break;
    case kModelChainBonus:
      if (Stage(7) == Stage(6)) {
        GotoState(kSignatureBonus, 0);
      } else {
        DefineScoreText(L"_SM2_RISING_MODEL_CHAIN_BONUS_SCORE_TEXT_", Stage(7) - Stage(6));
        Run(L"start_model_chain_animation");
      }
      break;
    case kSignatureBonus:
      if (Stage(9) == Stage(8)) {
        GotoState(kAfterBonuses, 0);
      } else {
        DefineScoreText(L"_SM2_RISING_SIGNATURE_OUTFIT_BONUS_SCORE_TEXT_", Stage(9) - Stage(8));
        Run(L"start_signature_outfit_bonus_animation");
      }
      break;
    case kAwardPowerUp:
      SetOutfitPanelToStage(5);
      AwardPowerUp();
      break;
    case kAfterAward: GotoState(kTransferToLevel, 0); break;
    case kAfterBonuses: {
      // The pair animation plays only after the last model of a two-model show while the special
      // run of type 0 is active.
      const bool pairs = IsSpecialRunActive(0) && pending_.empty() && showOrder_.size() == 2;
      GotoState(pairs ? kModelPairs : kLevelStars, 0);
      break;
    }
    case kModelPairs: Run(L"model_pairs_animation"); break;
    case kLevelStars:
      if (starsShown_) {
        // Entered again after the stars began (a repeated cue, the hang watch): the score is in,
        // only the step's cue is still due.
        Cue(this, 1, kCueDone);
      } else if (!skipWaits && AnyShowScriptRunning()) {
        GotoState(kLevelStars, 50);
      } else if (loopOnThisModel_ && GetGameScript() && GetGameScript()->GetDeveloperMode()) {
        SetupModelPanels(ResolveText(L"#_SM2_CURRENT_SCORING_MODEL_"));
        GotoState(kShowPanels, 500);
      } else {
        // The level score is added here, once per model, before the star script is chosen.
        ShowLevelStars();
        // A new wait begins: the star script's own.
        tickAtStateEntry_ = GetTicks();
      }
      break;
    case kFinishModel: FinishModel(); break;
    case kTransferSignatureOutfits: TransferSignatureOutfits(); break;
    case kReturnToRunway: ReturnToRunway(); break;
    case kNakedComment: Run(L"rovanel_naked_comment_script"); break;
    case kHoldOnAttributes: Run(L"hold_on_attributes_script"); break;
    case kChooseAfterAttributes: ChooseAfterAttributes(); break;
    default: break;
  }
  // Last: the phase steps; the end phase deletes the show.
  GameMode::DoState();
}

void ScoringMode2::CopyScoreBoard() {
  RunwayMode* runway = runway_.Get();
  if (runway) {
    // Copies the runway scoreboard's five star cels and its level number, so the show looks the
    // same when it opens.
    for (int i = 0; i < 5; ++i) {
      const std::wstring n = std::to_wstring(i);
      auto* from = dynamic_cast<zs::Actor*>(runway->FindItem(L"runway_scoreBoard_star_" + n));
      auto* to = dynamic_cast<zs::Actor*>(FindShowItem(L"sm2_scoreBoard_star_" + n, true));
      if (from && to) to->SetCel(from->GetCel());
    }
    auto* from = dynamic_cast<zs::TextBlock*>(runway->FindItem(L"runway_levelNumber"));
    auto* to = dynamic_cast<zs::TextBlock*>(FindShowItem(L"sm2_levelNumber", true));
    if (from && to) to->SetText(from->GetText());
  }
  // Runs even without a runway, so the counter always shows the level score BootStrap read.
  SetScoreCounter(levelScore_, true);
}

void ScoringMode2::NextModel() {
  if (last_) {
    // The skip-time sound fade runs here, before hiding, only when the constant says so.
    // FinishModel handles the other setting.
    const bool* fadeFirst = Constant<bool>(L"skip_sound_fade_before_hide_last_model");
    if (skipSoundFadePending_ && fadeFirst && *fadeFirst) {
      FadeOutEffects(RequiredInt(L"fade_sounds_on_skip_duration", 500));
    }
    Run(L"hide_last_model");
  }
  skipSoundFadePending_ = false;
  // A model a script deleted before its turn is not judged.
  while (!pending_.empty() && !pending_.front()->model) {
    zs::DebugStream() << L"ScoringMode2: a sent model was deleted before its turn, left out";
    pending_.pop_front();
  }
  // With no model left, the show moves on to the signature outfits and then back to the runway.
  if (pending_.empty()) {
    GotoAfter(kTransferSignatureOutfits, L"_SM2_STATE_START_TRANSFERING_SIGNATURE_OUTFITS_DELAY_");
    return;
  }
  current_ = pending_.front();
  pending_.pop_front();
  starsShown_ = false;
  ScoringDressedModel* model = current_->model.Get();
  // Scoring happens here, when the model's turn comes, not at BootStrap. Stage(5) below reads this
  // fresh result.
  model->ScoreModelStep(runway_.Get(), this);
  current_->result = model->GetResult();
  // The crowd sound follows the outfit score's star rating, before any panel shows.
  PlayCrowdReaction(Stage(5));
  DefineString(L"_SM2_POWERUP_GENDER_LOOP_INDEX_", L"0");
  // Male models use shoe loop index 1. The power-up loop index becomes 1 only for a male model
  // whose award index is 4.
  if (model->GetGenderId() == InternString(L"male")) {
    DefineString(L"_SM2_SHOE_GENDER_LOOP_INDEX_", L"1");
    if (current_->result->awardIndex == 4) DefineString(L"_SM2_POWERUP_GENDER_LOOP_INDEX_", L"1");
  } else {
    DefineString(L"_SM2_SHOE_GENDER_LOOP_INDEX_", L"0");
  }
  SetupModelPanels(model->GetName());
  if (auto* panel = dynamic_cast<OutfitScorePanel*>(FindShowItem(L"OutfitScorePanel", true))) {
    panel->SetPowerupAwardScore(current_->result->awardThreshold);
  }
  // Only later models go through kShowCurrentModel. The first model is already shown, so it goes
  // straight to the panels.
  if (last_) {
    GotoAfter(kShowCurrentModel, L"_SM2_SHOW_CURRENT_MODEL_DELAY_");
  } else {
    GotoAfter(kShowPanels, L"_SM2_START_SHOWING_FIRST_ITEM_PANEL_DELAY_");
  }
}

void ScoringMode2::PlayCrowdReaction(int32_t score) {
  RunwayMode* runway = runway_.Get();
  // For example, 3 stars plays the applause cheers. 0, 1 and any count above 5 fall back to the
  // disappointed sound.
  const int stars = runway ? runway->GetLevel().OutfitStarsForScore(score) : 0;
  const wchar_t* sound = L"sfx_TerribleScoreAw1";
  switch (stars) {
    case 2: sound = L"sfx_ElationCheersCameras2"; break;
    case 3: sound = L"sfx_ApplauseExcitementCheers"; break;
    case 4: sound = L"sfx_ElationCheersCameras"; break;
    case 5: sound = L"sfx_StandingOvationCheersCamera"; break;
    default: break;
  }
  PlaySound(sound, std::wstring());
}

void ScoringMode2::SetupModelPanels(const std::wstring& modelName) {
  // Resets the per-model panel state that CollectItemPanel and AddToOutfitPanel build up. The
  // developer loop calls it again for the same model.
  outfitPanelScore_ = 0;
  itemPanels_.clear();
  panelCursor_ = 0;
  DefineString(L"_SM2_CURRENT_SCORING_MODEL_", modelName);
  // The model is found by the name just defined, which is also the name the scripts see.
  auto* model = dynamic_cast<ScoringDressedModel*>(FindShowItem(ResolveText(L"#_SM2_CURRENT_SCORING_MODEL_"), true));
  if (auto* style = dynamic_cast<ScoringStylePanel*>(FindShowItem(L"ScoringStylePanel", true)); style && model) {
    style->SetStyleForResult(model->GetStyle(), model->GetResult() ? model->GetResult()->outfitResult : nullptr);
  }
  Run(L"reset_item_score_panels");
  outfitPanelZoomedUp_ = false;
  transferStarted_ = false;
  Run(L"reset_outfit_score_panel");
  if (auto* panel = dynamic_cast<OutfitScorePanel*>(FindShowItem(L"OutfitScorePanel", true))) {
    panel->ResetPanel();
    if (RunwayMode* runway = runway_.Get()) {
      const RunwayLevel& level = runway->GetLevel();
      // The thermometer tops out at the level's highest outfit star threshold.
      panel->SetThermometerTopScore(level.OutfitStarThreshold(level.OutfitStarThresholdCount()));
    }
  }
}

void ScoringMode2::ShowItemPanel(const wchar_t* panelName, int firstType, int lastType, bool required) {
  auto* panel = dynamic_cast<ItemScorePanel*>(FindShowItem(panelName, true));
  auto info = std::make_shared<ClothingTypeRangeScoringInfo>();
  info->panel = panel;
  info->panelName = istring(panelName);
  info->firstType = firstType;
  info->lastType = lastType;
  // n counts the items in the type range, s sums all their scores (canceled ones too), and k
  // counts the items not canceled.
  int n = 0;
  int32_t s = 0;
  int k = 0;
  const ModelScoringResult* result = current_ ? current_->result.get() : nullptr;
  if (result && result->outfitResult) {
    for (const auto& [type, items] : result->outfitResult->itemResultsByType) {
      if (type < firstType || type > lastType) continue;
      for (const auto& item : items) {
        if (!item) continue;
        ++n;
        s += item->score;
        if (!item->canceled) {
          ++k;
          // Only items that were not canceled light attributes on the style card when this panel
          // is collected.
          info->attributes.insert(item->matchedAttributes.begin(), item->matchedAttributes.end());
        }
      }
    }
  }
  if (n > 0) {
    if (panel) {
      // When at least half the items are not canceled, the panel glows if the sum is positive. For
      // example, 3 items with 2 canceled gives k=1 < 2: some are not canceled, so there is no glow
      // but no canceled mark. With all canceled, the panel is marked canceled.
      if (k >= n - k) {
        panel->SetGlowing(s > 0);
      } else if (k > 0) {
        panel->SetGlowing(false);
      } else {
        panel->SetCanceled(true);
      }
    }
    if (k == 0) info->canceled = true;
  } else if (required) {
    if (panel) {
      panel->SetGlowing(false);
      panel->SetMissing(true);
    }
    info->missing = true;
  }
  // An empty accessories range adds no panel, so it is never collected and never adds to the
  // outfit panel.
  if (n > 0 || required) {
    if (panel) panel->SetScore(s);
    info->score += s;
    RunOn(panel, L"start_item_score_panel");
    itemPanels_.push_back(info);
  }
  // The order is top, bottom, shoes, accessories. A one-piece panel (type 4) skips the bottom, and
  // the accessories panel leads to stacking.
  switch (firstType) {
    case 1: GotoAfter(kBottomPanel, L"_SM2_SHOW_NEXT_ITEM_PANEL_DELAY_"); break;
    case 2:
    case 4: GotoAfter(kShoesPanel, L"_SM2_SHOW_NEXT_ITEM_PANEL_DELAY_"); break;
    case 3: GotoAfter(kAccessoriesPanel, L"_SM2_SHOW_NEXT_ITEM_PANEL_DELAY_"); break;
    default: GotoAfter(kStackPanels, L"_SM2_START_HANDLING_ITEM_PANELS_DELAY_"); break;
  }
}

void ScoringMode2::StackItemPanels() {
  panelCursor_ = 0;
  // Priorities rise by 500 per panel: 1000, 1500, and so on. Each later panel sits above the
  // earlier ones, and the step is counted even for a panel that is gone.
  int32_t priority = 1000;
  for (const auto& info : itemPanels_) {
    if (ItemScorePanel* panel = info->panel.Get()) {
      panel->SetSyncPriorityWithScore(false);
      panel->SetPriority(priority);
    }
    priority += 500;
  }
}

void ScoringMode2::CollectItemPanel() {
  // This state is entered once per panel. Cue's kCueDone adds the panel's score and moves the
  // cursor on.
  if (panelCursor_ >= itemPanels_.size()) {
    GotoAfter(kPanelsCollected, L"_SM2_STATE_AFTER_HANDLING_ITEM_PANELS_DELAY_");
    return;
  }
  const ClothingTypeRangeScoringInfo& info = *itemPanels_[panelCursor_];
  ItemScorePanel* panel = info.panel.Get();
  if (!panel) {
    // No panel to collect (said when it was looked up): its score is collected at once.
    Cue(this, 1, kCueDone);
    return;
  }
  // Missing goes before canceled, and canceled before a score below 1. A canceled panel with a
  // positive score still plays the canceled script.
  if (info.missing) {
    RunOn(panel, L"start_collecting_missing_panel");
  } else if (info.canceled) {
    RunOn(panel, L"start_collecting_canceled_panel");
  } else if (info.score < 1) {
    RunOn(panel, L"start_collecting_zero_or_less_item_panel");
  } else {
    RunOn(panel, L"start_collecting_item_panel");
  }
  // The style card lights the attributes of the panel being collected.
  if (auto* style = dynamic_cast<ScoringStylePanel*>(FindShowItem(L"ScoringStylePanel", true))) {
    style->HighlightAttributes(info.attributes);
  }
}

void ScoringMode2::ChooseAfterAttributes() {
  // Only one branch runs. A super model comes before a climax run, and both before combos; with
  // none of these the pass goes to commentary.
  Run(L"hide_all_item_scores");
  ZoomUpOutfitPanel();
  const ModelScoringResult* result = current_ ? current_->result.get() : nullptr;
  if (result && result->superModel) {
    GotoAfter(kSuperModel, L"_SM2_START_HANDLING_SUPERMODEL_DELAY_");
  } else if (IsSpecialRunActive(1)) {
    GotoAfter(kClimax, L"_SM2_START_HANDLING_SHOW_CLIMAX_DELAY_");
  } else if (result && result->outfitResult && !result->outfitResult->selectedCombos.empty()) {
    GotoAfter(kComboMessage, L"_SM2_START_HANDLING_COMBO_MESSAGE_DELAY_");
  } else {
    GotoAfter(kCommentary, L"_SM2_START_HANDLING_SCORE_COMMENTARY_DELAY_");
  }
}

void ScoringMode2::ShowComboMessage() {
  const ModelScoringResult* result = current_ ? current_->result.get() : nullptr;
  if (!result || !result->outfitResult || result->outfitResult->selectedCombos.empty()) {
    GotoAfter(kAfterComboMessage, L"_SM2_AFTER_HANDLING_COMBO_MESSAGE_DELAY_");
    return;
  }
  // The lowest row index among the selected combos chooses the one message shown.
  int row = result->outfitResult->selectedCombos.begin()->rowIndex;
  for (const ComboHit& hit : result->outfitResult->selectedCombos) row = std::min(row, hit.rowIndex);
  DefineString(L"_SM2_COMBO_BONUS_MESSAGE_TEXT_", GetAttributeComboDescription(row));
  // The combo bonus is stage 4 minus stage 3. A bonus of 0 plays the negative animation, since
  // only 1 or more counts as positive.
  const int32_t bonus = Stage(4) - Stage(3);
  DefineScoreText(L"_SM2_COMBO_BONUS_SCORE_TEXT_", bonus);
  Run(bonus < 1 ? L"start_negative_combo_message_bonus_animation" : L"start_positive_combo_message_bonus_animation");
}

bool ScoringMode2::HasChainOrSignatureBonus() const {
  // True when any of the style chain, model chain or signature bonus steps will play. Such models
  // never get random commentary.
  return Stage(6) != Stage(5) || Stage(7) != Stage(6) || Stage(9) != Stage(8);
}

void ScoringMode2::HandleCommentary() {
  ZoomUpOutfitPanel();
  bool comment = false;
  // The forcing constant counts if it is defined at all; its value is not read.
  if (Constant<bool>(L"BPT_FORCE_ScoringComentary")) {
    comment = true;
  } else if (!HasChainOrSignatureBonus()) {
    // A comment plays when the roll is at or above the odds value. With the default 50, rolls 50
    // to 99 comment, about half the time.
    comment = crt_rand() % 100 >= RequiredInt(L"OddsOfHavingComentary(out of 100)", 50);
  }
  const std::wstring label = comment ? ChooseCommentaryScript(Stage(5)) : std::wstring();
  if (!label.empty()) {
    Run(label);
  } else {
    GotoAfter(kAwardPowerUp, L"_SM2_START_HANDLING_POWERUP_AWARD_DELAY_");
  }
}

std::wstring ScoringMode2::ChooseCommentaryScript(int32_t score) const {
  RunwayMode* runway = runway_.Get();
  const int stars = runway ? runway->GetLevel().OutfitStarsForScore(score) : 0;
  const wchar_t* key = nullptr;
  // With the defaults, 4 or more stars is positive, 2 or 3 neutral, and 0 or 1 negative. Other
  // thresholds can leave a star count with no list, which means no commentary.
  if (stars >= RequiredInt(L"commentary_positive_star_threshold", 4)) {
    key = L"positive_comment_scripts";
  } else if (stars >= RequiredInt(L"commentary_neutral_star_threshold", 2)) {
    key = L"neutral_comment_scripts";
  } else if (RequiredInt(L"commentary_negative_star_threshold", 1) >= stars) {
    key = L"negative_comment_scripts";
  }
  if (!key) return std::wstring();
  const TResourceHandle<std::vector<std::wstring>> list{istring(key)};
  if (!list || list->empty()) return std::wstring();
  // A missing or empty list gives an empty label, and HandleCommentary then goes straight on to
  // the power-up.
  return list.At(crt_rand() % static_cast<int>(list->size()));
}

void ScoringMode2::AwardPowerUp() {
  ZoomUpOutfitPanel();
  const ModelScoringResult* result = current_ ? current_->result.get() : nullptr;
  // A power-up is awarded only when the result names an award and stage 11 reaches its threshold.
  // Stage 11 is also what is added to the level score.
  if (result && result->awardIndex != -1 && Stage(11) >= result->awardThreshold) {
    Run(L"start_award_powerup_animation");
  } else {
    GotoAfter(kAfterAward, L"_SM2_AFTER_HANDLING_POWERUP_AWARD_DELAY_");
  }
}

void ScoringMode2::StartTransferToLevel() {
  // Runs once per model; SetupModelPanels clears the flag. A repeat through the stuck-state cue
  // cannot start a second transfer.
  if (transferStarted_) return;
  transferStarted_ = true;
  Run(L"hide_all_item_scores");
  DefineScoreText(L"_SM2_RISING_OUTFIT_SCORE_TEXT_", Stage(5));
  // A panel already zoomed up only hides. Otherwise the style panel hides and the outfit panel
  // zooms and hides in one script.
  if (outfitPanelZoomedUp_) {
    Run(L"hide_outfit_score_panel");
  } else {
    outfitPanelZoomedUp_ = true;
    Run(L"hide_style_panel");
    Run(L"zoom_and_hide_outfit_score_panel");
  }
  Run(L"start_transfering_score_to_level");
}

bool ScoringMode2::IsCurrentModelNaked() const {
  const ScoringDressedModel* model = current_ ? current_->model.Get() : nullptr;
  if (!model) return false;
  // Accessories do not count.
  const Outfit& outfit = model->GetJudgedOutfit();
  return outfit.GetTop().empty() && outfit.GetBottom().empty() && outfit.GetShoes().empty() &&
         outfit.GetOnePiece().empty();
}

void ScoringMode2::AddModelScoreToLevel() {
  // starsShown_ makes the add happen once per model, whether ShowLevelStars or PushStuckState gets
  // here first.
  if (starsShown_) return;
  starsShown_ = true;
  levelScore_ += Stage(11);
  SetScoreCounter(levelScore_, false);
}

void ScoringMode2::ShowLevelStars() {
  RunwayMode* runway = runway_.Get();
  // The star counts before and after this model's score is added decide whether a star script
  // plays.
  int before = runway ? runway->GetLevel().LevelStarsForScore(levelScore_) : 0;
  AddModelScoreToLevel();
  int after = runway ? runway->GetLevel().LevelStarsForScore(levelScore_) : 0;
  if (const int* forced = Constant<int>(L"BPT_FORCE_LevelStarsAnimation")) {
    after = *forced;
    before = after - 1;
  }
  const wchar_t* label = L"finish_transfering_score_to_level";
  // A star script plays only when the level gains stars and ends on 3, 4 or 5. For example, going
  // from 2 to 3 plays the three-star script, and going from 3 to 3 plays the plain finish.
  if (before < after && after > 2) {
    if (after == 3) label = L"three_star_show_animation_script";
    if (after == 4) label = L"four_star_show_animation_script";
    if (after == 5) label = L"five_star_show_animation_script";
  }
  Run(label);
}

void ScoringMode2::FinishModel() {
  EnableSkipButton(true);
  EnableSkipButton(false);
  SetScoreCounter(levelScore_, true);
  // The finished model becomes last_, which NextModel hides and Stage falls back to.
  last_ = current_;
  DefineString(L"_SM2_LAST_SCORING_MODEL_", ResolveText(L"#_SM2_CURRENT_SCORING_MODEL_"));
  current_.reset();
  // A skipped model holds on its score for a delay before the next model. Without a skip, the next
  // model follows at once.
  if (skipRequested_) {
    const bool* fadeFirst = Constant<bool>(L"skip_sound_fade_before_hide_last_model");
    if (fadeFirst && !*fadeFirst) FadeOutEffects(RequiredInt(L"fade_sounds_on_skip_duration", 500));
    skipRequested_ = false;
    Run(L"during_skip_hide_outfit_score_panel_script");
    Run(L"attract_attention_to_score_script");
    GotoAfter(kNextModel, L"_SM2_AFTER_SKIP_HOLD_DELAY_");
  } else {
    GotoState(kNextModel, 0);
  }
}

void ScoringMode2::TransferSignatureOutfits() {
  showOver_ = true;
  FadeOutEffects(RequiredInt(L"fade_sounds_before_returning_duration", 1000));
  bool marked = false;
  // Signature outfits are checked across all shown models, and one is enough for the animation.
  for (const auto& entry : showOrder_) {
    const auto& result = entry->result;
    marked = marked || (result && result->signatureOutfit);
  }
  if (marked) {
    Run(L"transfer_signature_outfits_animation");
  } else {
    GotoAfter(kReturnToRunway, L"_SM2_AFTER_TRANSFERING_SIGNATURE_OUTFITS_DELAY_");
  }
}

void ScoringMode2::ReturnToRunway() {
  showOver_ = true;
  // The hang watch stops for good here, so closing cannot be taken for a hang.
  hangWatchOn_ = false;
  GotoState(kClose, 0);
  std::vector<std::shared_ptr<ModelScoringResult>> results;
  for (const auto& entry : showOrder_) {
    if (entry->result) results.push_back(entry->result);
  }
  // Only models that were scored hand back results. A model deleted before its turn has none.
  if (RunwayMode* runway = runway_.Get()) runway->ApplyScoringResults(results);
  // Clears any pause still held, so the runway does not come back frozen.
  ResumeShow();
}

void ScoringMode2::ZoomUpOutfitPanel() {
  // Runs once per model, since several states call it on their way through the pass.
  if (outfitPanelZoomedUp_) return;
  Run(L"hide_style_panel");
  Run(L"zoom_up_outfit_panel_animation");
  outfitPanelZoomedUp_ = true;
}

void ScoringMode2::AddToOutfitPanel(int32_t delta) {
  outfitPanelScore_ += delta;
  if (auto* panel = dynamic_cast<OutfitScorePanel*>(FindShowItem(L"OutfitScorePanel", true))) {
    panel->SetScore(outfitPanelScore_);
  }
}

// Adds the difference to the running score. For example, a panel at 300 with stage 4 at 450 gets
// +150, and so shows the stage exactly.
void ScoringMode2::SetOutfitPanelToStage(int stage) { AddToOutfitPanel(Stage(stage) - outfitPanelScore_); }

// --- Cues, frames, input -----------------------------------------------------------------------------

void ScoringMode2::Cue(zs::Base* sender, int32_t kind, intptr_t data) {
  // Bonus-rise cues -10001 to -10004 move the level counter target. Index -10001 - data maps
  // -10001 to stage 5, -10002 to 7, -10003 to 6 and -10004 to 9.
  if (kind == 1 && data >= -10004 && data <= -10001) {
    const ModelEntry* entry = current_ ? current_.get() : last_.get();
    if (entry && entry->result) {
      static const int kStages[] = {5, 7, 6, 9};
      SetScoreCounter(levelScore_ + entry->result->GetStage(kStages[-10001 - data]), false);
    }
  }
  if (kind == 1) {
    const int32_t state = GetState();
    // kCueDone ends the current state's script, and the state picks what comes next. States not
    // listed ignore it.
    if (data == kCueDone) {
      switch (state) {
        case kCollectPanel:
          // The bounds check keeps a repeated cue past the last panel from reading out of range.
          // The state is still entered again, so it can close.
          if (panelCursor_ < itemPanels_.size()) {
            const ClothingTypeRangeScoringInfo& info = *itemPanels_[panelCursor_];
            AddToOutfitPanel(info.score);
            RunOn(info.panel.Get(), L"done_collecting_item_panel");
            ++panelCursor_;
          }
          GotoAfter(kCollectPanel, L"_SM2_HANDLE_NEXT_ITEM_PANEL_DELAY_");
          break;
        case kComboMessage:
          SetOutfitPanelToStage(4);
          GotoAfter(kAfterComboMessage, L"_SM2_AFTER_HANDLING_COMBO_MESSAGE_DELAY_");
          break;
        case kCommentary: GotoAfter(kAwardPowerUp, L"_SM2_AFTER_HANDLING_SCORE_COMMENTARY_DELAY_"); break;
        // The super model and climax steps take two cues. The first updates the outfit panel, and
        // kCueSecond moves the show on.
        case kSuperModel: SetOutfitPanelToStage(1); break;
        case kClimax: SetOutfitPanelToStage(2); break;
        case kStyleChainBonus: GotoAfter(kModelChainBonus, L"_SM2_AFTER_STYLE_CHAIN_BONUS_DELAY_"); break;
        case kModelChainBonus: GotoAfter(kSignatureBonus, L"_SM2_AFTER_MODEL_CHAIN_BONUS_DELAY_"); break;
        case kSignatureBonus: GotoAfter(kAfterBonuses, L"_SM2_AFTER_SIGNATURE_OUTFIT_BONUS_DELAY_"); break;
        case kAwardPowerUp: GotoAfter(kAfterAward, L"_SM2_AFTER_HANDLING_POWERUP_AWARD_DELAY_"); break;
        case kModelPairs: GotoAfter(kLevelStars, L"_SM2_AFTER_MODEL_PAIRS_DELAY_"); break;
        case kLevelStars: GotoAfter(kFinishModel, L"_SM2_HANDLE_TRANSFER_TO_LEVEL_SCORE_DELAY_"); break;
        case kTransferSignatureOutfits:
          GotoAfter(kReturnToRunway, L"_SM2_AFTER_TRANSFERING_SIGNATURE_OUTFITS_DELAY_");
          break;
        case kNakedComment: GotoAfter(kFinishModel, L"_SM2_AFTER_HANDLING_SCORE_COMMENTARY_DELAY_"); break;
        case kHoldOnAttributes:
          GotoAfter(kChooseAfterAttributes, L"_SM2_HOLD_ON_ATTRIBUTES_FOR_A_WHILE_DELAY_");
          break;
        default: break;
      }
    } else if (data == kCueSecond) {
      if (state == kSuperModel) GotoAfter(kAfterSuperModel, L"_SM2_AFTER_HANDLING_SUPERMODEL_DELAY_");
      if (state == kClimax) GotoAfter(kAfterClimax, L"_SM2_AFTER_HANDLING_SHOW_CLIMAX_DELAY_");
    }
    // Any kind-1 cue during the attribute hold fades the crowd, but only while the runway still
    // exists.
    if (state == kHoldOnAttributes) {
      if (runway_.Get()) FadeOutCrowdSounds();
    }
  }
  // Passed on in every case, so the base mode still sees cues that were handled here.
  GameMode::Cue(sender, kind, data);
}

void ScoringMode2::PushStuckState(int32_t state) {
  // hangCount_ goes back to 0 when DoState enters a new state. It counts the attempts made on one
  // stuck state.
  ++hangCount_;
  // Script waits are passed by forcing one more entry that ignores running scripts. This does not
  // use up the cue tries.
  if (state == kNextModel || (state == kLevelStars && !starsShown_)) {
    // A script the show waits for never ends: the step goes on without it.
    zs::DebugStream() << L"ScoringMode2: state " << state << L" waits too long for its scripts, going on";
    skipWaits_ = true;
    CancelDelayedSwitch();
    GotoState(state, 0);
    return;
  }
  // The first two hangs send the cue the state waits for. A super model or climax gets kCueSecond
  // on the second try, since it needs both.
  if (hangCount_ <= 2 && state >= kFirstModeState) {
    zs::DebugStream() << L"ScoringMode2: state " << state << L" is stuck, sending it its cue";
    const bool twoCues = (state == kSuperModel || state == kClimax) && hangCount_ == 2;
    Cue(this, 1, twoCues ? kCueSecond : kCueDone);
    return;
  }
  if (state < kFirstModeState || state == kReturnToRunway) return;
  // Past that, the model is cut short at FinishModel. If FinishModel itself is stuck, or no model
  // is current, the show goes back to the runway.
  const int32_t next = (current_ && state != kFinishModel) ? kFinishModel : kReturnToRunway;
  zs::DebugStream() << L"ScoringMode2: state " << state << L" is still stuck, going on to state " << next;
  // The level score step is passed over: the model's score still counts, once (a naked model's
  // never does).
  if (next == kFinishModel && !IsCurrentModelNaked()) AddModelScoreToLevel();
  CancelDelayedSwitch();
  GotoState(next, 0);
}

void ScoringMode2::Cycle() {
  // While skipping, the show's session content and runway lights are hidden.
  for (const wchar_t* name : {L"s2_session_content", L"s2_runway_lights"}) {
    if (zs::Item* item = FindShowItem(name, false)) item->SetVisible(!skipRequested_);
  }
  const int32_t now = GetTicks();
  if (skipRequested_) {
    DefineString(L"_SM2_SKIP_MODE_VISIBILITY_", L"false");
    if (Velas3* game = GetVelas3()) {
      // Fast-forwards by pushing game time ahead each frame: 100 ms by default on top of the
      // frame's own time.
      game->SetTimeOffset(game->GetTimeOffset() + RequiredInt(L"FastForwardAdvancesMilliseconds", 100));
    }
    // Restarting the hang timer every skipping frame keeps fast-forwarded time from counting as a
    // hang.
    tickAtStateEntry_ = now;
  } else {
    DefineString(L"_SM2_SKIP_MODE_VISIBILITY_", L"true");
  }
  if (paused_) {
    for (zs::Item* mode : {static_cast<zs::Item*>(this), OlderScoringMode(), static_cast<zs::Item*>(runway_.Get())}) {
      zs::ClockHandler* clock = ClockOf(mode);
      // While paused, any of the three clocks that was resumed from elsewhere is paused again.
      if (clock && clock->GetPauseCount() < 1) mode->Pause(true);
    }
  } else if (hangWatchOn_ && GetState() >= kFirstModeState && now - tickAtStateEntry_ > hangTimeout_) {
    const int32_t state = GetState();
    zs::DebugStream() << L"hang tick duration exceeded during state " << state;
    tickAtStateEntry_ = now;
    // Each firing on the same state shortens the next wait by a quarter, down to 100 ms. With the
    // default, the waits go 20000, 15000 and then 11250 ms.
    hangTimeout_ = std::max<int32_t>(100, hangTimeout_ * 3 / 4);
    PushStuckState(state);
  }
  // Before the next tick, this wait shortening is undone by DoState's reset on a fresh state
  // entry.
  GameMode::Cycle();  // may delete the show: nothing may follow
}

bool ScoringMode2::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  // In developer mode this key turns the model loop on and off, and shows the debug marker while
  // it is on.
  if (kind == zs::kEventKeyDown && event.GetEventInt(zs::kPropKeyCode) == 108) {
    Velas3Script* flow = GetGameScript();
    if (flow && flow->GetDeveloperMode()) {
      loopOnThisModel_ = !loopOnThisModel_;
      PlaySound(L"sfx_score_pos_1", std::wstring());
      if (zs::Item* item = FindShowItem(L"_debug_LoopOnThisModel", false)) item->SetVisible(loopOnThisModel_);
      return true;
    }
  } else if (kind == zs::kEventButtonDown) {
    // A button press anywhere starts a skip, except while paused or while a skip is already on.
    // skipLocked_ is only released when the next model is taken.
    if (!skipRequested_ && !skipLocked_ && !IsPaused()) {
      skipSoundFadePending_ = true;
      skipLocked_ = true;
      skipRequested_ = true;
      if (current_) {
        // The skip overlay shows the current outfit score without a sign. Its script is not
        // started twice.
        DefineString(L"_SM2_SKIP_OUTFIT_SCORE_", zs::FormatThousands(Stage(5), L"", L""));
        if (!IsShowScriptRunning(L"during_skip_show_outfit_score_panel_script")) {
          Run(L"during_skip_show_outfit_score_panel_script");
        }
      }
      return true;
    }
  } else if (kind == zs::kEventButtonClick || kind == zs::kEventButtonDoubleClick) {
    const auto id = static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0));
    if (id == kPauseClick) {
      PauseShow();
      return true;
    }
    if (id == kResumeClick) {
      ResumeShow();
      return true;
    }
  }
  return GameMode::HandleEvent(event);
}

void ScoringMode2::PauseShow() {
  // Sets paused_ before pausing, so Cycle keeps the pause applied from the next frame on.
  paused_ = true;
  ShowButton(L"scoring2_pause_button", false);
  ShowButton(L"scoring2_resume_button", true);
  Pause(true);
  if (RunwayMode* runway = runway_.Get()) runway->Pause(true);
}

void ScoringMode2::ResumeShow() {
  paused_ = false;
  ShowButton(L"scoring2_pause_button", true);
  ShowButton(L"scoring2_resume_button", false);
  // Clears every stacked pause on all three clocks, not just the one PauseShow added.
  ResumeClock(this);
  ResumeClock(OlderScoringMode());
  ResumeClock(runway_.Get());
}

bool ScoringMode2::HandleCommand(const std::wstring& name, zs::XmlData* xml) {
  // Sound commands are swallowed while skipping or once the show is over, so fast-forwarded
  // scripts stay silent.
  const bool ours = name == L"ScoringMode2PingSFX" || name == L"CommentarySFX" || name == L"GameModeSFX";
  if (ours && (skipRequested_ || showOver_)) return true;
  if (name == L"ScoringMode2PingSFX") {
    // Once the counter passes 15 it restarts at 1, so the pings cycle through 1 to 16. A counter
    // at 16 plays ping 16, and the next call resets it to 1.
    if (pingCounter_ > 15) pingCounter_ = 1;
    const int n = pingCounter_++;
    PlaySound(L"sfx_9-23Attribute_Scale_Ping" + std::to_wstring(n), std::wstring());
    return true;
  }
  if (name == L"CommentarySFX") {
    const GameSoundDirector& sound = GetGameSoundDirector();
    std::wstring id;
    std::wstring cue;
    // Without a play hook or a sound id the command is still taken, but nothing plays and the lip
    // duration keeps its last value.
    if (sound.play && xml && xml->GetString(L"sound", id, L"") && !id.empty()) {
      xml->GetString(L"cue", cue, L"");
      sound.play(id, -1.0f, cue);
      std::wstring file = sound.lastEffectName ? sound.lastEffectName() : std::wstring();
      size_t cut = file.rfind(L'/');
      if (cut == std::wstring::npos) cut = file.rfind(L'\\');
      if (cut != std::wstring::npos) file = file.substr(cut + 1);
      // The lip duration is the clip's listed duration minus 200 ms, found by its file name after
      // the last slash. For example, a listed 3000 gives 2800; with no entry it stays 2000.
      int32_t lips = 2000;
      if (!file.empty()) {
        const TResourceHandle<int> duration{istring(L"CommentaryDuration." + file)};
        if (duration) lips = *duration - 200;
      }
      DefineString(L"_COMMENTARY_LIPS_DURATION", std::to_wstring(lips));
    }
    return true;
  }
  if (name == L"GameModeSFX") {
    PlayGameModeSfx(xml);
    return true;
  }
  // Other commands go to the base mode.
  return GameMode::HandleCommand(name, xml);
}
