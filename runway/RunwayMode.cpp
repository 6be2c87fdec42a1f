/*
 * Runs one runway level as a game mode. The constructor binds the current level and draws one
 * model description per style entry. OnBoot either ends at once when the level has no definition,
 * or starts the loader, Run. Run preloads interface, city, garment and model body pictures, then
 * moves the mode to setup. SetupDone stocks the level and attaches the runway objects. In
 * kPlaying, Cycle runs the level clock, the hurry-up and the end of level. Sending models pauses
 * the mode and hands it to a scoring show, whose results and transition states bring it back to
 * kPlaying. The global list of preloaded garment pictures is filled by the loader and emptied and
 * released by OnShutdown.
 */
#include "runway/RunwayMode.h"

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingKit.h"
#include "data/catalog/GameResourceHelpers.h"
#include "data/catalog/ModelLooks.h"
#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "game/GameServices.h"
#include "game/GameSoundDirector.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "game/menus/Menu.h"
#include "game/modes/LevelOutroMode.h"
#include "levels/player/PlayerProfile.h"
#include "runway/RunwayDeveloperKeys.h"
#include "runway/board/FadeOutCrowdSounds.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "shell/Event.h"
#include "shell/system/Clock.h"
#include "shell/system/DebugStream.h"
#include "shell/system/Random.h"
#include "widgets/text/Label.h"

namespace {

constexpr int32_t kTutorialPriority = 20000;
// Once the level clock is at or below 10 s, a hurry-up room is started.
constexpr int32_t kHurryUpMs = 10000;
// Dazzle holds the level clock for this long, unless the delay is ended sooner.
constexpr int32_t kDazzleMs = 30000;
// After this, the next modal-blocked event closes the signature showcase.
constexpr int32_t kShowcaseMs = 3000;
constexpr int32_t kBarPollMs = 50;
// City pictures are released only when the profile's current level equals this value; otherwise
// they stay loaded.
constexpr int kLastLevelOfStage = 9;

// The interface pictures every runway preloads, in loading order.
const wchar_t* const kInterfaceIds[] = {
    L"runway_pause_button", L"runway_power_ups_panel", L"send_all_2_2_button", L"send_all_2_3_button",
    L"send_all_3_3_button", L"runway_signature_star", L"runway_signature_poster", L"runway_accessories_panel",
    L"runway_accessories_panel_shadow", L"runway_closet_button", L"runway_closet_panel",
    L"runway_closet_panel_shadow", L"runway_closet_rack_selection", L"runway_scoreBoard_star",
    L"runway_models_and_time_panel", L"runway_power_ups_slot", L"runway_powerUp_choose_model_bg",
    L"runway_powerUp_shuffleAll", L"runway_model_pairs", L"runway_show_climax", L"runway_double_time",
    L"highlightTag_left", L"highlightTag_right", L"style_card_bg", L"style_card_ok_button", L"ingamemenu_bg",
    L"ingamemenu_resume_button", L"ingamemenu_level_select_button", L"ingamemenu_main_menu_button",
    L"ingamemenu_options_button", L"ingamemenu_help_button", L"ingamemenu_txt_pause", L"runway_signatures_button",
    L"runway_signature_star_big", L"runway_spotlight_effect", L"runway_style_panel", L"runway_send_button",
};

constexpr const wchar_t* kFemaleSignatureModel = L"xml/model_image_resources.xml:female_signature_model_description";
constexpr const wchar_t* kMaleSignatureModel = L"xml/model_image_resources.xml:male_signature_model_description";

// Gives each mode a distinct name, such as "RunwayMode0" then "RunwayMode1". Transition scripts
// are run with that name.
std::atomic<int> gRunwayCounter{0};

// Filled by the loaders, emptied by the shutdown phases; the two never overlap, the lock only
// keeps readers honest.
std::mutex gPreloadedLock;
// Names of the garment pictures the loader asked for, kept so that OnShutdown can release them.
std::vector<std::wstring> gPreloadedKitImages;

// Returns kScript, a colon and the label. Cue matches senders against these same ids.
std::wstring ScriptId(const wchar_t* label) { return std::wstring(RunwayMode::kScript) + L":" + label; }

// An undefined constant reads as false.
bool ConstantIsTrue(const wchar_t* name) {
  const TResourceHandle<bool> value{istring(name)};
  return value && *value;
}

// Only pictures already loaded are released, so this never loads anything.
void ReleaseIfLoaded(zs::ResourceManager& resources, const std::wstring& id) {
  if (zs::Res* loaded = resources.FindLoaded(id)) resources.Release(loaded);
}

}  // namespace

