// A runway frame as the player sees it: the real game over the build's demo data plays level
// "1 3" (three dressing rooms with their models, the racks full, the Los Angeles busts) while a
// garment picked from the main rack is carried across the screen. Each measured frame is one
// update and one draw of the whole game at 800 x 600 through our CPU device, on the game's one
// thread; the frame limiter's wait between frames is not counted.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/RunwayBoot.h"
#include "runway/RunwayMode.h"
#include "shell/Event.h"

namespace {

constexpr int kLevelWithThreeRooms = 2;  // "1 3"
constexpr int kSettleFrames = 120;       // the models walk in

void BM_RunwayFrame(benchmark::State& state) {
  RunwayBoot boot(kLevelWithThreeRooms, kSettleFrames);
  enum Phase { kPickingUp, kMeasuring } phase = kPickingUp;
  int frames = 0;
  boot.Game().beforeUpdate = [&] {
    RunwayMode* runway = dynamic_cast<RunwayMode*>(GetRunwayMode());
    if (phase == kMeasuring && boot.Settled() && runway) {
      // The carried garment sweeps the screen on a slow loop, over rooms and racks alike.
      ++frames;
      const double t = frames * 0.03;
      const zs::Point point(400 + static_cast<int>(360 * std::sin(t)), 300 + static_cast<int>(250 * std::sin(2 * t)));
      runway->DispatchManagerEvent(zs::kEventMouseMotion, point);
    }
  };
  boot.Game().afterDraw = [&](double seconds) {
    if (!boot.Advance()) return;
    RunwayMode* runway = dynamic_cast<RunwayMode*>(GetRunwayMode());
    switch (phase) {
      case kPickingUp:
        runway->DispatchManagerEvent(zs::kEventButtonDown, zs::Point(2 * 59 + 30, 560));
        if (!runway->GetMouseDrugger().IsDragging()) {
          boot.Quit("no garment was picked up");
        } else if (state.KeepRunning()) {
          phase = kMeasuring;
        } else {
          boot.Quit("");
        }
        break;
      case kMeasuring:
        state.SetIterationTime(seconds);
        if (!runway || !state.KeepRunning()) boot.Quit(runway ? "" : "the runway ended");
        break;
    }
  };
  if (!boot.Run(state)) return;
  state.SetLabel("three rooms, full racks, a garment carried; ms per frame");
}
BENCHMARK(BM_RunwayFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
