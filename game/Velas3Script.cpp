#include "game/Velas3Script.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingSpecialCases.h"
#include "data/ZuvoResourceRegistry.h"
#include "framework/Actor.h"
#include "framework/RootItem.h"
#include "framework/resources/ResourceManager.h"
#include "game/GameServices.h"
#include "game/GameSettings.h"
#include "game/GameMode.h"
#include "game/GameSoundDirector.h"
#include "game/RunwayAccess.h"
#include "game/Velas3.h"
#include "game/modes/ChooseStyleMode.h"
#include "game/modes/CutsceneMode.h"
#include "game/modes/LevelIntroMode.h"
#include "game/modes/LevelSelectionMode.h"
#include "levels/CatalogLoadServices.h"
#include "levels/CatalogLoading.h"
#include "levels/player/PlayerProfile.h"
#include "platform/window/WinUser.h"
#include "shell/Application2.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "shell/files/FileSystem.h"
#include "shell/system/Clock.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "sound/ChannelPool.h"
#include "sound/SoundDirector.h"
#include "widgets/controls/ProgressBar.h"
#include "widgets/particles/ParticleLibrary.h"
#include "widgets/screen/SplashScreenPlayer.h"
#include "widgets/screen/Velas3Node.h"

namespace {

constexpr int32_t kScreenRootPriority = 500;

// Machines of the subtree that would cue the named item when they end cue nobody instead.
void ForgetCuesTo(const std::wstring& name, zs::Item& item) {
  if (item.GetCueTarget() == name) item.SetCueTarget(std::wstring());
  for (zs::Item* child : item.GetChildren()) ForgetCuesTo(name, *child);
}
constexpr int32_t kOpeningPriority = 10000;
// The splash shows over the loading screen it leads into.
constexpr int32_t kSplashPriority = 20000;
constexpr int32_t kLoaderPollMs = 100;
constexpr int32_t kBackToMenuMs = 2000;
constexpr int kVirtualKeyControl = 17;
constexpr int kKeyF1 = 282;
constexpr int kKeyF6 = 287;
constexpr int kKeyF8 = 289;
constexpr int kModCtrl = 0x40 | 0x80;
constexpr const wchar_t* kSpecialCasesFile = L"config\\clothing\\ClothingSpecialCases.xml";

std::atomic<int32_t> gBootMinimumMs{5000};

std::wstring& SplashListId() {
  static std::wstring id = Velas3Script::kSplashList;
  return id;
}

std::wstring Opening(const wchar_t* label) { return std::wstring(Velas3Script::kOpeningScript) + L":" + label; }

// The resource groups of the boot, step by step (each inner list is one step of the bar).
const std::vector<std::vector<const wchar_t*>>& MenuGroups() {
  static const std::vector<std::vector<const wchar_t*>> groups = {
      {L"config/LocalizedText.xml:LocalizedText"},
      {L"config/LocalizedText.xml:AttributesMap", L"config/LocalizedText.xml:StylesMap", L"xml/GameDefines.xml:Defines",
       L"xml/scripts/globalScripts.xml:resources"},
      {L"xml/scripts/MainMenu.xml:MainMenuResources", L"xml/scripts/OptionsMenuScript.xml:OptionsMenuResources"},
      {L"xml/scripts/IngameMenuScript.xml:IngameMenuResources"},
      {L"xml/scripts/PlayerProfile.xml:PlayerProfileResources",
       L"xml/scripts/PlayerProfile_AddPlayer.xml:PlayerProfileAddPlayerResources"},
      {L"xml/scripts/PlayerProfile_DeletePlayer.xml:PlayerProfileDeletePlayerResources"},
      {L"xml/scripts/StyleCardScript.xml:StyleCardResources", L"xml/scripts/QuitGame.xml:QuitGameResources"},
      {L"xml/scripts/Credits.xml:CreditsResources", L"xml/scripts/Help.xml:HelpResources",
       L"xml/scripts/SweeptakesMenuScript.xml:MenuResources"},
  };
  return groups;
}

// Each mode's own resources, in the groups its loader reads them.
const std::vector<std::vector<const wchar_t*>>& ModeGroups() {
  static const std::vector<std::vector<const wchar_t*>> groups = {
      {L"xml/scripts/CutsceneMode.xml:resources", L"xml/scripts/LevelSelectionMode.xml:resources"},
      {L"xml/scripts/LevelIntroMode.xml:resources"},  // and the clothing editor's (kEditorGroup)
      {L"xml/scripts/ChooseStyleMode.xml:resources", L"xml/scripts/LevelOutroMode.xml:resources"},
      {},  // the older scoring screen registers its own with the show's (kScoringShowGroup)
      {},  // the runway registers its own (kRunwayGroup)
      {L"xml/scripts/EndGameMode.xml:resources"},  // the designer registers its own (kScoringShowGroup)
  };
  return groups;
}

constexpr size_t kEditorGroup = 1;
constexpr size_t kRunwayGroup = 4;
constexpr size_t kScoringShowGroup = 5;

void LoadGroups(const std::vector<const wchar_t*>& ids) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (!resources) return;
  for (const wchar_t* id : ids) resources->LoadResources(id);
}

