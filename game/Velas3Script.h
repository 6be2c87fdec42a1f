// The game's main flow: it boots the game behind the splash and the loading bar while its own
// loader thread reads the data, attaches the main menu, starts the game modes under its screen
// root, pauses the game while the window is inactive and holds the process-wide developer flag.
// Every game mode and menu panel script reports to it by cue.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "framework/ItemRef.h"
#include "framework/scripts/StateMachine.h"
#include "game/menus/Menu.h"
#include "shell/system/Thread.h"

namespace zs {
class Actor;
class Item;
class ProgressBar;
class SplashScreenPlayer;
class Velas3Node;
}  // namespace zs

class GameMode;
class PlayerProfile;

class Velas3Script : public zs::StateMachine, public zs::Thread {
 public:
  static constexpr const wchar_t* kName = L"Velas3Script";
  // Game modes start above the menu by this much unless told otherwise.
  static constexpr int32_t kModePriorityOverMenu = 1000;

  enum MainFlowState : int32_t {
    kBoot = 100,
    kPollLoader = 101,
    kBootBarStep = 102,
    kMenuAttached = 103,
    kRunwayLoaded = 104,
    kEditorLoaded = 105,
    kLoadingClosed = 106,
    kMainMenu = 107,
    kPlayPressed = 108,
    kMenuDetached = 109,
    kInMode = 111,
    kQuitConfirmation = 112,
    kBackToMainMenu = 113,
    kIngameMenu = 114,
    kSecondIngamePanel = 115,
    kIngameMenuUnpaused = 116,
  };

  // Events the data's scripts post.
  static constexpr int32_t kEventQuitGame = 1000;
  static constexpr int32_t kQuitGameCode = 12321;
  static constexpr int32_t kEventOpeningDone = 1010;
  static constexpr int32_t kEventSmallOpeningDone = 1011;

  // The boot loader counts 22 of these, so the boot bar never fills.
  static constexpr int32_t kBootStepCount = 59;
  static constexpr const wchar_t* kOpeningScript = L"xml/scripts/openingScript.xml";
  static constexpr const wchar_t* kSplashList = L"splash/splash.xml";

  // Test hooks: the least time the boot loader takes (5000 ms) and the splash list it shows.
  static void SetBootMinimumMs(int32_t ms);
  static void SetSplashList(const std::wstring& id);

  Velas3Script();
  // Stops and joins the boot loader before anything it writes goes.
  ~Velas3Script() override;
  Velas3Script(const Velas3Script&) = delete;

  bool GetDeveloperMode() const { return developerMode_.load(); }
  void SetDeveloperMode(bool on) { developerMode_.store(on); }

  // The window lost or regained activation: without a running mode the whole tree and its
  // sounds stop, then go on.
  void OnDeactivate();
  void OnReactivate();
  bool IsPaused() const { return paused_; }

  Menu* GetMenu() { return &menu_; }
  // The node under which the menu and every game mode live; null until the loader made it.
  zs::Velas3Node* GetScreenRoot() const { return screenRoot_.load(std::memory_order_acquire); }

  // Creates a mode under the screen root, at the menu's priority + 1000 when the priority is -1,
  // with this script as its cue target; the mode boots at its next cycle.
  template <typename T>
  T* StartMode(int32_t priority = -1);

  // The flow between the modes; a mode that is not built yet is logged and nothing starts.
  void StartLevelSelection();
  void StartLevelIntro();
  void StartLevel();
  void StartRunway();
  void StartClothingEditor();

  // The current player's progress (null until the loader made it): reset and read again, or
  // saved.
  PlayerProfile* GetProfile() const { return profile_; }
  void LoadCurrentProfile();
  // False when the profile's file could not be written (logged).
  bool SaveCurrentProfile();

  void ShowMenu(bool show);
  void ShowPanelHost(bool show);
  void SetMenuInputLock(bool locked) { menuInputLock_ = locked; }
  bool IsMenuInputLocked() const { return menuInputLock_; }

  // The loading bar, shared with the loader threads of the modes.
  void SetLoadingStepCount(int32_t count);
  void AdvanceLoadingStep();
  int32_t GetLoadingPercent();
  bool IsLoadingBarFull() const;
  void ResetLoadingBar();
  float GetShownPercent() const { return shownPercent_.load(); }

  bool HandleCommand(const std::wstring& name, zs::XmlData* xml) override;
  bool HandleEvent(zs::Event& event) override;
  // While the window is inactive mouse motion goes nowhere.
  bool DispatchEvent(zs::Event& event) override;
  // Reacts to the finished panel scripts and modes by name and state; it never steps the state.
  void Cue(zs::Base* sender, int32_t kind, intptr_t data) override;
  void Cycle() override;
  void DoState() override;

 protected:
  // The boot loader.
  int Run() override;

 private:
  void StartModeInScreenRoot(zs::StateMachine& mode, int32_t priority);
  // The small loading screen while the runway or the clothing editor loads: the mode that hands
  // over is set aside (disabled, paused unless it is the choose-style page going to the runway)
  // and closed once the new mode has loaded.
  void SetAsideForLoading(bool forEditor);
  void OpenSmallLoadingScreen();
  void FinishSmallLoading(bool forEditor);
  // The live level intro, else cutscene, else (when asked) choose-style mode not yet ended.
  GameMode* HandingOverMode(bool withChooseStyle);
  void RunOpeningScript();
  void StartSplash();
  void StepBootBar();
  void AttachMenu();
  void CloseLoadingScreen();
  void ForgetOpeningItem();
  void QuitGame();
  // Under the loading lock: the percentage of the counted steps, and the shown value's growth.
  int32_t PercentLocked();
  void Grow(uint32_t elapsed, float perMs);
  // The bar's shown value: the shown percentage eased towards the end value.
  float BarValue() const;
  void ShowBar();
  // Sleeps until the time has passed or a stop is asked; false when stopped.
  static bool WaitUnlessStopped(std::chrono::steady_clock::time_point until);

  bool menuInputLock_ = false;
  // Made by the loader, published last: the main thread sees a complete root or none.
  std::atomic<zs::Velas3Node*> screenRoot_{nullptr};  // owned
  zs::ItemRef<zs::Item> openingItem_;  // owned while it exists; a script may delete it first
  zs::ItemRef<zs::Actor> loadingLogo_;
  zs::ItemRef<zs::ProgressBar> loadingBar_;
  Menu menu_;
  PlayerProfile* profile_ = nullptr;  // owned; made by the loader before the screen root
  std::atomic<bool> developerMode_{false};
  bool paused_ = false;
  bool smallLoadingBar_ = false;
  mutable std::mutex loadingLock_;
  zs::ItemRef<zs::SplashScreenPlayer> splash_;
  // The mode the last small loading screen closed, until it has gone.
  zs::ItemRef<GameMode> handedOver_;
  int32_t stepsDone_ = 0;
  // Read by the mode loaders without the lock.
  std::atomic<float> shownPercent_{0.0f};
  float endValue_ = 0.0f;
  int32_t stepCount_ = 0;
  uint32_t barClock_ = 0;
  uint32_t lastBootBarStep_ = 0;
  bool bootBarStepped_ = false;
  bool splashStarted_ = false;
};

template <typename T>
T* Velas3Script::StartMode(int32_t priority) {
  T* mode = new T();
  StartModeInScreenRoot(*mode, priority);
  return mode;
}
