/*
 * Drives the real game frame by frame for the boot tests. RunSteps runs the application's loop
 * over a SteppedGame whose per-update hook counts frames and, when UseFrameClock set a rate, lays
 * a FrameStepClock over the game's own time filter. The same hook passes each frame to the
 * caller's recorder and moves through the steps, posting a quit once they are done or one times
 * out. The static helpers find items in the root tree, read their state, inject mouse and keyboard
 * input into the game window and read back the presented frame. TearDown puts back the boot time
 * and splash list that QuickBoot or a test changed.
 */
#include "BootFixture.h"

#include <atomic>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "framework/Actor.h"
#include "framework/RootItem.h"
#include "framework/resources/XmlData.h"
#include "framework/scripts/StateMachineXml.h"
#include "game/GameSettings.h"
#include "game/SemiFixedCycleGameTimeFilter.h"
#include "game/Velas3Script.h"
#include "game/menus/Menu.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/win32/Utf8.h"
#include "platform/window/InputInjection.h"
#include "platform/window/WinUser.h"
#include "render/Display.h"
#include "shell/ApplicationWin32.h"
#include "shell/system/Clock.h"
#include "tests/support/SourceFolder.h"
#include "tools/artpaint/PngPaint.h"

namespace zs::apptest {

namespace {

HWND GameWindow() { return GetApplication()->GetDisplay()->GetWindow(); }

// Coordinates outside the frame give 0 instead of reading past its edges, so callers need no
// bounds check of their own.
uint32_t PixelOf(const d3d8test::Frame& frame, int x, int y) {
  return x >= 0 && y >= 0 && x < frame.width && y < frame.height ? frame.At(x, y) : 0;
}

// The game object with a hook after each update; the test keeps it.
class SteppedGame : public Velas3 {
 public:
  std::function<void()> onFrame = [] {};
  // The hook runs after the base update, so onFrame always sees the state that update left behind.
  void Update() override {
    Velas3::Update();
    onFrame();
  }
  // Release does nothing: the object lives on RunSteps' stack and ends with it.
  void Release() override {}
};

// Over the game's own filter: the time is where the clock stood when installed plus a frame's
// time for each Advance, plus the game's time offset.
class FrameStepClock : public GameTimeFilter {
 public:
  FrameStepClock(SemiFixedCycleGameTimeFilter* game, int framesPerSecond)
      : game_(game), start_(game->GetFrameStart()), framesPerSecond_(framesPerSecond) {}
  // Example at 60 frames a second: after 90 Advances the time is start_ + 90 * 1000 / 60 = start_
  // + 1500 ms, plus the game's offset. The product is taken in 64 bits so a long run's steps times
  // 1000 cannot overflow.
  uint32_t Filter(uint32_t milliseconds) override {
    game_->Filter(milliseconds);  // the game's filter still takes its frame stamps
    return start_ + static_cast<uint32_t>(int64_t{steps_.load()} * 1000 / framesPerSecond_) +
           static_cast<uint32_t>(game_->GetTimeOffset());
  }
  void Advance() { ++steps_; }