// A piece of the game that is not built yet: said once in the log, nothing happens.
void NotBuilt(const wchar_t* what) { zs::DebugStream() << L"main flow: " << what << L" is not built yet"; }

}  // namespace

void Velas3Script::SetBootMinimumMs(int32_t ms) { gBootMinimumMs.store(ms); }

void Velas3Script::SetSplashList(const std::wstring& id) { SplashListId() = id; }

Velas3Script::Velas3Script() {
  SetName(kName);
  GotoState(kBoot, 0);
}

// The loader writes the screen root and the developer flag: it is stopped and joined first.
Velas3Script::~Velas3Script() {
  StopAndWait();
  SaveCurrentProfile();
  // The panel scripts and modes that end with the menu and the screen cue nobody: this script is
  // going. Out of the tree first, so leaving it does not finish this machine again.
  ForgetCuesTo(GetName(), menu_);
  if (zs::Velas3Node* screenRoot = screenRoot_.load()) ForgetCuesTo(GetName(), *screenRoot);
  if (zs::Item* opening = openingItem_.Get()) ForgetCuesTo(GetName(), *opening);
  finished_ = true;
  if (zs::Item* parent = GetParent()) parent->RemoveChild(this);
  if (menu_.GetParent()) menu_.GetParent()->RemoveChild(&menu_);
  delete screenRoot_.exchange(nullptr);
  delete openingItem_.Get();
  openingItem_ = nullptr;
  delete splash_.Get();
  delete profile_;
  profile_ = nullptr;
}

void Velas3Script::StartModeInScreenRoot(zs::StateMachine& mode, int32_t priority) {
  if (priority == -1) priority = menu_.GetPriority() + kModePriorityOverMenu;
  mode.SetPriority(priority);
  mode.StartInParent(GetScreenRoot(), GetName());
}

// --- States ---------------------------------------------------------------------------------

