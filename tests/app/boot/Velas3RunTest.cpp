// The game object driven by the application's real Run over the demo data, its keys typed
// through the window layer: the title, one clock time per frame, the developer sequence, the
// full-screen key, the tree dump, activation, Alt+F4, and a shutdown that leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "framework/modifiers/ModifierFactory.h"
#include "framework/resources/ResourceManager.h"
#include "shell/system/Clock.h"
#include "tests/app/GameRunFixture.h"
#include "tests/app/ObservedGame.h"
#include "tests/app/demo/MinimalGame.h"
#include "framework/ItemFactory.h"
#include "framework/RootItem.h"
#include "game/GameSoundDirector.h"
#include "game/SemiFixedCycleGameTimeFilter.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "platform/window/InputInjection.h"
#include "platform/window/WinUser.h"
#include "shell/ApplicationWin32.h"
#include "platform/d3d8/D3D8TestHooks.h"

namespace {

namespace fs = std::filesystem;

// Set-1 scan codes of the keys the test types.
constexpr UINT kCtrl = 0x1D, kAlt = 0x38, kF4 = 0x3E, kF5 = 0x3F, kF11 = 0x57;
constexpr UINT kZ = 0x2C, kU = 0x16, kO = 0x18, kX = 0x2D;

using ObservedGame = zs::apptest::ObservedGame<Velas3>;

HWND GameWindow() { return zs::GetApplication()->GetDisplay()->GetWindow(); }

void Press(UINT scanCode) {
  winlayer::InjectKey(GameWindow(), scanCode, false, true);
  winlayer::InjectKey(GameWindow(), scanCode, false, false);
}

// Keys typed while the left Ctrl key is held.
void WithCtrl(std::initializer_list<UINT> keys) {
  winlayer::InjectKey(GameWindow(), kCtrl, false, true);
  for (UINT key : keys) Press(key);
  winlayer::InjectKey(GameWindow(), kCtrl, false, false);
}

std::set<fs::path> DumpFiles(const fs::path& folder) {
  std::set<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("dump_tree", 0) == 0) found.insert(entry.path());
  }
  return found;
}

using Velas3Run = zs::apptest::GameRun;

