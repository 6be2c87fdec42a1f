// A scoring show frame as the player sees it: the real game over the build's demo data plays
// level "1 1", its two models are dressed and sent, and the show judges them one after the other
// with every item panel, the outfit panel and the level counter counting and the crowd's camera
// flashes coming and going. Each measured frame is one update and one draw of the whole game at
// 800 x 600 through our CPU device, on the game's one thread, from the first model's panels on;
// the frame limiter's wait between frames is not counted.
#include <benchmark/benchmark.h>

#include "bench/RunwayBoot.h"
#include "model/DressedModelActor.h"
#include "runway/RunwayMode.h"
#include "scoring/show/ScoringMode2.h"
#include "scoring/show/ScoringShowServices.h"

namespace {

constexpr int kFirstLevel = 0;     // "1 1"
constexpr int kSettleFrames = 60;  // the models walk in

// Each room's model in a top, a bottom and shoes of the demo for its gender.
void DressBothModels(RunwayMode& runway) {
  for (int room = 0; room < 2; ++room) {
    DressingRoom& dressing = runway.GetDressingRooms().GetRoom(room);
    DressedModelActor* model = dressing.GetModel();
    if (!model) continue;
    const bool male = dressing.GetGender() == istring(L"male");
    model->SetTop(male ? L"m_polo_red_item" : L"f_tee_green_item");
    model->SetBottom(male ? L"m_jeans_blue_item" : L"f_jeans_blue_item");
    model->SetShoes(male ? L"m_sneakers_white_item" : L"f_sneakers_white_item");
  }
}

void BM_ScoringShowFrame(benchmark::State& state) {
  RunwayBoot boot(kFirstLevel, kSettleFrames);
  InstallScoringShowServices();
  // No style cards to wait through: the models are dressed and sent straight away.
  boot.onPlaying = [](RunwayMode& runway) { runway.StyleCardQueue().clear(); };
  enum Phase { kSending, kShowing, kMeasuring } phase = kSending;
  int waited = 0;
  int secondModelFrames = 0;
  boot.Game().afterDraw = [&](double seconds) {
    if (!boot.Advance()) return;
    RunwayMode* runway = dynamic_cast<RunwayMode*>(GetRunwayMode());
    ScoringMode2* show = GetScoringMode2();
    switch (phase) {
      case kSending:
        DressBothModels(*runway);
        runway->GetDressingRooms().PrepareForScoring({0, 1});
        runway->SendModelsToScoring({0, 1});
        phase = kShowing;
        break;
      case kShowing:
        // Measured from the first model's panels on.
        if (show && show->GetCurrentModel() && show->GetState() >= ScoringMode2::kShowPanels) {
          if (state.KeepRunning()) {
            phase = kMeasuring;
          } else {
            boot.Quit("");
          }
        } else if (++waited > RunwayBoot::kStepFrameLimit) {
          boot.Quit("the scoring show did not start judging");
        }
        break;
      case kMeasuring:
        state.SetIterationTime(seconds);
        if (show && show->GetShowOrder().size() > 1 && show->GetCurrentModel() == show->GetShowOrder()[1]) {
          ++secondModelFrames;
        }
        if (!show) {
          boot.Quit("the show ended before the measured frames");
        } else if (!state.KeepRunning()) {
          boot.Quit("");
        }
        break;
    }
  };
  if (!boot.Run(state)) return;
  state.counters["second_model_frames"] = secondModelFrames;
  state.SetLabel("two models judged, panels counting, crowd flashing; ms per frame");
}
BENCHMARK(BM_ScoringShowFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(800);

}  // namespace

BENCHMARK_MAIN();