void Velas3Script::DoState() {
  switch (GetState()) {
    case kBoot:
      Start();
      StartSplash();
      RunOpeningScript();
      GotoState(kPollLoader, 0);
      break;
    case kPollLoader:
      if (GetScreenRoot()) {
        GotoState(kMenuAttached, 0);
      } else {
        GotoState(kBootBarStep, kLoaderPollMs);
      }
      break;
    case kBootBarStep:
      StepBootBar();
      GotoState(kPollLoader, 0);
      break;
    case kMenuAttached:
      AttachMenu();
      break;
    case kRunwayLoaded:
    case kEditorLoaded:
      FinishSmallLoading(GetState() == kEditorLoaded);
      GotoState(kInMode, 0);
      break;
    case kLoadingClosed:
      CloseLoadingScreen();
      GotoState(kMainMenu, 0);
      break;
    case kMainMenu:
      ShowMenu(true);
      menu_.Boot();
      menu_.ShowMainControls();
      break;
    case kPlayPressed:
      StartLevelSelection();
      break;
    case kMenuDetached:
      ShowMenu(false);
      menu_.ReleaseMainMenuResources();
      GotoState(kInMode, 0);
      break;
    case kInMode:
      // A runway that finished loading while the window was away opens with its pause menu.
      if (paused_) {
        RunwayAccess* runway = GetRunwayMode();
        if (runway && runway->AsMode().GetState() >= GameMode::kFirstModeState) menu_.ShowIngameMenu();
      }
      paused_ = false;
      break;
    case kBackToMainMenu:
      menu_.ShowLargePanel();
      menu_.HideMainControls(true);
      GotoState(kMainMenu, kBackToMenuMs);
      break;
    default:
      break;
  }
}

void Velas3Script::StartSplash() {
  auto* splash = new zs::SplashScreenPlayer();
  splash->SetName(L"splash");
  splash->SetPriority(kSplashPriority);
  splash->Load(SplashListId());
  splash->SetAutoDelete(true);
  splash_ = splash;
  splashStarted_ = true;
  // Not owned: it deletes itself when done, and the destructor deletes it while it lasts.
  AddChild(splash);
}

void Velas3Script::RunOpeningScript() {
  auto* opening = new zs::Item(L"openingItem");
  openingItem_ = opening;
  opening->SetPriority(kOpeningPriority);
  AddChild(opening);
  opening->RunScript(Opening(L"startOpeningScript"), std::wstring());
  loadingBar_ = dynamic_cast<zs::ProgressBar*>(opening->FindItem(L"loadingBar"));
  loadingLogo_ = dynamic_cast<zs::Actor*>(opening->FindItem(L"load_logo_fakey_faker_anim"));
  if (loadingBar_) loadingBar_->SetType(1);
}

// The player deletes itself after its last image: gone or empty, every splash was shown.
void Velas3Script::StepBootBar() {
  const uint32_t now = zs::GetTimeMs();
  const uint32_t elapsed = bootBarStepped_ ? now - lastBootBarStep_ : 0;
  lastBootBarStep_ = now;
  bootBarStepped_ = true;
  std::lock_guard<std::mutex> lock(loadingLock_);
  const bool splashShown = splashStarted_ && (!splash_ || splash_->IsEmpty());
  if (splashShown && endValue_ == 0.0f) endValue_ = shownPercent_ + 5.0f;
  Grow(elapsed, 0.025f);
  ShowBar();
}

void Velas3Script::Grow(uint32_t elapsed, float perMs) {
  const float shown = shownPercent_.load();
  if (static_cast<float>(PercentLocked()) > shown) shownPercent_.store(shown + static_cast<float>(elapsed) * perMs);
}

float Velas3Script::BarValue() const {
  const float x = shownPercent_.load() / 100.0f;
  return 100.0f * x + (1.0f - x) * endValue_;
}

// The boot bar is drawn emptying (its full image covers the picture), the small one filling.
void Velas3Script::ShowBar() {
  if (!loadingBar_) return;
  const float v = BarValue();
  loadingBar_->SetPercentage(smallLoadingBar_ ? v : 100.0f - v);
  if (loadingLogo_) loadingBar_->SetCel(loadingLogo_->GetCel());
}

// The loader has made the screen root with the menu in it: from now on they are in the tree.
void Velas3Script::AttachMenu() {
  zs::Velas3Node* screenRoot = GetScreenRoot();
  AddChild(screenRoot);
  if (!menu_.GetParent()) screenRoot->AddChild(&menu_);
  menu_.Boot();
  if (zs::Item* opening = openingItem_.Get()) {
    opening->RunScript(Opening(L"finishOpeningScript"), GetName());
  } else {
    GotoState(kLoadingClosed, 0);
  }
}

