// The real game plays a runway level: from the main flow the small loading bar fills while the
// runway's loader preloads the level, the runway screen comes up with the city's pictures, the
// mode plays, and leaving for the main menu ends in the flow's main menu with no runway left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "framework/Actor.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "levels/PlayerProfile.h"
#include "runway/RunwayMode.h"
#include "runway/RunwayServices.h"
#include "shell/Log.h"

namespace {

using zs::apptest::BootStep;

// The base boot run, with the runway's services installed once the base setup has run, plus two
// lookups in the item tree.
class RunwayRun : public zs::apptest::BootRun {
 protected:
  void SetUp() override {
    BootRun::SetUp();
    InstallRunwayServices();
  }

  // Every line is read while the log is locked and the lock is released once the loop is done;
  // true when any line contains the text.
  static bool LogHas(const std::wstring& text) {
    bool found = false;
    for (const std::wstring& line : zs::LockLogLines()) found = found || line.find(text) != std::wstring::npos;
    zs::UnlockLogLines();
    return found;
  }
  // False for a missing item, an item that is not an Actor, or an actor without an anim.
  static bool HasPicture(const std::wstring& name) {
    auto* actor = dynamic_cast<zs::Actor*>(Find(name));
    return actor && actor->GetAnim();
  }
};

TEST_F(RunwayRun, TheFirstLevelLoadsBehindTheSmallBarPlaysAndLeavesForTheMainMenu) {
  QuickBoot();
  std::vector<int32_t> flowStates;
  std::vector<int32_t> runwayStates;
  bool smallBarSeen = false, cityShown = false, screenBuilt = false;
  std::wstring levelName;
  // Each step acts in the update its condition first holds and the next is checked a frame later,
  // so the ready-at-once third step leaves at least one update of play before the exit.
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [] {
         // Stage 0 and level 0 pick the first level, which the checks below expect to be named "1
         // 1".
         GetCurrentProfile()->curStage = 0;
         GetCurrentProfile()->curLevel = 0;
         Script()->ShowMenu(false);
         Script()->StartRunway();
       }},
      {"the runway plays", [] { return GetRunwayMode() && GetRunwayMode()->AsMode().GetState() == RunwayAccess::kPlaying; },
       [&] {
         // Read in the first update that finds the mode playing, so the screen and pictures must
         // already be built by then.
         levelName = GetRunwayMode()->GetLevelName();
         screenBuilt = Find(L"rwm_content") != nullptr && Find(L"runway_pause_button") != nullptr;
         cityShown = HasPicture(L"runway_bg") && HasPicture(L"runway_accessories_panel");
       }},
      {"a few frames of play", [] { return true; }, {}, 1},
      {"the player leaves for the main menu", [] { return true; }, [] { GetRunwayMode()->ExitToMainMenu(); }},
      {"the main menu is back and the runway is gone",
       [] { return Script()->GetState() == Velas3Script::kMainMenu && GetRunwayMode() == nullptr; }, {}},
  };
  const bool ran = RunSteps(steps, [&](int) {
    Velas3Script* script = Script();
    if (!script) return;
    // Only changes are kept, so a state held for many frames appears once and the vector is the
    // sequence of transitions.
    if (flowStates.empty() || flowStates.back() != script->GetState()) flowStates.push_back(script->GetState());
    // The small bar may exist for only a few frames, so it is looked for in every update and the
    // sighting is kept.
    smallBarSeen = smallBarSeen || Find(L"small_loadingBar") != nullptr;
    if (RunwayAccess* runway = GetRunwayMode()) {
      const int32_t state = runway->AsMode().GetState();
      if (runwayStates.empty() || runwayStates.back() != state) runwayStates.push_back(state);
    }
  });
  ASSERT_TRUE(ran) << failedStep_ << " flow " << ::testing::PrintToString(flowStates) << " runway "
                   << ::testing::PrintToString(runwayStates);
  EXPECT_EQ(levelName, L"1 1");
  EXPECT_TRUE(smallBarSeen);
  EXPECT_TRUE(screenBuilt);
  EXPECT_TRUE(cityShown);
  EXPECT_TRUE(LogHas(L">>> Loading took ")) << "the loader's time is logged";
  // Boot, setup and open phases, then 100 and play; the way out closes and shuts down.
  const std::vector<int32_t> played = {GameMode::kBoot, GameMode::kSetup, GameMode::kOpen, RunwayAccess::kStarted,
                                       RunwayAccess::kPlaying, GameMode::kClose, GameMode::kShutdown};
  EXPECT_EQ(runwayStates, played);
  // Iterators to first occurrences, so comparing two of them orders the states by when each first
  // appeared.
  auto at = [&](int32_t state) { return std::find(flowStates.begin(), flowStates.end(), state); };
  ASSERT_NE(at(Velas3Script::kRunwayLoaded), flowStates.end()) << ::testing::PrintToString(flowStates);
  EXPECT_LT(at(Velas3Script::kRunwayLoaded), at(Velas3Script::kInMode));
  EXPECT_EQ(flowStates.back(), Velas3Script::kMainMenu);
  // Empty after the run means the runway's shutdown released the kit images the loader had
  // preloaded.
  EXPECT_TRUE(RunwayMode::GetPreloadedKitImages().empty()) << "the shutdown released the garments' pictures";
}

}  // namespace
