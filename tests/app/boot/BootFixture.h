// Runs the real game through the application's Run over the demo data and walks it through
// steps: each step's action runs once its condition holds, and a step that does not become ready
// within its frame limit fails the run. The boot's wait and splash can be shortened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/Velas3.h"
#include "tests/app/GameRunFixture.h"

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
  // From the first update on, the game's clock moves 1/framesPerSecond of a second an update
  // whatever the wall time: the steps' frame counts are then game time, which a loaded machine or
  // a slow build cannot stretch. Loader threads still run in wall time. A run that mostly waits
  // for the game's time to pass takes fewer frames at a lower rate, as a slow machine would.
  void UseFrameClock(int framesPerSecond = 60) { framesPerSecond_ = framesPerSecond; }
  // The rate for runs that mostly wait for shows, fades and loads: each frame of the sanitized
  // build costs far more than a sixtieth of a second of game time.
  static constexpr int kWaitingFrameRate = 10;
  // While the game runs: the player becomes the current one of the game's player list, with a
  // progress file holding progress (elements of the player's record), and the flow loads it.
  void MakeCurrentPlayer(const std::wstring& name, const std::string& progress);
  // Runs the game through the steps, then quits; false (with the failed step named) when a step
  // never became ready. onFrame runs after every update.
  bool RunSteps(const std::vector<BootStep>& steps, std::function<void(int frame)> onFrame = {});

  static Velas3Script* Script();
  static Menu* TheMenu();
  static zs::Item* Find(const std::wstring& name);
  // The actor's alpha, or -1 when there is no such actor.
  static int AlphaOf(const std::wstring& name);
  static bool Visible(const std::wstring& name);
  static bool Enabled(const std::wstring& name);
  // The actor's cel, or -1 when there is no such actor.
  static int CelOf(const std::wstring& name);
  // The main menu is up and takes clicks.
  static bool MenuIdle();
  // A script on the root deletes the item of the name (DeleteItem), as the game's data may do.
  static void DeleteByScript(const std::wstring& name);
  // A button press and release at the middle of the item, through the window layer.
  static void ClickItem(const std::wstring& name);
  static void ClickItem(const zs::Item& item);
  static void Click(int x, int y);
  // The left button alone, and the pointer alone, through the window layer (for drags).
  static void PressButton(int x, int y, bool down);
  static void MovePointer(int x, int y);
  // Types the characters through the window layer, one per call.
  static void Type(const std::string& text);
  // A key pressed and released through the window layer, by its set-1 scan code.
  static void PressKey(unsigned scanCode);

  // The condition, once it held after the update before as well: the presented frame is the one
  // drawn after that update, so it shows what the condition looks at however long frames take.
  static std::function<bool()> Drawn(std::function<bool()> ready);
  // The presented frame's pixel as 0xAARRGGBB; 0 when no frame was presented or it lies outside.
  static uint32_t PixelAt(int x, int y);
  // Saves the presented frame as a picture for a human look (a relative file goes into the
  // build's game folder); the pixel at (x, y) as 0xRRGGBB (0 when no frame was presented).
  static uint32_t SaveFrame(const std::filesystem::path& file, int x = 0, int y = 0);

  std::string failedStep_;
  int frames_ = 0;

 private:
  int framesPerSecond_ = 0;  // 0: the game's own clock
};

}  // namespace zs::apptest
