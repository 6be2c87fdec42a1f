// A runway frame as the player sees it: the real game over the build's demo data plays level
// "1 3" (three dressing rooms with their models, the racks full, the Los Angeles busts) while a
// garment picked from the main rack is carried across the screen. Each measured frame is one
// update and one draw of the whole game at 800 x 600 through our CPU device, on the game's one
// thread; the frame limiter's wait between frames is not counted.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/BenchGame.h"
#include "bench/GameFolders.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "levels/PlayerProfile.h"
#include "runway/RunwayMode.h"
#include "runway/RunwayServices.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"

namespace {

constexpr int kLevelWithThreeRooms = 2;  // "1 3"
constexpr int kSettleFrames = 120;       // the models walk in
constexpr int kStepFrameLimit = 3000;

void BM_RunwayFrame(benchmark::State& state) {
  GameFolders folders(ZS_BIN_DIR);
  InstallRunwayServices();
  Velas3Script::SetBootMinimumMs(0);
  Velas3Script::SetSplashList(L"splash/none.xml");
  BenchGame game;
  enum Phase { kBooting, kLoading, kSettling, kMeasuring, kDone } phase = kBooting;
  int frames = 0;
  int waited = 0;
  std::string failure;
  auto quit = [&](const std::string& why) {
    failure = why;
    phase = kDone;
    zs::GetApplication()->PostQuit();
  };
  game.beforeUpdate = [&] {
    RunwayMode* runway = RunwayMode::GetCurrent();
    if (phase == kMeasuring && runway) {
      // The carried garment sweeps the screen on a slow loop, over rooms and racks alike.
      ++frames;
      const double t = frames * 0.03;
      const zs::Point point(400 + static_cast<int>(360 * std::sin(t)), 300 + static_cast<int>(250 * std::sin(2 * t)));
      runway->DispatchManagerEvent(zs::kEventMouseMotion, point);
    }
  };
  game.afterDraw = [&](double seconds) {
    Velas3Script* flow = GetGameScript();
    RunwayMode* runway = RunwayMode::GetCurrent();
    switch (phase) {
      case kBooting:
        if (flow && flow->GetState() == Velas3Script::kMainMenu && GetCurrentProfile()) {
          GetCurrentProfile()->curStage = 0;
          GetCurrentProfile()->curLevel = kLevelWithThreeRooms;
          flow->ShowMenu(false);
          flow->StartRunway();
          phase = kLoading;
          waited = 0;
        } else if (++waited > kStepFrameLimit) {
          quit("the game did not reach its main menu");
        }
        break;
      case kLoading:
        if (runway && runway->GetState() == RunwayAccess::kPlaying) {
          phase = kSettling;
          waited = 0;
        } else if (++waited > kStepFrameLimit) {
          quit("the runway level did not start");
        }
        break;
      case kSettling:
        if (++waited < kSettleFrames) break;
        runway->DispatchManagerEvent(zs::kEventButtonDown, zs::Point(2 * 59 + 30, 560));
        if (!runway->GetMouseDrugger().IsDragging()) {
          quit("no garment was picked up");
        } else if (state.KeepRunning()) {
          phase = kMeasuring;
        } else {
          quit("");
        }
        break;
      case kMeasuring:
        state.SetIterationTime(seconds);
        if (!runway || !state.KeepRunning()) quit(runway ? "" : "the runway ended");
        break;
      case kDone:
        break;
    }
  };
  zs::GetApplication()->Run(&game, 1);
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  state.SetLabel("three rooms, full racks, a garment carried; ms per frame");
}
BENCHMARK(BM_RunwayFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