// Callers get a copy taken under the lock, not the live list.
std::vector<std::wstring> RunwayMode::GetPreloadedKitImages() {
  std::lock_guard<std::mutex> lock(gPreloadedLock);
  return gPreloadedKitImages;
}

RunwayMode::RunwayMode() {
  // fetch_add returns the old value, so the first mode is numbered 0.
  SetName(L"RunwayMode" + std::to_wstring(gRunwayCounter.fetch_add(1)));
  SetCurrentRunway(this);
  const TResourceHandle<int> frequency{istring(L"OnePieceRackRefillFrequency")};
  if (!frequency) zs::DebugStream() << L"RunwayMode: OnePieceRackRefillFrequency is not defined, refilling after every scoring";
  // The countdown is drawn from 1 to the frequency. An undefined frequency gives 1, so the
  // one-piece rack refills at the first scoring that finds it empty.
  onePieceRefillCountdown = zs::RandomInRange(1, frequency ? *frequency : 1);
  ReloadXmlReloadables(istring(L"RunwayModeXMLReloadables"));
  AddHandler(new zs::ClockHandler());
  lastTicks = GetTicks();
  startDelayMs = 0;
  // The level must be bound before the queue is drawn: the queue holds one description per style
  // entry, in board order, picked for that entry's gender.
  levelName = level.Load();
  for (int i = 0; i < level.StyleEntryCount(); ++i) {
    modelDescriptionQueue.push_back(PickRandomModelDescription(level.GetStyleEntry(i).gender));
  }
}

// The loader reads the level and the description queue: it stops before they go.
RunwayMode::~RunwayMode() {
  // The mode stops being the current runway before waiting for the loader, which reads the level
  // and the queue.
  ClearCurrentRunway(this);
  StopAndWait();
  if (tutorialManager.GetParent()) tutorialManager.GetParent()->RemoveChild(&tutorialManager);
}

// --- Phases and states -------------------------------------------------------------------------

std::wstring RunwayMode::GetSetupScriptId() const { return ScriptId(L"setup"); }
std::wstring RunwayMode::GetOpenScriptId() const { return ScriptId(L"open"); }
std::wstring RunwayMode::GetCloseScriptId() const { return ScriptId(L"close"); }
std::wstring RunwayMode::GetShutdownScriptId() const { return ScriptId(L"shutdown"); }

void RunwayMode::OnBoot() {
  Velas3Script* flow = GetGameScript();
  // A level without a definition never starts the loader.
  if (!level.Data()) {
    // Such a level cannot be played: the player goes back to the level selection.
    zs::DebugStream() << L"RunwayMode: no level \"" << levelName << L"\" to play, back to the level selection";
    // Nothing was loaded or set up: the small loading screen closes and the mode simply ends.
    levelOver = true;
    if (flow) {
      flow->GotoState(Velas3Script::kRunwayLoaded, 0);
      flow->StartLevelSelection();
    }
    GotoState(kEnd, 0);
    return;
  }
  // Starts the loader, Run, which ends by moving the mode to kSetup.
  Start();
}

void RunwayMode::SetupDone() {
  GameMode::SetupDone();
  PrepareLevel();
  if (PlayerProfile* profile = GetCurrentProfile()) {
    // Outfit slots 0 to 2 of the current stage and level are cleared, so this level starts with
    // none saved.
    for (int slot = 0; slot < 3; ++slot) profile->ClearLevelOutfit(profile->curStage, profile->curLevel, slot);
  }
  tutorialManager.SetPriority(kTutorialPriority);
  // The guard keeps a second setup from adding the tutorial manager twice.
  if (!tutorialManager.GetParent()) AddChild(&tutorialManager);
  ShowCityImages();
  // Rooms are cleared and refilled before the objects are attached to "rwm_content" and the panel
  // is refreshed.
  dressingRooms.ClearEntries();
  dressingRooms.FillEmptyRooms();
  AttachRunwayObjects();
  scoreAndResults.RefreshPanel();
  if (Velas3Script* flow = GetGameScript()) flow->SaveCurrentProfile();
}

void RunwayMode::OnClose() {
  // While the outro is up, the base close is held back; the outro ends that hold itself.
  if (endingToOutro) return;
  GameMode::OnClose();
}

