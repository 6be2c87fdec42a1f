/*
 * Implements the boot fixture. RunSteps drives a SteppedGame whose per-frame hook advances through
 * the steps, and the helpers find items under the root and inject mouse and text input into the
 * game's window.
 */
#include "BootFixture.h"

#include "framework/Actor.h"
#include "framework/RootItem.h"
#include "game/Velas3Script.h"
#include "game/menus/Menu.h"
#include "platform/window/InputInjection.h"
#include "platform/window/WinUser.h"
#include "render/Display.h"
#include "shell/ApplicationWin32.h"

namespace zs::apptest {

namespace {

HWND GameWindow() { return GetApplication()->GetDisplay()->GetWindow(); }

// The game object with a hook after each update; the test keeps it.
class SteppedGame : public Velas3 {
 public:
  std::function<void()> onFrame = [] {};
  void Update() override {
    Velas3::Update();
    onFrame();
  }
  // Release is overridden to do nothing; the game object lives on RunSteps' stack.
  void Release() override {}
};

}  // namespace

void BootRun::SetUp() { GameRun::SetUp(); }

void BootRun::TearDown() {
  // The boot minimum and splash list are static, so restoring them here keeps a QuickBoot in one
  // test from carrying into the next.
  Velas3Script::SetBootMinimumMs(5000);
  Velas3Script::SetSplashList(Velas3Script::kSplashList);
  GameRun::TearDown();
}

void BootRun::QuickBoot() {
  Velas3Script::SetBootMinimumMs(0);
  Velas3Script::SetSplashList(L"splash/none.xml");
}

bool BootRun::RunSteps(const std::vector<BootStep>& steps, std::function<void(int)> onFrame) {
  // These locals are captured by reference in the hook; Run returns before RunSteps does.
  size_t index = 0;
  int waited = 0;
  bool quitting = false;
  SteppedGame game;
  game.onFrame = [&] {
    ++frames_;
    if (onFrame) onFrame(frames_);
    // Once quitting is set, later frames only count and report; no step runs.
    if (quitting) return;
    if (index < steps.size()) {
      const BootStep& step = steps[index];
      // A ready step acts, and the next step is checked only on the following frame.
      if (step.ready()) {
        if (step.act) step.act();
        ++index;
        waited = 0;
        return;
      }
      // With frameLimit 900, unready frames 1 to 900 wait and the 901st records the step's name.
      if (++waited <= step.frameLimit) return;
      failedStep_ = step.what;
    }
    // Reaching here with every step done also quits, with failedStep_ left empty.
    quitting = true;
    GetApplication()->PostQuit();
  };
  GetApplication()->Run(&game, 1);
  // Success needs no recorded failure and every step consumed; a run that ends by other means
  // leaves index short.
  return failedStep_.empty() && index == steps.size();
}

Velas3Script* BootRun::Script() { return GetGameScript(); }

Menu* BootRun::TheMenu() { return GetMenu(); }

zs::Item* BootRun::Find(const std::wstring& name) {
  RootItem* root = GetRootItem();
  return root ? root->FindItem(name) : nullptr;
}

int BootRun::AlphaOf(const std::wstring& name) {
  auto* actor = dynamic_cast<Actor*>(Find(name));
  return actor ? actor->GetAlpha() : -1;
}

bool BootRun::MenuIdle() {
  Velas3Script* script = Script();
  return script && script->GetState() == Velas3Script::kMainMenu && !script->IsMenuInputLocked() &&
         script->GetMenu()->IsMainControlsActive() && AlphaOf(L"mainmenu_controls") == 255;
}

void BootRun::ClickItem(const std::wstring& name) {
  zs::Item* item = Find(name);
  if (!item) return;
  const zs::Rect bounds = item->GetBoundsInRoot();
  // Integer division gives the middle; e.g. x 10 and width 25 give 22.
  Click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

void BootRun::Click(int x, int y) {
  winlayer::InjectMouseMove(GameWindow(), x, y);
  winlayer::InjectMouseButton(GameWindow(), 1, true, x, y);
  winlayer::InjectMouseButton(GameWindow(), 1, false, x, y);
}

void BootRun::PressButton(int x, int y, bool down) { winlayer::InjectMouseButton(GameWindow(), 1, down, x, y); }

void BootRun::MovePointer(int x, int y) { winlayer::InjectMouseMove(GameWindow(), x, y); }

void BootRun::Type(const std::string& text) { winlayer::InjectText(GameWindow(), text.c_str()); }

}  // namespace zs::apptest