void Velas3Script::ForgetOpeningItem() {
  if (zs::Item* opening = openingItem_.Get()) opening->DeleteLater();
  openingItem_ = nullptr;
  loadingLogo_ = nullptr;
  loadingBar_ = nullptr;
}

void Velas3Script::CloseLoadingScreen() {
  ForgetOpeningItem();
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    for (const wchar_t* id : {L"load_bg", L"load_logo"}) {
      if (zs::Res* loaded = resources->FindLoaded(id)) resources->ReleaseAndForget(loaded);
    }
  }
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.applyVolumeOptions) sound.applyVolumeOptions();
  if (sound.play) sound.play(L"MUSIC_MainMenu", -1.0f, std::wstring());
}

// --- The flow between the modes -----------------------------------------------------------

void Velas3Script::StartLevelSelection() {
  if (GetDeveloperMode() && (GetKeyState(kVirtualKeyControl) & 0x8000)) {
    if (const auto startSpecialDesigner = GetGameServices().startSpecialDesigner) {
      startSpecialDesigner(*this);
    } else {
      NotBuilt(L"the special designer mode");
    }
    return;
  }
  StartMode<LevelSelectionMode>();
}

void Velas3Script::StartLevelIntro() { StartMode<LevelIntroMode>(); }

// Level 0 of a city, and a level with an article, open with the newspaper page.
void Velas3Script::StartLevel() {
  const int stage = profile_ ? profile_->curStage : 0;
  const int level = profile_ ? profile_->curLevel : 0;
  const std::wstring key =
      L"LevelIntro.Articles.City_" + zs::IntToText(stage) + L"_Screen_" + zs::IntToText(level) + L".h1";
  zs::ResourceManager* resources = zs::GetResourceManager();
  const std::wstring article = resources ? resources->GetString(key, std::wstring()) : std::wstring();
  if (level == 0 || !article.empty()) {
    StartMode<CutsceneMode>();
  } else {
    StartMode<LevelIntroMode>();
  }
}

// The small loading screen over the mode that hands over, then the runway, whose loader fills
// the bar.
void Velas3Script::StartRunway() {
  const auto startRunway = GetGameServices().startRunway;
  if (!startRunway) {
    NotBuilt(L"the runway");
    return;
  }
  SetAsideForLoading(false);
  OpenSmallLoadingScreen();
  startRunway(*this);
}

void Velas3Script::StartClothingEditor() {
  const auto startClothingEditor = GetGameServices().startClothingEditor;
  if (!startClothingEditor) {
    NotBuilt(L"the clothing editor");
    return;
  }
  SetAsideForLoading(true);
  OpenSmallLoadingScreen();
  startClothingEditor(*this);
}

// The mode that hands over stays on screen, disabled, while the next one loads; a cutscene page
// or a scene also stops its clock.
void Velas3Script::SetAsideForLoading(bool forEditor) {
  GameMode* mode = forEditor ? nullptr : HandingOverMode(false);
  if (!mode) {
    if (ChooseStyleMode* chooseStyle = GetChooseStyleMode(); chooseStyle && chooseStyle->GetState() != GameMode::kEnd)
      mode = chooseStyle;
  }
  if (!mode) return;
  mode->SetEnabled(false);
  if (forEditor || mode != GetChooseStyleMode()) mode->Pause(true);
}

GameMode* Velas3Script::HandingOverMode(bool withChooseStyle) {
  if (LevelIntroMode* intro = GetLevelIntroMode(); intro && intro->GetState() != GameMode::kEnd) return intro;
  if (CutsceneMode* cutscene = GetCutsceneMode(); cutscene && cutscene->GetState() != GameMode::kEnd) return cutscene;
  if (!withChooseStyle) return nullptr;
  if (ChooseStyleMode* chooseStyle = GetChooseStyleMode(); chooseStyle && chooseStyle->GetState() != GameMode::kEnd)
    return chooseStyle;
  return nullptr;
}