void RunwayMode::OnShutdown() {
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    const PlayerProfile* profile = GetCurrentProfile();
    // Garment pictures are released on every shutdown, while city pictures are released only after
    // the stage's last level.
    if (profile && profile->curLevel == kLastLevelOfStage) {
      for (const std::wstring& file : level.CityImageFiles()) ReleaseIfLoaded(*resources, file);
    }
    std::vector<std::wstring> kitImages;
    {
      std::lock_guard<std::mutex> lock(gPreloadedLock);
      // The list is swapped out under the lock and released outside it, leaving the global list
      // empty for the next runway.
      kitImages.swap(gPreloadedKitImages);
    }
    for (const std::wstring& id : kitImages) ReleaseIfLoaded(*resources, id);
  }
  // The base shutdown runs only when no models were sent, or when a quit has cleared that flag.
  if (!modelsSent) GameMode::OnShutdown();
  // ExitToMainMenu sets this flag after asking for the close, and it is read here once on the way
  // out.
  if (exitToMainMenu) {
    exitToMainMenu = false;
    if (Velas3Script* flow = GetGameScript()) flow->GotoState(Velas3Script::kMainMenu, 0);
  }
}

void RunwayMode::DoState() {
  EnterState(GetState());
  // Last: the end phase deletes the mode.
  GameMode::DoState();
}

void RunwayMode::EnterState(int32_t state) {
  switch (state) {
    case kStarted:
      // Cues target -1 before the level moves straight on to play.
      CueTarget(-1, 0);
      GotoState(kPlaying, 0);
      break;
    case kToScoring:
      // With "WIP_ScoringMode2" on, the transition script is skipped. Without it, the script's end
      // cue reaches Cue, which moves to kToScoringScriptDone.
      if (ConstantIsTrue(L"WIP_ScoringMode2")) {
        GotoState(kScoring, 0);
      } else {
        RunScript(ScriptId(L"transitionToScoringMode"), GetName());
      }
      break;
    case kToScoringScriptDone:
      GotoState(kScoring, 0);
      break;
    case kFromScoring:
      // The crowd sounds fade on every return from scoring, with or without the transition script.
      FadeOutCrowdSounds();
      if (ConstantIsTrue(L"WIP_ScoringMode2")) {
        GotoState(kBackFromScoring, 0);
      } else {
        RunScript(ScriptId(L"transitionFromScoringMode"), GetName());
      }
      break;
    case kBackFromScoring:
      // This undoes the pause from SendModelsToScoring, and drops any tutorial still pending.
      Pause(false);
      tutorialsPending = false;
      GotoState(kPlaying, 0);
      break;
    default:
      break;
  }
}

void RunwayMode::Cue(zs::Base* sender, int32_t kind, intptr_t data) {
  if (sender) {
    const std::wstring name = sender->GetName();
    // Senders are recognised only by name, so any item named like these script ids ends the
    // transition.
    if (name == ScriptId(L"transitionToScoringMode")) {
      GotoState(kToScoringScriptDone, 0);
      return;
    }
    if (name == ScriptId(L"transitionFromScoringMode")) {
      GotoState(kBackFromScoring, 0);
      return;
    }
  }
  GameMode::Cue(sender, kind, data);
}

// --- The level clock -----------------------------------------------------------------------------

void RunwayMode::Cycle() {
  // The tick delta is taken every frame, even outside kPlaying, so time spent in other states is
  // never charged to the level later.
  const int32_t now = GetTicks();
  const int32_t delta = now - lastTicks;
  lastTicks = now;
  if (GetState() == kPlaying) {
    bool held = false;
    if (!IsPaused()) {
      // The delay counts down only while unpaused. EndStartDelay sets it back to exactly 0, which
      // the clock check below requires. For example, 30000 ms at 16 ms a frame ends after about
      // 1875 frames.
      if (startDelayMs > 0) {
        startDelayMs -= delta;
        if (startDelayMs <= 0) EndStartDelay();
      }
      // A level on its way out shows no more cards: the card's pause would hold its close.
      if (!styleCardQueue.empty() && !levelOver) {
        if (Menu* menu = GetMenu()) menu->ShowNextStyleCard();
      } else if (levelOver) {
        held = true;
      } else if (tutorialsPending && tutorialManager.ShowNext()) {
        tutorialsPending = false;
        held = true;
      }
    }
    // The clock ticks only when nothing holds it this frame: no card or tutorial was just shown,
    // the level is not over, no scoring show is up, no start delay is left and no tutorial is
    // showing.
    if (!held && !levelOver && !scoringMode && startDelayMs == 0 && !tutorialManager.IsShowing()) {
      scoreAndResults.TickClock(delta);
      scoreAndResults.ShowClock();
      if (scoreAndResults.ModelsRemaining() > 0) {
        const int32_t t = scoreAndResults.GetLevelClockMs();
        if (t > 0) {
          // The hurry-up starts once, when the clock first reaches 10 s or less with no hurry room
          // yet.
          if (t <= kHurryUpMs && dressingRooms.GetHurryRoom() < 0) dressingRooms.StartHurryUp();
        } else if (dressingRooms.GetHurryRoom() >= 0) {
          const std::vector<int> rooms{dressingRooms.GetHurryRoom()};
          dressingRooms.PrepareForScoring(rooms);
          SendModelsToScoring(rooms);
          dressingRooms.ClearHurryUp();
        }
      } else {
        // With no models left, the level ends on the next frame the clock may tick.
        EndLevel();
      }
    }
  }
  GameMode::Cycle();
}