TEST_F(Velas3Run, TitleClockKeysActivationAndShutdown) {
  std::vector<std::wstring> sounds;
  std::vector<float> updates;
  GameSoundDirector director;
  // The developer sequence's sounds; the main menu's music may start meanwhile.
  director.play = [&](const std::wstring& id, float, const std::wstring&) {
    if (id.rfind(L"MUSIC_", 0) != 0) sounds.push_back(id);
  };
  director.update = [&](float seconds) { updates.push_back(seconds); };
  InstallGameSoundDirector(director);
  const fs::path options = UserFile("options.cfg");
  const std::string optionsBefore = ReadText(options);
  const std::set<fs::path> dumpsBefore = DumpFiles(bin_);

  // The developer sequence as typed, and the developer mode and sounds after it.
  struct Row {
    std::function<void()> type;
    bool developerMode;
    size_t soundCount;
  };
  const std::vector<Row> rows = {
      {[] { WithCtrl({kZ, kU, kO}); }, true, 1},
      {[] { WithCtrl({kZ, kU, kO}); }, false, 2},
      {[] { WithCtrl({kZ, kX, kU, kO}); }, false, 2},      // a wrong key starts over
      {[] { WithCtrl({kZ, kU, kZ, kU, kO}); }, false, 2},  // so does the first key again
      {[] {
         WithCtrl({kZ});
         Press(kX);  // without Ctrl: neither on nor off the sequence
         WithCtrl({kU, kO});
       },
       true, 3},
      {[] { Press(kZ), Press(kU), Press(kO); }, true, 3},
  };

  std::wstring title;
  bool clockHeld = false, offsetApplied = false, scriptReached = false;
  std::vector<bool> modes;
  std::vector<size_t> soundCounts;
  bool fullAfterOne = false, fullAfterTwo = true;
  std::wstring optionAfterOne, optionAfterTwo;
  bool pausedWhenInactive = false, runningWhenActive = false;
  int32_t ticksAtPause = 0, ticksLater = -1;
  // The boot loader sets the developer mode from the definitions near its end: typing starts
  // only once it has finished, or a slow machine would see the typed mode overwritten.
  const int rowFrames = 3, bootFrameLimit = 6000;
  const int afterRows = static_cast<int>(rows.size()) * rowFrames;
  int base = -1;

  ObservedGame game;
  game.onFrame = [&](ObservedGame& g, int frame) {
    auto* filter = dynamic_cast<SemiFixedCycleGameTimeFilter*>(zs::GetInstalledTimeFilter());
    if (frame == 2) {
      wchar_t text[128] = {};
      GetWindowTextW(GameWindow(), text, 128);
      title = text;
      scriptReached = GetGameScript() == g.GetScript() && g.GetScript() != nullptr;
      const uint32_t first = zs::GetTimeMs();
      zs::SleepMs(20);
      clockHeld = filter && first == zs::GetTimeMs() && first == filter->GetFrameStart();
      g.SetTimeOffset(7000);
    } else if (frame == 3) {
      offsetApplied = filter && zs::GetTimeMs() == filter->GetFrameStart() + 7000;
      g.SetTimeOffset(0);
    }
    if (base < 0) {
      if (frame >= 4 && g.GetScript() && g.GetScript()->GetLoadingPercent() >= 100) base = frame;
      if (frame > bootFrameLimit) zs::GetApplication()->PostQuit();
      if (base < 0) return;
    }
    frame -= base;
    for (size_t i = 0; i < rows.size(); ++i) {
      const int at = static_cast<int>(i) * rowFrames;
      if (frame == at) rows[i].type();
      if (frame == at + rowFrames - 1) {
        modes.push_back(g.IsDeveloperMode());
        soundCounts.push_back(sounds.size());
      }
    }
    if (frame == afterRows) {
      Press(kF11);  // the developer mode is on
      Press(kF5);
    } else if (frame == afterRows + 2) {
      fullAfterOne = zs::GetApplication()->IsFullScreen();
      optionAfterOne = g.GetSettings()->Options().GetValue(GameSettings::kFullScreen);
      Press(kF5);
    } else if (frame == afterRows + 4) {
      fullAfterTwo = zs::GetApplication()->IsFullScreen();
      optionAfterTwo = g.GetSettings()->Options().GetValue(GameSettings::kFullScreen);
      winlayer::InjectFocus(GameWindow(), false);
    } else if (frame == afterRows + 6) {
      pausedWhenInactive = g.GetScript()->IsPaused();
      ticksAtPause = g.GetRoot()->GetTicks();
      zs::SleepMs(30);
    } else if (frame == afterRows + 7) {
      ticksLater = g.GetRoot()->GetTicks();
      winlayer::InjectFocus(GameWindow(), true);
    } else if (frame == afterRows + 9) {
      runningWhenActive = !g.GetScript()->IsPaused();
      winlayer::InjectKey(GameWindow(), kAlt, false, true);
      Press(kF4);
      // Let go, as a hand does: the window layer's key state outlives this game.
      winlayer::InjectKey(GameWindow(), kAlt, false, false);
    } else if (frame > afterRows + 40) {
      zs::GetApplication()->PostQuit();
    }
  };
  zs::GetApplication()->Run(&game, 1);
  InstallGameSoundDirector({});

  EXPECT_EQ(title, L"Vela's Glamour Gala 3");
  EXPECT_TRUE(scriptReached);
  EXPECT_TRUE(clockHeld) << "clock readings within a frame differ";
  EXPECT_TRUE(offsetApplied);
  ASSERT_FALSE(updates.empty());
  EXPECT_EQ(updates.front(), 0.0f);
  EXPECT_GT(updates.back(), 0.0f);

  std::vector<bool> expectedModes;
  std::vector<size_t> expectedSounds;
  for (const Row& row : rows) {
    expectedModes.push_back(row.developerMode);
    expectedSounds.push_back(row.soundCount);
  }
  EXPECT_EQ(modes, expectedModes);
  EXPECT_EQ(soundCounts, expectedSounds);
  EXPECT_EQ(sounds, (std::vector<std::wstring>{L"sfx_level_end_lose", L"sfx_level_end_win", L"sfx_level_end_lose"}));

  const std::set<fs::path> dumpsAfter = DumpFiles(bin_);
  EXPECT_EQ(dumpsAfter.size(), dumpsBefore.size() + 1) << "F11 wrote no tree dump";
  for (const fs::path& dump : dumpsAfter) {
    if (!dumpsBefore.count(dump)) fs::remove(dump);
  }

  EXPECT_TRUE(fullAfterOne);
  EXPECT_EQ(optionAfterOne, L"true");
  EXPECT_FALSE(fullAfterTwo);
  EXPECT_EQ(optionAfterTwo, L"false");
  EXPECT_EQ(ReadText(options), optionsBefore) << "the options file was written";

  EXPECT_TRUE(pausedWhenInactive);
  EXPECT_EQ(ticksLater, ticksAtPause) << "the tree's clock ran while the window was inactive";
  EXPECT_TRUE(runningWhenActive);

  ASSERT_GE(base, 0) << "the boot never finished";
  EXPECT_LE(game.frame, base + afterRows + 20) << "Alt+F4 did not end the run";
  EXPECT_TRUE(game.released);
  EXPECT_EQ(game.GetScript(), nullptr);
  EXPECT_EQ(zs::GetRootItem(), nullptr);
  EXPECT_EQ(zs::GetResourceManager(), nullptr);
  EXPECT_EQ(zs::GetItemFactory(), nullptr);
  EXPECT_EQ(zs::GetModifierFactory(), nullptr);
  EXPECT_EQ(zs::GetInstalledTimeFilter(), nullptr);
}