void Velas3Script::OpenSmallLoadingScreen() {
  ForgetOpeningItem();
  auto* opening = new zs::Item(L"openingItem");
  openingItem_ = opening;
  opening->SetPriority(kOpeningPriority);
  AddChild(opening);
  opening->RunScript(Opening(L"startSmallOpeningScript"), std::wstring());
  loadingBar_ = dynamic_cast<zs::ProgressBar*>(opening->FindItem(L"small_loadingBar"));
  loadingLogo_ = dynamic_cast<zs::Actor*>(opening->FindItem(L"cycling_actor"));
  if (loadingBar_) {
    loadingBar_->SetPercentage(0.0f);
    loadingBar_->SetType(1);
  }
  smallLoadingBar_ = true;
  ResetLoadingBar();
}

// The loaded mode is on screen: the small loading screen fades out and the mode set aside for
// the loading closes (its close and shutdown scripts run, then it deletes itself).
void Velas3Script::FinishSmallLoading(bool forEditor) {
  if (zs::Item* opening = openingItem_.Get()) opening->RunScript(Opening(L"finishSmallOpeningScript"), GetName());
  GameMode* mode = forEditor ? nullptr : HandingOverMode(true);
  if (forEditor) {
    if (ChooseStyleMode* chooseStyle = GetChooseStyleMode(); chooseStyle && chooseStyle->GetState() != GameMode::kEnd)
      mode = chooseStyle;
  }
  if (!mode) return;
  handedOver_ = mode;
  mode->GotoState(GameMode::kClose, 0);
  mode->SetEnabled(true);
  if (forEditor || mode != GetChooseStyleMode()) mode->Pause(false);
}

void Velas3Script::LoadCurrentProfile() {
  if (!profile_) return;
  profile_->Reset();
  GameSettings* settings = GetGameSettings();
  const std::wstring name = settings ? settings->Players().GetCurrentPlayerName() : std::wstring();
  if (name.empty()) return;
  profile_->SetName(name);
  profile_->LoadProfile();
}

bool Velas3Script::SaveCurrentProfile() {
  if (!profile_ || profile_->GetName().empty()) return true;
  return profile_->SaveProfile();
}

void Velas3Script::ShowMenu(bool show) {
  zs::Velas3Node* screenRoot = GetScreenRoot();
  if (show) {
    if (!menu_.GetParent() && screenRoot) screenRoot->AddChild(&menu_);
  } else if (zs::Item* parent = menu_.GetParent()) {
    parent->RemoveChild(&menu_);
  }
}

void Velas3Script::ShowPanelHost(bool show) {
  zs::Item* host = menu_.GetFirstHost();
  zs::Velas3Node* screenRoot = GetScreenRoot();
  if (show) {
    if (!host->GetParent() && screenRoot) screenRoot->AddChild(host);
  } else if (zs::Item* parent = host->GetParent()) {
    parent->RemoveChild(host);
  }
}

// --- Loading bar ----------------------------------------------------------------------------

void Velas3Script::SetLoadingStepCount(int32_t count) {
  std::lock_guard<std::mutex> lock(loadingLock_);
  stepCount_ = count;
}

void Velas3Script::AdvanceLoadingStep() {
  std::lock_guard<std::mutex> lock(loadingLock_);
  ++stepsDone_;
}

int32_t Velas3Script::GetLoadingPercent() {
  std::lock_guard<std::mutex> lock(loadingLock_);
  return PercentLocked();
}

int32_t Velas3Script::PercentLocked() {
  if (stepsDone_ > stepCount_) stepsDone_ = stepCount_;
  return stepCount_ > 0 ? stepsDone_ * 100 / stepCount_ : 0;
}