void RunwayMode::EndStartDelay() {
  startDelayMs = 0;
  scoreAndResults.EndDazzle();
  dressingRooms.EndDazzle();
}

void RunwayMode::Pause(bool pause) { GameMode::Pause(pause); }

bool RunwayMode::IsPaused() const {
  // A missing clock handler counts as not paused.
  const auto* clock = dynamic_cast<const zs::ClockHandler*>(GetHandler(zs::kTypeClockHandler));
  return clock && clock->GetPauseCount() > 0;
}

// --- Input ---------------------------------------------------------------------------------------

bool RunwayMode::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  const int32_t state = GetState();
  // The key goes on to the handlers whatever it did.
  if (kind == zs::kEventKeyDown && state == kPlaying && DeveloperMode()) {
    RunwayDeveloperKeys::Handle(*this, static_cast<int>(event.GetEventInt(zs::kPropKeyCode)),
                                static_cast<int>(event.GetEventInt(zs::kPropModifiers)));
  }
  if (kind == zs::kEventMouseMotion) {
    // Mouse motion is dispatched in any state; a button-down only while playing.
    if (DispatchManagerEvent(zs::kEventMouseMotion, zs::GetEventMousePoint(event))) return true;
  } else if (kind == zs::kEventButtonDown && state == kPlaying) {
    if (DispatchManagerEvent(zs::kEventButtonDown, zs::GetEventMousePoint(event))) return true;
  } else if ((kind == zs::kEventButtonClick || kind == zs::kEventButtonDoubleClick) && state == kPlaying) {
    const auto id = static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0));
    // Each send button maps to a room: for example, kSendRoom0 + 2 sends room 2, whether or not
    // that room is ready.
    if (id >= kSendRoom0 && id <= kSendRoom2) {
      const std::vector<int> rooms{id - kSendRoom0};
      dressingRooms.PrepareForScoring(rooms);
      SendModelsToScoring(rooms);
      return true;
    }
    // Only the rooms that report ready are sent, and the click then still goes on to the base
    // handler.
    if (id >= kSendAllFirst && id <= kSendAllLast) {
      std::vector<int> rooms;
      dressingRooms.CollectReadyRooms(rooms);
      dressingRooms.PrepareForScoring(rooms);
      SendModelsToScoring(rooms);
    } else if (id == kShowSignatureOutfits) {
      RunScript(ScriptId(L"show_signature_outfits"), std::wstring());
      ShowSignatureOutfits();
      return true;
    } else if (id == kPauseButton) {
      if (Menu* menu = GetMenu()) menu->ShowIngameMenu();
      return true;
    } else if (id == kClosetButton) {
      closetRack.ToggleCloset();
      return true;
    } else if (id >= kPowerUpSlotFirst && id <= kPowerUpSlotLast) {
      powerUpSlots.Use(id - kPowerUpSlotFirst);
      return true;
    }
  }
  return GameMode::HandleEvent(event);
}

bool RunwayMode::DispatchManagerEvent(int32_t kind, zs::Point point) {
  // Item looks are reset before each dispatch, so last event's highlight does not linger over what
  // is under the pointer now.
  racks.ResetItemLooks();
  // The drag layer sees every event first, and its answer is ignored.
  mouseDrugger.HandleEvent(kind, point);
  // The order is rooms, racks, closet, then score panel; the first one that takes the event stops
  // the loop.
  RunwayManagerEvent* handlers[] = {&dressingRooms, &racks, &closetRack, &scoreAndResults};
  bool taken = false;
  for (RunwayManagerEvent* handler : handlers) {
    taken = handler->HandleEvent(kind, point);
    if (taken) break;
  }
  // After the rooms and racks have said what is under the pointer now.
  mouseDrugger.ShowHighlightTags(kind, point);
  if (taken) return true;
  // A button-down that nothing took drops the carried garment and hands a waiting target power-up
  // back to the slots.
  if (kind == zs::kEventButtonDown) {
    mouseDrugger.CancelDrag();
    if (targetPowerUpPending) {
      powerUpSlots.Add(pendingPowerUpType);
      pendingPowerUpType = -1;
      SetPendingPowerUp(false, std::wstring());
    }
  }
  return false;
}

