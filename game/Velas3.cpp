#include "game/Velas3.h"

#include "data/ZuvoResourceRegistry.h"
#include "framework/RootItem.h"
#include "framework/SoundSystem.h"
#include "framework/resources/ResourceManager.h"
#include "game/ExplodedRenderingViewDrawPrimitive.h"
#include "game/GameSoundDirector.h"
#include "game/Velas3ItemFactory.h"
#include "game/Velas3ModifierFactory.h"
#include "game/cutscene/CutsceneCommands.h"
#include "game/Velas3Script.h"
#include "game/menus/Menu.h"
#include "model/MakeDressedModelSnapshot.h"
#include "render/Display.h"
#include "render/images/ImageLoaderDX.h"
#include "shell/files/ArchivePassword.h"
#include "shell/files/FileNames.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/settings/ConfigSection.h"
#include "shell/system/Clock.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "sound/ResSoundAudiere.h"
#include "sound/SoundDirector.h"
#include "sound/SoundSystemZS.h"
#include "render/DisplayDX.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "scoring/rules/RunScoringDiagnostics.h"
#include "shell/Application2.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "shell/EventQueue.h"
#include "widgets/html/WebCoreLifecycle.h"

namespace {

// Loaded by Start, in this order.
constexpr const wchar_t* kStartGroups[] = {
    L"xml/Fen3Defines.xml:Defines",
    L"xml/Resources.xml:appResources",
    L"xml/scripts/openingScript.xml:openingResources",
};

constexpr int kRightButton = 3;
constexpr int kKeyF4 = zs::kKeyF1 + 3;
constexpr int kKeyF11 = zs::kKeyF1 + 10;

// Shift, Ctrl, Alt and the system keys: holding one is part of typing a key, not a key typed.
bool IsModifierKey(int key) { return key >= zs::kKeyRightShift && key <= zs::kKeyLeftSuper; }

std::wstring Widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

// The build's date and time, as the compiler writes them; fixed for the process.
const std::wstring& BuildDateAndTime() {
  static const std::wstring text = Widen(__DATE__) + L" at " + Widen(__TIME__);
  return text;
}

}  // namespace

Velas3::Velas3() : timeFilter_(new SemiFixedCycleGameTimeFilter()) { zs::CreateWebCore(); }

// Shutdown has ended every page by now.
Velas3::~Velas3() { zs::DestroyWebCore(); }

bool Velas3::IsDeveloperMode() const { return script_ && script_->GetDeveloperMode(); }

std::wstring Velas3::ReadVendorName(zs::FileSystem* files) {
  zs::ConfigSection vendor(L"CFG/vendor.cfg", files);
  vendor.Load(L"vendor");
  const std::wstring name = vendor.GetString(L"name", L"");
  if (name.empty()) return L"Zuvo";
  // The name becomes the player's folder: one that cannot name a folder of its own would leave
  // the player's files in the game folder, or nowhere.
  if (name.size() <= 1 || zs::EscapeFileName(name) != name) {
    zs::DebugStream() << L"CFG/vendor.cfg: distributor name '" << name
                      << L"' cannot name the player's folder, using Zuvo";
    return L"Zuvo";
  }
  return name;
}

void Velas3::Configure(zs::Application2* application) {
  application_ = application;
  application->CheckSingleInstance("Velas3");
  application->SetDataLocation(nullptr, L"data.zip", zs::GetArchivePassword().c_str());
  application->SetUserFolder(ReadVendorName(application->GetFileSystem()).c_str(), L"Velas3");
  // Before anything reads a tuning value; the resource manager does not exist yet, so the file
  // comes straight from the file system.
  LoadResourceFile(istring(kDeveloperDefinitions));
  settings_.LoadSettings();
  settings_.ApplyDisplayMode(application);
  application->SetDebugOverlay(false);
  application->SetFrameRateCap(60);
  CreateFramework();
  // The model gallery's actors and the snapshots of dressed models come from the model display.
  EnsureDressedModelHooks();
  application->SetWindowTitle(kWindowTitle);
  application->SetFullScreen(zs::TextToBool(settings_.Options().GetValue(GameSettings::kFullScreen)));
  CreateSound();
}