bool Velas3Script::IsLoadingBarFull() const { return shownPercent_ > 99.9f; }

void Velas3Script::ResetLoadingBar() {
  std::lock_guard<std::mutex> lock(loadingLock_);
  shownPercent_ = 0.0f;
  stepsDone_ = 0;
  endValue_ = 0.0f;
  barClock_ = zs::GetTimeMs();
}

// --- The boot loader (its own thread) ------------------------------------------------------

// Real time, not the game's frame clock: the wait is about how long the splash and the bar show.
bool Velas3Script::WaitUnlessStopped(std::chrono::steady_clock::time_point until) {
  while (std::chrono::steady_clock::now() < until) {
    if (IsStopRequested()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !IsStopRequested();
}

int Velas3Script::Run() {
  // 1.
  const auto start = std::chrono::steady_clock::now();
  ResetLoadingBar();
  SetLoadingStepCount(kBootStepCount);
  // 2. to 9.: texts, definitions and the menu panels.
  for (const auto& step : MenuGroups()) {
    if (IsStopRequested()) return -1;
    LoadGroups(step);
    AdvanceLoadingStep();
  }
  // 10.
  if (zs::SoundDirector* sound = zs::GetSoundDirector()) sound->LoadSoundDefinitions();
  AdvanceLoadingStep();
  // 11. The catalogue counts its own steps on this bar.
  CatalogLoadServices services = GetCatalogLoadServices();
  services.advanceLoadingStep = [this] { AdvanceLoadingStep(); };
  InstallCatalogLoadServices(services);
  RegisterCatalogFactories();
  services.advanceLoadingStep = nullptr;
  InstallCatalogLoadServices(services);
  AdvanceLoadingStep();
  // 12.
  const auto registerRunwayResources = GetGameServices().registerRunwayResources;
  const auto registerScoringShowResources = GetGameServices().registerScoringShowResources;
  const auto registerClothingEditorResources = GetGameServices().registerClothingEditorResources;
  const auto registerSpecialDesignerResources = GetGameServices().registerSpecialDesignerResources;
  for (size_t i = 0; i < ModeGroups().size(); ++i) {
    if (IsStopRequested()) return -1;
    LoadGroups(ModeGroups()[i]);
    if (i == kEditorGroup && registerClothingEditorResources) registerClothingEditorResources();
    if (i == kRunwayGroup && registerRunwayResources) registerRunwayResources();
    if (i == kScoringShowGroup && registerScoringShowResources) registerScoringShowResources();
    if (i == kScoringShowGroup && registerSpecialDesignerResources) registerSpecialDesignerResources();
    AdvanceLoadingStep();
  }
  // 13.
  LoadResourceFile(istring(L"xml/constants.xml"));
  zs::GetParticleLibrary().LoadParticleFile(L"xml/Particles.xml");
  AdvanceLoadingStep();
  // 14.
  if (!WaitUnlessStopped(start + std::chrono::milliseconds(std::max(0, gBootMinimumMs.load())))) return -1;
  AdvanceLoadingStep();
  // 15. to 17. The screen root is published last, complete with the menu, after the profile and
  // the player list: from then on the main thread uses them. The sound players only ask to be
  // attached, which the main thread does.
  auto* screenRoot = new zs::Velas3Node();
  screenRoot->SetPriority(kScreenRootPriority);
  screenRoot->AddChild(&menu_);
  if (zs::SoundDirector* sound = zs::GetSoundDirector()) sound->AttachPlayers();
  // Only switches it on: the developer keys may already have been typed while the boot loads.
  const TResourceHandle<bool> cheats{istring(L"EnableCheats")};
  if (cheats && *cheats) developerMode_.store(true);
  AdvanceLoadingStep();
  profile_ = new PlayerProfile();
  if (GameSettings* settings = GetGameSettings()) settings->Players().Load();
  LoadCurrentProfile();
  AdvanceLoadingStep();
  if (GetGameSettings()) zs::GetApplication()->GetFileSystem()->CreateDirectory(L"saves", false);
  AdvanceLoadingStep();
  AdvanceLoadingStep();
  screenRoot_.store(screenRoot, std::memory_order_release);
  return 0;
}

// --- Input and cues --------------------------------------------------------------------------

bool Velas3Script::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  const int32_t state = GetState();
  const bool menuForwarding = !menuInputLock_ && (state == kMainMenu || state == kIngameMenu ||
                                                  state == kSecondIngamePanel || state == kIngameMenuUnpaused);
  if (kind == zs::kEventKeyDown) {
    if (menuForwarding) {
      menu_.HandleClick(static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0)),
                        static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP1)));
    }
    const int key = static_cast<int>(event.GetEventInt(zs::kPropKeyCode));
    const int modifiers = static_cast<int>(event.GetEventInt(zs::kPropModifiers));
    if (GetDeveloperMode() && (modifiers & kModCtrl)) {
      const GameServices& services = GetGameServices();
      const auto call = [](const std::function<void()>& operation) {
        if (operation) operation();
      };
      if (key == 'c') call(services.swapLayersTopBottom);
      if (key == 'v') call(services.swapLayersBottomShoes);
      if (key == 'b') call(services.swapLayersShoesOnePiece);
      if (key == 'n') {
        call(services.swapLayersTopAccessory);
        call(services.swapLayersOnePieceAccessory);
      }
      // Not while the loader reads the catalogue.
      if (key == kKeyF6 && !IsRunning()) ReadClothingSpecialCases(istring(kSpecialCasesFile));
      if (key == kKeyF8 && !IsRunning()) WriteClothingSpecialCases("config\\clothing\\ClothingSpecialCases.xml");
    }
    if (key == kKeyF1 && GetDeveloperMode()) {
      static bool overlay = false;
      overlay = !overlay;
      zs::GetApplication()->SetDebugOverlay(overlay);
      return true;
    }
  } else if (kind == zs::kEventButtonClick || kind == zs::kEventButtonDoubleClick || kind == zs::kEventSliderChanged) {
    if (menuForwarding) {
      menu_.HandleClick(static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0)),
                        static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP1)));
    }
  } else if (kind == kEventQuitGame && state == kQuitConfirmation &&
             event.GetEventInt(zs::kPropFrameworkP0) == kQuitGameCode) {
    QuitGame();
  } else if (kind == kEventOpeningDone) {
    GotoState(kLoadingClosed, 0);
  } else if (kind == kEventSmallOpeningDone) {
    ForgetOpeningItem();
  }
  return StateMachine::HandleEvent(event);
}

