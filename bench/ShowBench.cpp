// A scoring show frame as the player sees it: the real game over the build's demo data plays
// level "1 1", its two models are dressed and sent, and the show judges them one after the other
// with every item panel, the outfit panel and the level counter counting and the crowd's camera
// flashes coming and going. Each measured frame is one update and one draw of the whole game at
// 800 x 600 through our CPU device, on the game's one thread, from the first model's panels on;
// the frame limiter's wait between frames is not counted.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchGame.h"
#include "bench/GameFolders.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "levels/PlayerProfile.h"
#include "model/DressedModelActor.h"
#include "runway/RunwayMode.h"
#include "runway/RunwayServices.h"
#include "scoring/show/ScoringMode2.h"
#include "scoring/show/ScoringShowServices.h"
#include "shell/ApplicationWin32.h"

namespace {

constexpr int kStepFrameLimit = 3000;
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
  GameFolders folders(ZS_BIN_DIR);
  InstallRunwayServices();
  InstallScoringShowServices();
  Velas3Script::SetBootMinimumMs(0);
  Velas3Script::SetSplashList(L"splash/none.xml");
  BenchGame game;
  enum Phase { kBooting, kLoading, kSettling, kShowing, kMeasuring, kDone } phase = kBooting;
  int waited = 0;
  int secondModelFrames = 0;
  std::string failure;
  auto quit = [&](const std::string& why) {
    failure = why;
    phase = kDone;
    zs::GetApplication()->PostQuit();
  };
  game.afterDraw = [&](double seconds) {
    Velas3Script* flow = GetGameScript();
    RunwayMode* runway = RunwayMode::GetCurrent();
    ScoringMode2* show = GetScoringMode2();
    switch (phase) {
      case kBooting:
        if (flow && flow->GetState() == Velas3Script::kMainMenu && GetCurrentProfile()) {
          GetCurrentProfile()->curStage = 0;
          GetCurrentProfile()->curLevel = 0;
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
          runway->StyleCardQueue().clear();
          phase = kSettling;
          waited = 0;
        } else if (++waited > kStepFrameLimit) {
          quit("the runway level did not start");
        }
        break;
      case kSettling:
        if (++waited < kSettleFrames) break;
        DressBothModels(*runway);
        runway->GetDressingRooms().PrepareForScoring({0, 1});
        runway->SendModelsToScoring({0, 1});
        phase = kShowing;
        waited = 0;
        break;
      case kShowing:
        // Measured from the first model's panels on.
        if (show && show->GetCurrentModel() && show->GetState() >= ScoringMode2::kShowPanels) {
          phase = state.KeepRunning() ? kMeasuring : kDone;
          if (phase == kDone) quit("");
        } else if (++waited > kStepFrameLimit) {
          quit("the scoring show did not start judging");
        }
        break;
      case kMeasuring:
        state.SetIterationTime(seconds);
        if (show && show->GetShowOrder().size() > 1 && show->GetCurrentModel() == show->GetShowOrder()[1]) {
          ++secondModelFrames;
        }
        if (!show) {
          quit("the show ended before the measured frames");
        } else if (!state.KeepRunning()) {
          quit("");
        }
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
  state.counters["second_model_frames"] = secondModelFrames;
  state.SetLabel("two models judged, panels counting, crowd flashing; ms per frame");
}
BENCHMARK(BM_ScoringShowFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(800);

}  // namespace

BENCHMARK_MAIN();