bool RunwayMode::DispatchEvent(zs::Event& event) {
  // While the showcase is up, modal-blocked events only feed its filter and are swallowed.
  if (signatureShowcase && zs::EventManager::ModalBlocks(event)) {
    SignatureShowcaseFilter(event);
    return true;
  }
  return GameMode::DispatchEvent(event);
}

// --- The signature showcase ----------------------------------------------------------------------

void RunwayMode::ShowSignatureOutfits() {
  // levelOver holds the clock and the style cards while the showcase is shown.
  signatureShowcase = true;
  tutorialsPending = false;
  levelOver = true;
  // The deadline is the current tick plus 3 s; for example, shown at 5000 it closes on an event at
  // or after 8000.
  signatureHideTimeMs = static_cast<float>(GetTicks() + kShowcaseMs);
}

void RunwayMode::SignatureShowcaseFilter(zs::Event& event) {
  // A button-down before the deadline sets it to -1, so the next event closes the showcase. For
  // example, a click at 6000 followed by motion at 6010 closes it at 6010.
  if (static_cast<float>(GetTicks()) >= signatureHideTimeMs) {
    signatureShowcase = false;
    tutorialsPending = true;
    levelOver = false;
    RunScript(ScriptId(L"hide_signature_outfits"), Velas3Script::kName);
    if (zs::Item* fade = FindItem(L"fadeBackground_rw")) fade->SetModal(true);
  } else if (event.GetEventType() == zs::kEventButtonDown) {
    signatureHideTimeMs = -1.0f;
  }
}

// --- Level set-up --------------------------------------------------------------------------------

void RunwayMode::PrepareLevel() {
  levelOver = false;
  StartLevel();
  // Sets drop duplicate styles and sort them, so the card queue follows sorted style order, not
  // board order.
  std::set<std::wstring> cards;
  std::set<std::wstring> boardStyles;
  if (const RunwayLevelData* data = level.Data()) {
    for (const StyleEntry& entry : data->showCardEntries) cards.insert(entry.style.GetText());
    for (const StyleEntry& entry : data->styleBoard) boardStyles.insert(entry.style.GetText());
  }
  styleCardQueue.assign(cards.begin(), cards.end());
  // The pictures are made here, once, rather than while the level plays: every style of the board
  // has a card, shown by the queue or asked for later in the level.
  if (Menu* menu = GetMenu()) {
    for (const std::wstring& style : boardStyles) menu->PrepareStyleCard(style);
  }
  scoreAndResults.RefreshPanel();
}

void RunwayMode::StartLevel() {
  // Tips are triggered first, then each runway object is reset for the new level.
  TriggerLevelTips();
  scoreAndResults.Reset();
  dressingRooms.Init();
  racks.Init();
  closetRack.Reset();
  powerUpSlots.Reset();
  mouseDrugger.Setup();
}

void RunwayMode::TriggerLevelTips() {
  struct Tip {
    const wchar_t* level;
    int trigger;
    zs::Point at;
    bool flag;
  };
  // Each tip lists a level name, a trigger id, a screen point and a flag. For example, level "1 3"
  // fires triggers 7 and 8.
  static const Tip kTips[] = {
      {L"1 1", 0, {305, 15}, false},  {L"1 1", 1, {200, 500}, true}, {L"1 2", 11, {785, 530}, false},
      {L"1 3", 7, {240, 45}, true},   {L"1 3", 8, {696, 138}, false},
  };
  if (levelName == L"1 2") {
    const PlayerProfile* profile = GetCurrentProfile();
    // On level "1 2", the tutorial item count restarts whenever the profile answers true for
    // trigger 11.
    if (profile && profile->GetTutorTrigger(11)) tutorialItemsUsed = 0;
  }
  for (const Tip& tip : kTips) {
    if (levelName == tip.level) tutorialManager.Trigger(tip.trigger, tip.at, true, tip.flag, signatureShowcase);
  }
}

void RunwayMode::AttachRunwayObjects() {
  zs::Item* content = FindItem(L"rwm_content");
  dressingRooms.AttachTo(content);
  scoreAndResults.AttachTo(content);
  racks.AttachTo(content);
  closetRack.UpdateReminder();
  powerUpSlots.AttachTo(content);
  mouseDrugger.AttachTo(content);
  if (zs::Item* closetButton = FindItem(L"runway_closet_button")) {
    // The closet button is shown only for levels whose definition sets editor.
    closetButton->SetVisible(level.Data() && level.Data()->editor);
  }
  if (auto* label = dynamic_cast<zs::Label*>(FindItem(L"runway_levelname_label"))) label->SetVisible(false);
}