// The screen root is cleared as it goes, so the destructor does not delete it again.
void Velas3Script::QuitGame() {
  if (zs::Velas3Node* screenRoot = screenRoot_.exchange(nullptr)) {
    screenRoot->RemoveItem(true);
    delete screenRoot;
  }
  GetResourceRegistry().Clear();
  zs::GetApplication()->RequestQuit();
}

bool Velas3Script::DispatchEvent(zs::Event& event) {
  if (paused_ && event.GetEventType() == zs::kEventMouseMotion) return true;
  return StateMachine::DispatchEvent(event);
}

void Velas3Script::Cue(zs::Base* sender, int32_t, intptr_t) {
  const std::wstring name = sender ? sender->GetName() : std::wstring();
  const int32_t state = GetState();
  if (sender) {
    if (name == L"xml/scripts/MainMenu.xml:HideAllMainControlsScript") {
      menuInputLock_ = false;
      menu_.SetMainControlsActive(false);
    } else if (name == L"xml/scripts/MainMenu.xml:ShowAllMainControlsScript") {
      menu_.SetMainControlsActive(true);
    } else if (name == L"xml/scripts/PlayerProfile_AddPlayer.xml:Hide") {
      menuInputLock_ = false;
      if (menu_.IsFirstRunFlow()) menu_.PostClick(menu_.HasCurrentPlayer() ? Menu::kProfilesOk : Menu::kProfilesCancel);
    } else if (name == L"xml/scripts/PlayerProfile.xml:Hide") {
      menuInputLock_ = false;
      if (menu_.IsFirstRunFlow()) {
        menu_.EndFirstRunFlow();
        if (menu_.HasCurrentPlayer()) menu_.PostClick(Menu::kPlay);
      }
    } else if (name == L"xml/scripts/Credits.xml:Hide" && state == kSecondIngamePanel) {
      menu_.RemoveCreditsHolder();
    } else if (name == L"xml/scripts/RunwayMode.xml:hide_signature_outfits") {
      // The runway's dimming held every click while the showcase faded out; the runway takes
      // its clicks again.
      zs::RootItem* root = zs::GetRootItem();
      if (zs::Item* fade = root ? root->FindItem(L"fadeBackground_rw") : nullptr) fade->SetModal(false);
    }
  }
  // The end of a small loading screen (its fade-out and the close of the mode it replaced) may
  // come after the in-game menu opened over the new mode: those cues leave its panels alone.
  if (name.starts_with(std::wstring(kOpeningScript) + L":")) {
    // The faded screen goes here too: the event its script posts stops at a modal panel.
    auto* script = dynamic_cast<zs::Item*>(sender);
    if (name == Opening(L"finishSmallOpeningScript") && script && openingItem_.Is(script->GetParent()))
      ForgetOpeningItem();
    return;
  }
  if (handedOver_.Is(dynamic_cast<zs::Item*>(sender))) return;
  if (state == kPlayPressed && name == L"xml/scripts/MainMenu.xml:HideAllMainControlsScript") {
    GotoState(kMenuDetached, 0);
    return;
  }
  if (state == kIngameMenu) {
    menu_.CloseOverlay();
  } else if (state == kSecondIngamePanel) {
    menu_.CloseSecondPanel();
  } else if (state == kIngameMenuUnpaused && name != L"xml/scripts/IngameMenuScript.xml:Boot" &&
             name != L"xml/scripts/IngameMenuScript.xml:Show") {
    menu_.CloseOverlayUnpaused();
  }
}