 private:
  RefPtr<SemiFixedCycleGameTimeFilter> game_;
  const uint32_t start_;
  const int framesPerSecond_;
  // Loader threads read the clock too.
  std::atomic<int32_t> steps_{0};
};

}  // namespace

void BootRun::SetUp() { GameRun::SetUp(); }

void BootRun::TearDown() {
  // The boot settings are static and shared by every test, so they go back to their defaults here;
  // otherwise one test's QuickBoot would carry into the next.
  Velas3Script::SetBootMinimumMs(5000);
  Velas3Script::SetSplashList(Velas3Script::kSplashList);
  GameRun::TearDown();
}

void BootRun::QuickBoot() {
  Velas3Script::SetBootMinimumMs(0);
  Velas3Script::SetSplashList(L"splash/none.xml");
}

void BootRun::MakeCurrentPlayer(const std::wstring& name, const std::string& progress) {
  PlayerList& players = GetGameSettings()->Players();
  players.AddPlayer(name);
  players.SetCurrentPlayer(name);
  players.Save();
  const std::string player = WideToUtf8(name);
  std::filesystem::create_directories(UserFile("saves"));
  // For name Cy and progress "<curStage>2</curStage>" this writes saves/Cy_player_data.xml holding
  // a root with one current Player record named Cy that contains the stage element.
  std::ofstream(UserFile("saves/" + player + "_player_data.xml"))
      << "<root><Player name=\"" << player << "\" uniqueID=\"1\" current=\"1\">" << progress << "</Player></root>";
  // The flow reads the file only here, so a test that changes the file afterwards must load the
  // profile again itself.
  Script()->LoadCurrentProfile();
}

bool BootRun::RunSteps(const std::vector<BootStep>& steps, std::function<void(int)> onFrame) {
  size_t index = 0;
  int waited = 0;
  bool quitting = false;
  SteppedGame game;
  RefPtr<FrameStepClock> clock;
  // Each update advances at most one step. A ready step's act runs in the same update its
  // condition first holds, and the next step is checked only from the following update on.
  game.onFrame = [&] {
    // frames_ is a member and is not reset here, so it keeps counting across runs in one test
    // unless the test clears it.
    ++frames_;
    if (framesPerSecond_ > 0) {
      // The game installs its filter on its first update.
      if (!clock) {
        // The clock is built on the first update that finds the game's filter installed, so its
        // first Advance comes one update later and game time starts at the clock's start.
        if (auto* gameFilter = dynamic_cast<SemiFixedCycleGameTimeFilter*>(GetInstalledTimeFilter())) {
          clock = new FrameStepClock(gameFilter, framesPerSecond_);
          InstallTimeFilter(clock.Get());
        }
      } else {
        clock->Advance();
      }
    }
    if (onFrame) onFrame(frames_);
    // Updates that still arrive between PostQuit and the loop's end are reported to onFrame but
    // touch no step.
    if (quitting) return;
    if (index < steps.size()) {
      const BootStep& step = steps[index];
      if (step.ready()) {
        if (step.act) step.act();
        ++index;
        waited = 0;
        return;
      }
      // waited counts the frames the step has not been ready. With frameLimit 60, sixty such
      // frames are waited and the sixty-first fails the run under the step's name.
      if (++waited <= step.frameLimit) return;
      failedStep_ = step.what;
    }
    // Reached both after the last step has acted, one update later, and on a timeout.
    quitting = true;
    GetApplication()->PostQuit();
  };
  GetApplication()->Run(&game, 1);
  // The filter is taken out only while it is still this clock, so a filter installed meanwhile
  // stays in place.
  if (clock && GetInstalledTimeFilter() == clock.Get()) InstallTimeFilter(nullptr);
  // Success needs both: no step named as failed and every step acted.
  return failedStep_.empty() && index == steps.size();
}

Velas3Script* BootRun::Script() { return GetGameScript(); }

Menu* BootRun::TheMenu() { return GetMenu(); }

zs::Item* BootRun::Find(const std::wstring& name) {
  RootItem* root = GetRootItem();
  return root ? root->FindItem(name) : nullptr;
}

void BootRun::DeleteByScript(const std::wstring& name) {
  RootItem* root = GetRootItem();
  if (!root) return;
  // A machine reads its script while it runs: the texts stay for the whole program.
  static std::vector<std::unique_ptr<XmlData>> scripts;
  scripts.push_back(std::make_unique<XmlData>());
  XmlData& script = *scripts.back();
  // If the text does not parse, nothing is deleted and no machine is started.
  if (!script.ParseNarrow("<drop><init><DeleteItem target=\"" + WideToUtf8(name) + "\"/></init></drop>", L"")) return;
  auto* machine = new StateMachineXml();
  machine->SetAutoDelete(true);
  // The machine deletes itself when done, so nothing here keeps or frees it.
  machine->Run(&script, root, std::wstring());
}

int BootRun::AlphaOf(const std::wstring& name) {
  auto* actor = dynamic_cast<Actor*>(Find(name));
  return actor ? actor->GetAlpha() : -1;
}

bool BootRun::Visible(const std::wstring& name) {
  Item* item = Find(name);
  return item && item->IsVisible();
}

bool BootRun::Enabled(const std::wstring& name) {
  Item* item = Find(name);
  return item && item->IsEnabled();
}

int BootRun::CelOf(const std::wstring& name) {
  auto* actor = dynamic_cast<Actor*>(Find(name));
  return actor ? actor->GetCel() : -1;
}

bool BootRun::MenuIdle() {
  Velas3Script* script = Script();
  // All four must hold; an alpha of 255 means the main controls have fully faded in, not only been
  // attached.
  return script && script->GetState() == Velas3Script::kMainMenu && !script->IsMenuInputLocked() &&
         script->GetMenu()->IsMainControlsActive() && AlphaOf(L"mainmenu_controls") == 255;
}

void BootRun::ClickItem(const std::wstring& name) {
  if (zs::Item* item = Find(name)) ClickItem(*item);
}

void BootRun::ClickItem(const zs::Item& item) {
  const zs::Rect bounds = item.GetBoundsInRoot();
  // Example: bounds at x 100 with width 50 give a click at x 125.
  Click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

void BootRun::Click(int x, int y) {
  // The pointer moves first so the press and release land where the pointer stands.
  winlayer::InjectMouseMove(GameWindow(), x, y);
  winlayer::InjectMouseButton(GameWindow(), 1, true, x, y);
  winlayer::InjectMouseButton(GameWindow(), 1, false, x, y);
}

void BootRun::PressButton(int x, int y, bool down) { winlayer::InjectMouseButton(GameWindow(), 1, down, x, y); }

void BootRun::MovePointer(int x, int y) { winlayer::InjectMouseMove(GameWindow(), x, y); }

void BootRun::Type(const std::string& text) { winlayer::InjectText(GameWindow(), text.c_str()); }

void BootRun::PressKey(unsigned scanCode) {
  winlayer::InjectKey(GameWindow(), scanCode, false, true);
  winlayer::InjectKey(GameWindow(), scanCode, false, false);
}

std::function<bool()> BootRun::Drawn(std::function<bool()> ready) {
  // Each returned function keeps its own memory of the last result. For the conditions false,
  // true, true it returns false, false, true: only the second update in a row counts.
  return [ready = std::move(ready), before = false]() mutable {
    const bool now = ready();
    const bool drawn = now && before;
    before = now;
    return drawn;
  };
}

uint32_t BootRun::PixelAt(int x, int y) {
  d3d8test::Frame frame;
  if (!d3d8test::ReadPresentedFrame(frame)) return 0;
  return PixelOf(frame, x, y);
}

uint32_t BootRun::SaveFrame(const std::filesystem::path& file, int x, int y) {
  d3d8test::Frame frame;
  if (!d3d8test::ReadPresentedFrame(frame)) return 0;
  artpaint::WritePng(test::BinFolder() / file, frame.width, frame.height, [&frame](int px, int py) {
    const uint32_t c = frame.At(px, py);
    // The pixel is 0xAARRGGBB, so shifting by 16 and by 8 and casting to a byte picks red, green
    // and blue; alpha is always written as 255.
    return artpaint::Rgba{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 255};
  });
  // The mask drops the alpha byte, leaving 0xRRGGBB.
  return PixelOf(frame, x, y) & 0xffffff;
}

}  // namespace zs::apptest
