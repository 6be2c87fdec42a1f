// A clean run of the real game, quit the ways a player quits (the main menu's quit, Alt+F4 on the
// map, in a level's scene and on the runway), logs no exception and no cue to a missing target.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "game/Velas3Script.h"
#include "game/modes/CutsceneMode.h"
#include "game/modes/LevelIntroMode.h"
#include "game/modes/LevelSelectionMode.h"
#include "platform/window/InputInjection.h"
#include "shell/ApplicationWin32.h"
#include "shell/system/Log.h"
#include "tests/app/runway/LevelRoadFixture.h"

namespace {

using zs::apptest::BootStep;
using zs::apptest::LevelRoad;

constexpr UINT kAlt = 0x38, kF4 = 0x3E;

// The kept log lines after the run's marker (all of them once it has scrolled out) that tell of
// an exception or of a cue nobody could take.
void CollectFaults(const std::wstring& marker, std::set<std::wstring>& faults) {
  const std::list<std::wstring>& lines = zs::LockLogLines();
  auto from = lines.begin();
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (it->find(marker) != std::wstring::npos) from = std::next(it);
  }
  for (auto it = from; it != lines.end(); ++it) {
    if (it->find(L"exception") != std::wstring::npos || it->find(L"Cue target not found") != std::wstring::npos)
      faults.insert(*it);
  }
  zs::UnlockLogLines();
}

void AltF4() {
  HWND window = zs::GetApplication()->GetDisplay()->GetWindow();
  winlayer::InjectKey(window, kAlt, false, true);
  winlayer::InjectKey(window, kF4, false, true);
  winlayer::InjectKey(window, kF4, false, false);
  winlayer::InjectKey(window, kAlt, false, false);
}

using CleanQuit = LevelRoad;

TEST_F(CleanQuit, QuittingFromTheMenuTheMapTheSceneOrTheRunwayLogsNoFault) {
  const BootStep toTheMap = {"the main menu comes up", [] { return MenuIdle(); },
                             [] { ClickItem(L"mainmenu_play_button"); }};
  const BootStep mapPlay = {"the map takes clicks", [] { return Interactive(LevelSelectionMode::kName); },
                            [] { PostClick(LevelSelectionMode::kPlay); }};
  const BootStep quoteCard = {"the quote card takes clicks", [] { return Interactive(CutsceneMode::kName); },
                              [] { PostClick(CutsceneMode::kCloseQuoteCard); }};
  const struct {
    const char* what;
    std::function<std::vector<BootStep>()> route;
  } cases[] = {
      {"the main menu's quit",
       [] {
         return std::vector<BootStep>{
             {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_exit_button"); }},
             {"the question is shown",
              [] { return AlphaOf(L"quit_panel") == 255 && !Script()->IsMenuInputLocked(); },
              [] { ClickItem(L"quit_yes_button"); }}};
       }},
      {"Alt+F4 on the map",
       [toTheMap] {
         return std::vector<BootStep>{
             toTheMap, {"the map takes clicks", [] { return Interactive(LevelSelectionMode::kName); }, AltF4}};
       }},
      {"Alt+F4 in the level's scene",
       [=] {
         return std::vector<BootStep>{
             toTheMap, mapPlay, quoteCard,
             {"the scene takes clicks", [] { return Interactive(LevelIntroMode::kName); }, AltF4}};
       }},
      {"Alt+F4 on the runway",
       [] {
         return std::vector<BootStep>{
             {"the main menu comes up", [] { return MenuIdle(); }, [] { StartRunwayAt(0, 0, true); }},
             {"the runway plays", [] { return RunwayPlays(); }, AltF4, 1500}};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakePlayer("Lea");
    std::set<std::wstring> faults;
    const std::wstring marker = L"clean quit run: " + std::wstring(c.what, c.what + std::string(c.what).size());
    zs::LogLine(marker + L"\n");
    std::vector<BootStep> steps = c.route();
    // The run ends inside the steps: this one never becomes ready and must not time out.
    steps.push_back({"the game has ended", [] { return false; }, {}, 60});
    RunSteps(steps, [&](int) { CollectFaults(marker, faults); });
    CollectFaults(marker, faults);
    EXPECT_TRUE(failedStep_.empty()) << "the quit did not end the game";
    failedStep_.clear();
    for (const std::wstring& line : faults) ADD_FAILURE() << std::string(line.begin(), line.end());
  }
}

}  // namespace