void RunwayMode::ShowCityImages() {
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (!resources) return;
  const std::wstring folder = level.GetImageFolder();
  const std::pair<const wchar_t*, const wchar_t*> pictures[] = {
      {L"runway_bg", L"BG.jpg"},
      {L"runway_accessories_panel", L"accessories_panel.png"},
      {L"runway_accessories_panel_shadow", L"accessories_panel_shadow.png"},
  };
  // Items that are missing, or that are not actors, are skipped.
  for (const auto& [itemName, fileName] : pictures) {
    auto* actor = dynamic_cast<zs::Actor*>(FindItem(itemName));
    if (!actor) continue;
    const std::wstring file = folder + fileName;
    // The same format the loader gave it, so the preloaded picture is the one taken.
    actor->SetAnim(resources->GetImage(file, std::wstring(), 1, 1, file, RunwayLevel::ImageFormatFor(file),
                                       std::wstring()),
                   -1, -1);
  }
}

// --- Scoring and power-ups -------------------------------------------------------------------------

void RunwayMode::SendModelsToScoring(const std::vector<int>& rooms) {
  // The pause and the previous send state are taken first, so a failed start can restore both.
  Pause(true);
  EndStartDelay();
  const std::vector<int> previousRooms = sentRooms;
  const bool previouslySent = modelsSent;
  sentRooms = rooms;
  modelsSent = true;
  const GameServices& services = GetGameServices();
  // "WIP_ScoringMode2" picks the newer show. The show is placed 1000 above the mode's priority.
  const auto startScoringShow =
      ConstantIsTrue(L"WIP_ScoringMode2") ? services.startScoringShow : services.startOlderScoringShow;
  scoringMode = startScoringShow ? startScoringShow(*this, GetPriority() + 1000) : nullptr;
  if (!scoringMode) {
    zs::DebugStream() << L"runway: no scoring show to send the models to";
    // Nothing went: the runway stays as it was before the send.
    sentRooms = previousRooms;
    modelsSent = previouslySent;
    Pause(false);
    return;
  }
  GotoState(kToScoring, 0);
}

void RunwayMode::ApplyScoringResults(const std::vector<std::shared_ptr<ModelScoringResult>>& results) {
  // The transition starts before the scores are applied. Null results are skipped.
  GotoState(kFromScoring, 0);
  for (const auto& result : results) {
    if (!result) continue;
    ApplyModelScore(result->GetStage(ModelScoringResult::kFinalScore), result->outfitResult, result->roomIndex);
  }
  scoringMode = nullptr;
}

void RunwayMode::ReturnFromScoring() {
  scoringMode = nullptr;
  GotoState(kFromScoring, 0);
}

void RunwayMode::ApplyModelScore(int32_t score, const std::shared_ptr<OutfitScoringResult>& outfit, int room) {
  scoreAndResults.AddModelResult(score, outfit, room);
  scoreAndResults.AddModelTimeBonus();
  // A room index outside the rooms still has its score and bonus added, but OnScored is not called
  // for it.
  if (room >= 0 && room < dressingRooms.Count()) dressingRooms.GetRoom(room).OnScored(score);
  racks.CompactAccessoryRack();
  scoreAndResults.AddAccessoryPoints(score);
  dressingRooms.FillEmptyRooms();
  // After every score, rack 0 and the closet racks 3 to 6 refill. The one-piece rack 1 refills
  // only while empty and only once its countdown reaches zero.
  racks.GetRack(0).Refill(false, 15);
  Rack& onePieces = racks.GetRack(1);
  if (onePieces.IsEmpty()) {
    // For example, with a countdown of 2, the first scoring that finds the rack empty lowers it to
    // 1 and the second to 0. That second scoring refills the rack and draws a new countdown.
    if (onePieceRefillCountdown > 0) --onePieceRefillCountdown;
    if (onePieceRefillCountdown == 0) {
      const TResourceHandle<int> frequency{istring(L"OnePieceRackRefillFrequency")};
      onePieceRefillCountdown = zs::RandomInRange(1, frequency ? *frequency : 1);
      onePieces.Refill(false, 15);
    }
  }
  for (int rack = 3; rack <= 6; ++rack) racks.GetRack(rack).Refill(false, 15);
  // A closet rack may have gained a style: the panel's place follows.
  closetRack.UpdateReminder();
  scoreAndResults.RefreshPanel();
}