// Without an audio device the game runs silent: the players take requests and play nothing.
void Velas3::CreateSound() {
  soundSystem_ = new zs::SoundSystemZS();
  soundSystem_->Initialize(root_);
  zs::SetSoundSystem(soundSystem_);
  zs::SetSoundOptions(&settings_.Options());
  soundDirector_ = new zs::SoundDirector();
  zs::SetSoundDirector(soundDirector_);
  // A director installed before the game configures (a test's recorder) keeps its place.
  if (HasGameSoundDirector()) return;
  installedSoundSeam_ = true;
  GameSoundDirector director;
  director.play = [](const std::wstring& id, float volume, const std::wstring& cue) {
    if (zs::SoundDirector* sound = zs::GetSoundDirector()) sound->Play(id, volume, &cue);
  };
  director.applyVolumeOptions = [] {
    if (zs::SoundDirector* sound = zs::GetSoundDirector()) sound->ApplyVolumeOptions();
  };
  director.update = [](float seconds) {
    if (zs::SoundDirector* sound = zs::GetSoundDirector()) sound->Update(seconds);
  };
  director.setMusicMuted = [](bool muted) {
    if (zs::SoundDirector* sound = zs::GetSoundDirector()) sound->SetMusicMuted(muted);
  };
  director.setSoundMuted = [](bool muted) {
    if (zs::SoundDirector* sound = zs::GetSoundDirector()) sound->SetSoundMuted(muted);
  };
  director.setMusicVolume = [](float percent) {
    if (zs::SoundDirector* sound = zs::GetSoundDirector()) sound->SetMusicVolume(percent);
  };
  director.setSoundVolume = [](float percent) {
    if (zs::SoundDirector* sound = zs::GetSoundDirector()) sound->SetSoundVolume(percent);
  };
  director.isCategoryPlaying = [](int category) {
    zs::SoundDirector* sound = zs::GetSoundDirector();
    return sound && sound->IsCategoryPlaying(category);
  };
  director.fadeOutEffects = [](int32_t ms) {
    if (zs::SoundPlayer* sfx = zs::GetSfxPlayer()) sfx->FadeOutAll(ms);
  };
  director.lastEffectName = [] {
    zs::SoundPlayer* sfx = zs::GetSfxPlayer();
    return sfx ? sfx->GetLastSoundName() : std::wstring();
  };
  director.stopCategory = [](int category) {
    if (zs::SoundDirector* sound = zs::GetSoundDirector()) sound->StopCategory(category);
  };
  InstallGameSoundDirector(director);
}

// After the root, which the players leave as it goes: the system (closing the device and freeing
// the channels), then the director.
void Velas3::DeleteSound() {
  if (zs::GetSoundSystem() == soundSystem_) zs::SetSoundSystem(nullptr);
  delete soundSystem_;
  soundSystem_ = nullptr;
  if (installedSoundSeam_) InstallGameSoundDirector({});
  installedSoundSeam_ = false;
  if (!soundDirector_) return;
  if (zs::GetSoundDirector() == soundDirector_) zs::SetSoundDirector(nullptr);
  delete soundDirector_;
  soundDirector_ = nullptr;
  if (zs::GetSoundOptions() == &settings_.Options()) zs::SetSoundOptions(nullptr);
}

void Velas3::CreateFramework() {
  modifierFactory_ = new Velas3ModifierFactory();
  itemFactory_ = new Velas3ItemFactory();
  zs::SetModifierFactory(modifierFactory_);
  zs::SetItemFactory(itemFactory_);
  RegisterCutsceneCommands();
  root_ = new zs::RootItem();  // suspended until Start
  zs::SetRootItem(root_);
  resources_ = new zs::ResourceManager(application_->GetImageLoader(), application_->GetDisplay(),
                                       application_->GetFileSystem());
  zs::SetResourceManager(resources_);
  resources_->SetSoundFactory(&zs::CreateSoundResource);
  zs::SetGameTextSource([this](const std::wstring& key) { return GetText(key); });
  DefineVersionStrings();
}