// In developer mode, holding the right button draws the frame exploded (half size, sheared), and
// letting go gives the ordinary frame back.
TEST_F(Velas3Run, TheRightButtonExplodesTheFrameOnlyInDeveloperMode) {
  using DemoGame = zs::apptest::ObservedGame<MinimalGame>;
  // Reads the presented frame as it is now.
  auto presented = [] {
    d3d8test::Frame frame;
    d3d8test::ReadPresentedFrame(frame);
    return frame.pixels;
  };
  std::vector<uint32_t> plain, heldNotDeveloper, exploded, released;
  DemoGame game;
  game.SkipSplash();
  game.onFrame = [&](DemoGame& g, int frame) {
    const HWND window = GameWindow();
    if (frame == 4) {
      plain = presented();
      winlayer::InjectMouseMove(window, 600, 400);
      winlayer::InjectMouseButton(window, 3, true, 600, 400);
    } else if (frame == 7) {
      heldNotDeveloper = presented();
      EXPECT_FALSE(DeveloperMode());
      g.GetScript()->SetDeveloperMode(true);
      EXPECT_TRUE(DeveloperMode()) << "the scoring rules ask the main flow";
    } else if (frame == 10) {
      exploded = presented();
      winlayer::InjectMouseButton(window, 3, false, 600, 400);
      g.GetScript()->SetDeveloperMode(false);
      EXPECT_FALSE(DeveloperMode());
    } else if (frame == 13) {
      released = presented();
      zs::GetApplication()->PostQuit();
    }
  };
  zs::GetApplication()->Run(&game, 1);

  ASSERT_FALSE(plain.empty());
  // The demo's animations change a few pixels between frames; the exploded view changes most.
  auto changed = [&plain](const std::vector<uint32_t>& other) {
    size_t count = 0;
    for (size_t i = 0; i < plain.size() && i < other.size(); ++i) count += plain[i] != other[i] ? 1 : 0;
    return count * 100 / plain.size();
  };
  EXPECT_LT(changed(heldNotDeveloper), 20u);
  EXPECT_GT(changed(exploded), 40u);
  EXPECT_LT(changed(released), 20u);
}

}  // namespace