void RunwayMode::SetPendingPowerUp(bool on, const std::wstring& imageName) {
  targetPowerUpPending = on;
  // The matching effect script and the cursor image follow the flag. Cancelling passes an empty
  // image.
  RunScript(ScriptId(on ? L"show_get_matching_effect" : L"hide_get_matching_effect"), std::wstring());
  mouseDrugger.SetCursorImage(imageName);
}

void RunwayMode::MakePowerUpPending(int type, const std::wstring& imageName) {
  pendingPowerUpType = type;
  SetPendingPowerUp(true, imageName);
}

void RunwayMode::Dazzle() {
  // The start delay holds the clock until Cycle counts it down or a send calls EndStartDelay.
  startDelayMs = kDazzleMs;
  scoreAndResults.StartDazzle();
  dressingRooms.StartDazzle();
}

// --- The ways out ----------------------------------------------------------------------------------

void RunwayMode::EndLevel() {
  // The profile is saved before the outro mode starts.
  if (Velas3Script* flow = GetGameScript()) flow->SaveCurrentProfile();
  levelOver = true;
  endingToOutro = true;
  // The outro shows over the runway and releases the close hold when the player goes on.
  if (Velas3Script* flow = GetGameScript()) flow->StartMode<LevelOutroMode>();
  GotoState(kClose, 0);
}

void RunwayMode::QuitToLevelSelection(bool scoringShowRunning) {
  endingToOutro = false;
  modelsSent = false;
  levelOver = true;
  // With a scoring show running, the mode goes straight to shutdown instead of close.
  GotoState(scoringShowRunning ? kShutdown : kClose, 0);
  if (Velas3Script* flow = GetGameScript()) flow->StartLevelSelection();
}

void RunwayMode::ExitToMainMenu() {
  levelOver = true;
  Pause(false);
  endingToOutro = false;
  modelsSent = false;
  const GameSoundDirector& sound = GetGameSoundDirector();
  // The main-menu music plays only when the sound director has a play function.
  if (sound.play) sound.play(L"MUSIC_MainMenu", -1.0f, std::wstring());
  GotoState(kClose, 0);
  exitToMainMenu = true;
}

// --- What others read ------------------------------------------------------------------------------

bool RunwayMode::IsLevelPassed() const { return level.LevelStarsForScore(GetLevelScore()) > 2; }

void RunwayMode::SetRackItemsVisible(int rack, bool visible) { racks.SetItemsVisible(rack, visible); }

ModelRecord RunwayMode::GetSignatureOutfit(int index) const {
  return scoreAndResults.GetSignatureOutfits().GetRecord(index);
}

istring RunwayMode::GetSignatureOutfitGender(int index) const {
  return scoreAndResults.GetSignatureOutfits().GetGender(index);
}

bool RunwayMode::AnySignatureOutfitVisible() const {
  return scoreAndResults.GetSignatureOutfits().AnyMannequinVisible();
}

std::wstring RunwayMode::PickModelDescription(const istring& gender) const {
  // Returns the first queued description whose gender matches, ignoring case. The queue is not
  // consumed, so the same id can be returned again. When none matches, one is picked at random.
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    for (const std::wstring& id : modelDescriptionQueue) {
      zs::XmlData* description = id.empty() ? nullptr : resources->GetXml(id);
      std::wstring text;
      if (description && description->GetString(L"gender", text, L"") &&
          CompareIStringNoCase(istring(text), gender.GetText().c_str()) == 0) {
        return id;
      }
    }
  }
  return PickRandomModelDescription(gender);
}

// --- The loader ------------------------------------------------------------------------------------

std::wstring RunwayMode::BodyAnimOf(const std::wstring& descriptionId, std::set<std::wstring>& reported) {
  // Each missing description or body is reported only once per load list. Any missing step gives
  // an empty animation name.
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::XmlData* description = resources ? resources->GetXml(descriptionId) : nullptr;
  if (!description) {
    if (reported.insert(descriptionId).second) {
      zs::DebugStream() << L"RunwayMode: no model description " << descriptionId << L" to preload";
    }
    return std::wstring();
  }
  std::wstring body;
  description->GetString(L"body", body, L"");
  if (body.empty()) return std::wstring();
  zs::XmlData* bodyXml = resources->GetXml(body);
  if (!bodyXml) {
    if (reported.insert(body).second) zs::DebugStream() << L"RunwayMode: no model body " << body << L" to preload";
    return std::wstring();
  }
  std::wstring anim;
  bodyXml->GetString(L"anim", anim, L"");
  return anim;
}