void Velas3::DefineVersionStrings() {
  const std::wstring buildId = std::wstring(L"Build: ") + kVersionNumber;
  resources_->DefineString(L"PRODUCT_PUBLIC_VERSION_NUMBER_STRING", std::wstring(L"Version ") + kVersionNumber);
  resources_->DefineString(L"PRODUCT_BUILD_ID_STRING", buildId);
  resources_->DefineString(L"PRODUCT_BUILD_ID_STRING_WITH_DATE", buildId + L" - " + BuildDateAndTime());
}

// A missing resource group is logged by the resource manager; the game still starts.
void Velas3::Start() {
  for (const wchar_t* group : kStartGroups) resources_->LoadResources(group);
  // The sounds table and the players come with the main flow's boot loader.
  // Every catalogue load, the boot's included, ends with the scoring diagnostics.
  InstallScoringDiagnostics();
  script_ = CreateMainFlow();
  // The scoring rules sit below the main flow and ask it through this, on any thread.
  InstallDeveloperModeQuery([] { const Velas3Script* script = GetGameScript(); return script && script->GetDeveloperMode(); });
  root_->AddChild(script_);
  root_->SetSuspended(false);
  if (const auto& apply = GetGameSoundDirector().applyVolumeOptions) apply();
}

Velas3Script* Velas3::CreateMainFlow() { return new Velas3Script(); }

// Every clock reading of the frame, the items' included, answers the frame's start plus the
// game's time offset.
void Velas3::Update() {
  if (!filterInstalled_) {
    zs::InstallTimeFilter(timeFilter_.Get());
    filterInstalled_ = true;
  }
  timeFilter_->StampFrameTime();
  if (root_) root_->Cycle();
  if (zs::SoundSystem* sound = zs::GetSoundSystem()) sound->Update();
  // The frame starts are the unshifted clock: a fast-forward of the game time does not hurry
  // the music's cross-fade.
  const uint32_t frameStart = timeFilter_->GetFrameStart();
  const uint32_t elapsed = updatedBefore_ ? frameStart - previousFrameStart_ : 0;
  previousFrameStart_ = frameStart;
  updatedBefore_ = true;
  if (const auto& update = GetGameSoundDirector().update) update(static_cast<float>(elapsed) / 1000.0f);
  zs::UpdateWebCore();
}

void Velas3::Draw(zs::Display* display) {
  if (!display->BeginFrame(nullptr)) return;  // a lost device: not even the finish
  if (root_) {
    zs::EventQueue* events = application_ ? application_->GetEventQueue() : nullptr;
    if (IsDeveloperMode() && events && events->IsButtonDown(kRightButton)) {
      DrawExploded(display);
    } else {
      root_->Render(display);
    }
  }
  display->FinishFrame();
}

void Velas3::DrawExploded(zs::Display* display) {
  auto* displayDX = dynamic_cast<zs::DisplayDX*>(display);
  if (!displayDX) {
    root_->Render(display);
    return;
  }
  static zs::RefPtr<ExplodedRenderingViewDrawPrimitive> exploded = new ExplodedRenderingViewDrawPrimitive();
  int x = 0, y = 0;
  application_->GetCursorPosition(x, y);
  exploded->AimAt(x, y);
  const zs::DrawPrimitiveHandlerPtr previous = displayDX->GetDrawPrimitiveHandler();
  displayDX->SetDrawPrimitiveHandler(exploded.Get());
  root_->Render(display);
  displayDX->SetDrawPrimitiveHandler(previous.Get());
}

