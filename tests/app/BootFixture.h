// Runs the real game through the application's Run over the demo data and walks it through
// steps: each step's action runs once its condition holds, and a step that does not become ready
// within its frame limit fails the run. The boot's wait and splash can be shortened.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameRunFixture.h"
#include "game/Velas3.h"

class Menu;
class Velas3Script;

namespace zs {
class Item;
}

namespace zs::apptest {

struct BootStep {
  std::string what;
  std::function<bool()> ready;
  std::function<void()> act;
  int frameLimit = 900;
};

class BootRun : public GameRun {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A quick boot: no splash list and no least boot time.
  void QuickBoot();
  // Runs the game through the steps, then quits; false (with the failed step named) when a step
  // never became ready. onFrame runs after every update.
  bool RunSteps(const std::vector<BootStep>& steps, std::function<void(int frame)> onFrame = {});

  static Velas3Script* Script();
  static Menu* TheMenu();
  static zs::Item* Find(const std::wstring& name);
  // The actor's alpha, or -1 when there is no such actor.
  static int AlphaOf(const std::wstring& name);
  // The main menu is up and takes clicks.
  static bool MenuIdle();
  // A button press and release at the middle of the item, through the window layer.
  static void ClickItem(const std::wstring& name);
  static void Click(int x, int y);
  // The left button alone, and the pointer alone, through the window layer (for drags).
  static void PressButton(int x, int y, bool down);
  static void MovePointer(int x, int y);
  // Types the characters through the window layer, one per call.
  static void Type(const std::string& text);

  std::string failedStep_;
  int frames_ = 0;
};

}  // namespace zs::apptest