RunwayMode::LoadLists RunwayMode::BuildLoadLists() const {
  LoadLists lists;
  // 1. The lists grow past these when a level needs more.
  lists.imageFiles.reserve(16);
  lists.resourceIds.reserve(32);
  // 2. The interface pictures.
  lists.resourceIds.insert(lists.resourceIds.end(), std::begin(kInterfaceIds), std::end(kInterfaceIds));
  // 3. The city's pictures.
  for (std::wstring& file : level.CityImageFiles()) lists.imageFiles.push_back(std::move(file));
  // 4. The pictures of every garment the racks may offer.
  if (const RunwayLevelData* data = level.Data()) {
    for (const RackDefinition& rack : data->racks) {
      for (const ClothingDistribution& entry : rack.distribution) {
        const TResourceHandle<ClothingItemData> item{istring(entry.item)};
        if (!item) continue;
        const TResourceHandle<ClothingKit> kit{item->kit};
        if (!kit) continue;
        // Both the front and the pattern picture lists of each garment's kit are preloaded. Items
        // or kits without a definition are skipped.
        for (const istring& listName : {kit->GetFrontImageList(), kit->GetPatternImageList()}) {
          const TResourceHandle<std::vector<std::wstring>> list{listName};
          if (list) lists.kitImages.insert(lists.kitImages.end(), list->begin(), list->end());
        }
      }
    }
  }
  // Garment pictures go both into the load ids and into kitImages, which Run records for release.
  lists.resourceIds.insert(lists.resourceIds.end(), lists.kitImages.begin(), lists.kitImages.end());
  // 5. The signature model's body.
  std::set<std::wstring> reported;
  // An all-male level preloads the male signature model's body; any other level preloads the
  // female one.
  const std::wstring signatureAnim =
      BodyAnimOf(level.IsAllMale() ? kMaleSignatureModel : kFemaleSignatureModel, reported);
  if (!signatureAnim.empty()) lists.resourceIds.push_back(signatureAnim);
  // 6. The body of each drawn model, standing and idle.
  for (const std::wstring& id : modelDescriptionQueue) {
    if (id.empty()) continue;
    const std::wstring anim = BodyAnimOf(id, reported);
    if (anim.empty()) continue;
    lists.resourceIds.push_back(anim);
    // Each drawn model needs its standing and its "_idle" animation.
    lists.resourceIds.push_back(anim + L"_idle");
  }
  return lists;
}

int RunwayMode::Run() {
  const uint32_t start = zs::GetTimeMs();
  const LoadLists lists = BuildLoadLists();
  const std::vector<std::wstring>& imageFiles = lists.imageFiles;
  const std::vector<std::wstring>& resourceIds = lists.resourceIds;
  {
    std::lock_guard<std::mutex> lock(gPreloadedLock);
    // Garment picture names are recorded before loading, so OnShutdown releases them even when the
    // loader stops early.
    gPreloadedKitImages.insert(gPreloadedKitImages.end(), lists.kitImages.begin(), lists.kitImages.end());
  }
  // 7. to 9.
  Velas3Script* flow = GetGameScript();
  // One loading step is counted per file and per id. A stop request returns -1 before that item,
  // leaving the rest unloaded and the state unchanged.
  if (flow) flow->SetLoadingStepCount(static_cast<int32_t>(imageFiles.size() + resourceIds.size()));
  zs::ResourceManager* resources = zs::GetResourceManager();
  for (const std::wstring& file : imageFiles) {
    if (IsStopRequested()) return -1;
    if (resources && !file.empty()) {
      resources->GetImage(file, std::wstring(), 1, 1, file, RunwayLevel::ImageFormatFor(file), std::wstring());
    }
    if (flow) flow->AdvanceLoadingStep();
  }
  for (const std::wstring& id : resourceIds) {
    if (IsStopRequested()) return -1;
    if (resources && !id.empty()) resources->GetAnim(id);
    if (flow) flow->AdvanceLoadingStep();
  }
  // 10. The bar shows full before the runway comes up; a closing game does not wait for it.
  while (flow && !flow->IsLoadingBarFull()) {
    if (IsStopRequested()) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(kBarPollMs));
  }
  // 11.
  if (flow) flow->GotoState(Velas3Script::kRunwayLoaded, 0);
  // Setup follows only a complete load; SetupDone then builds the level.
  GotoState(kSetup, 0);
  // 12.
  zs::DebugStream() << L">>> Loading took " << (zs::GetTimeMs() - start) << L" ticks";
  return 0;
}
