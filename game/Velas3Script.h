// The game's main flow: the item every game mode and menu panel reports to, holder of the
// process-wide developer flag, and the one place game modes are started from. This is its
// frame: the screen root with the menu, the developer flag, the activation pause and the mode
// start; the boot, the main menu and the mode flow are still to come.
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/StateMachine.h"
#include "game/Menu.h"

namespace zs {
class Velas3Node;
}

class Velas3Script : public zs::StateMachine {
 public:
  static constexpr const wchar_t* kName = L"Velas3Script";
  // Game modes start above the menu by this much unless told otherwise.
  static constexpr int32_t kModePriorityOverMenu = 1000;

  Velas3Script();
  ~Velas3Script() override;
  Velas3Script(const Velas3Script&) = delete;

  bool GetDeveloperMode() const { return developerMode_.load(); }
  void SetDeveloperMode(bool on) { developerMode_.store(on); }

  // The window lost or regained activation: the whole tree and its sounds stop, then go on.
  void OnDeactivate();
  void OnReactivate();
  bool IsPaused() const { return paused_; }

  Menu* GetMenu() { return &menu_; }
  // The node under which the menu and every game mode live.
  zs::Velas3Node* GetScreenRoot() const { return screenRoot_; }

  // Creates a mode under the screen root, at the menu's priority + 1000 when the priority is -1,
  // with this script as its cue target; the mode boots at its next cycle.
  template <typename T>
  T* StartMode(int32_t priority = -1);

  bool HandleCommand(const std::wstring& name, zs::XmlData* xml) override;
  // While the window is inactive mouse motion goes nowhere.
  bool DispatchEvent(zs::Event& event) override;
  // The finished modes and panel scripts report here; nothing reacts yet.
  void Cue(zs::Base* sender, int32_t kind, intptr_t data) override;
  void DoState() override {}

 private:
  void StartModeInScreenRoot(zs::StateMachine& mode, int32_t priority);

  zs::Velas3Node* screenRoot_ = nullptr;  // owned
  Menu menu_;
  std::atomic<bool> developerMode_{false};
  bool paused_ = false;
};

template <typename T>
T* Velas3Script::StartMode(int32_t priority) {
  T* mode = new T();
  StartModeInScreenRoot(*mode, priority);
  return mode;
}