void Velas3::HandleEvent(const zs::Event& event) {
  switch (event.GetEventType()) {
    case zs::kEventKeyDown:
      HandleKey(event);
      break;
    case zs::kEventActivation:
      if (script_ && event.GetEventInt(zs::kPropState) == 6) {
        if (event.GetEventInt(zs::kPropGain) == 0) {
          script_->OnDeactivate();
        } else {
          script_->OnReactivate();
        }
      }
      break;
    case zs::kEventQuit:
      if (application_) application_->RequestQuit();  // leaves through the quit exception
      break;
    default:
      break;
  }
  if (!root_) return;
  zs::Event copy = event;
  root_->DispatchEvent(copy);
}

void Velas3::HandleKey(const zs::Event& event) {
  const int key = static_cast<int>(event.GetEventInt(zs::kPropKeyCode));
  const int modifiers = static_cast<int>(event.GetEventInt(zs::kPropModifiers));
  if (key == kKeyF4 && (modifiers & (zs::kModLeftAlt | zs::kModRightAlt))) {
    if (application_) application_->PostQuit();
  }
  // Pressing Ctrl again between two keys of the sequence must not start it over.
  if ((modifiers & zs::kModLeftCtrl) && !IsModifierKey(key)) FeedDeveloperSequence(key);
  if (key == zs::kKeyF5) ToggleFullScreen();
  if (key == kKeyF11 && IsDeveloperMode() && root_) root_->DumpItemTree();
}

// Each key must follow the one before it; any other key starts the sequence over.
void Velas3::FeedDeveloperSequence(int key) {
  if (key == kDeveloperKeys[0] && devKeyState_ == 0) {
    devKeyState_ = key;
    return;
  }
  if (key == kDeveloperKeys[1] && devKeyState_ == kDeveloperKeys[0]) {
    devKeyState_ = key;
    return;
  }
  const bool complete = key == kDeveloperKeys[2] && devKeyState_ == kDeveloperKeys[1];
  devKeyState_ = 0;
  if (!complete || !script_) return;
  const bool on = !script_->GetDeveloperMode();
  script_->SetDeveloperMode(on);
  if (const auto& play = GetGameSoundDirector().play) {
    play(on ? L"sfx_level_end_lose" : L"sfx_level_end_win", -1.0f, std::wstring());
  }
}

// The options file is not saved here: only the options panel writes it.
void Velas3::ToggleFullScreen() {
  if (!application_) return;
  application_->SetFullScreen(!application_->IsFullScreen());
  settings_.Options().SetValue(GameSettings::kFullScreen, zs::BoolToText(application_->IsFullScreen()));
}

// Window messages arrive from the window's creation on, before Start and after Shutdown too.
void Velas3::OnWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (script_ && script_->GetMenu()->IsWebPanelOpen()) zs::QueueWebKeyboardMessage(window, message, wparam, lparam);
}

void Velas3::Shutdown() {
  delete script_;
  script_ = nullptr;
  zs::SetItemFactory(nullptr);
  delete itemFactory_;
  itemFactory_ = nullptr;
  zs::SetModifierFactory(nullptr);
  delete modifierFactory_;
  modifierFactory_ = nullptr;
  zs::SetResourceManager(nullptr);
  delete resources_;
  resources_ = nullptr;
  zs::SetRootItem(nullptr);
  delete root_;
  root_ = nullptr;
  DeleteSound();
  zs::SetGameTextSource(nullptr);
  // A filter left behind would hold the clock at this game's last frame for the rest of the
  // process.
  if (filterInstalled_ && zs::GetInstalledTimeFilter() == timeFilter_.Get()) zs::InstallTimeFilter(nullptr);
  filterInstalled_ = false;
}

Velas3Script* GetGameScript() {
  auto* game = dynamic_cast<Velas3*>(zs::GetApplication()->GetGame());
  return game ? game->GetScript() : nullptr;
}

GameSettings* GetGameSettings() {
  auto* game = dynamic_cast<Velas3*>(zs::GetApplication()->GetGame());
  return game ? game->GetSettings() : nullptr;
}