void Velas3Script::Cycle() {
  if (loadingBar_) {
    std::lock_guard<std::mutex> lock(loadingLock_);
    const uint32_t now = zs::GetTimeMs();
    const uint32_t elapsed = now - barClock_;
    barClock_ = now;
    Grow(elapsed, 0.032f);
    ShowBar();
  }
  StateMachine::Cycle();
}

bool Velas3Script::HandleCommand(const std::wstring& name, zs::XmlData* xml) {
  if (name == L"GameModeSFX") {
    PlayGameModeSfx(xml);
    return true;
  }
  return StateMachine::HandleCommand(name, xml);
}

// --- Activation -------------------------------------------------------------------------------

// Without a runway the whole tree stops.
void Velas3Script::OnDeactivate() {
  paused_ = true;
  // The designer goes on while the helper library's own window has the focus; only its sound
  // stops.
  if (const auto& designerOpen = GetGameServices().specialDesignerOpen; designerOpen && designerOpen()) {
    zs::SuspendChannels();
    return;
  }
  // A playing runway pauses into the in-game menu; one still loading only loses its sound.
  if (RunwayAccess* runway = GetRunwayMode()) {
    if (runway->AsMode().GetState() >= GameMode::kFirstModeState) menu_.ShowIngameMenu();
    zs::SuspendChannels();
    return;
  }
  if (zs::RootItem* root = zs::GetRootItem()) root->Pause(true);
  zs::SuspendChannels();
}

void Velas3Script::OnReactivate() {
  paused_ = false;
  if (zs::RootItem* root = zs::GetRootItem()) root->Pause(false);
  zs::ResumeSuspendedChannels();
}
