/*
 * Boots the real game and steps it, one call to Advance per frame, from waiting for the main menu
 * to starting the chosen runway level, then through a count of settle frames until Settled reports
 * true. Each waiting phase gives up after kStepFrameLimit frames by calling Quit, which records
 * the reason, marks the phase done and asks the application to stop. Run hands the game to the
 * application loop and, once that returns, turns any recorded reason into a skipped benchmark.
 * Enter resets the wait counter, so each limit counts only the frames spent in the current phase.
 */
#include "bench/RunwayBoot.h"

#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "levels/player/PlayerProfile.h"
#include "runway/RunwayMode.h"
#include "runway/RunwayServices.h"
#include "shell/ApplicationWin32.h"

// Runway services and the boot script's settings are installed here, before Run starts the
// application, so the first frames already go straight to the main menu.
RunwayBoot::RunwayBoot(int level, int settleFrames) : folders_(ZS_BIN_DIR), level_(level), settleFrames_(settleFrames) {
  InstallRunwayServices();
  // Straight to the main menu: no splash screens and no minimum time on the loader.
  Velas3Script::SetBootMinimumMs(0);
  Velas3Script::SetSplashList(L"splash/none.xml");
}

bool RunwayBoot::Advance() {
  Velas3Script* flow = GetGameScript();
  RunwayMode* runway = dynamic_cast<RunwayMode*>(GetRunwayMode());
  switch (phase_) {
    case kBooting:
      if (flow && flow->GetState() == Velas3Script::kMainMenu && GetCurrentProfile()) {
        GetCurrentProfile()->curStage = 0;
        GetCurrentProfile()->curLevel = level_;
        flow->ShowMenu(false);
        flow->StartRunway();
        Enter(kLoading);
      } else {
        Wait("the game did not reach its main menu");
      }
      break;
    case kLoading:
      if (runway && runway->GetState() == RunwayAccess::kPlaying) {
        onPlaying(*runway);
        Enter(kSettling);
      } else {
        Wait("the runway level did not start");
      }
      break;
    case kSettling:
      // This phase moves on by setting phase_ directly rather than through Enter, so waited_ keeps
      // counting: with settleFrames_ 120, the 120th call in this phase returns Settled true.
      if (++waited_ >= settleFrames_) phase_ = kSettled;
      break;
    case kSettled:
    case kDone:
      break;
  }
  return Settled();
}

void RunwayBoot::Enter(Phase phase) {
  phase_ = phase;
  waited_ = 0;
}

void RunwayBoot::Wait(const char* why) {
  // waited_ counts consecutive frames since the last Enter, so a phase quits only after more than
  // kStepFrameLimit frames without reaching its condition.
  if (++waited_ > kStepFrameLimit) Quit(why);
}

void RunwayBoot::Quit(const std::string& why) {
  failure_ = why;
  phase_ = kDone;
  // An empty reason ends the run cleanly, and Run then returns true; any other text becomes the
  // skip message.
  zs::GetApplication()->PostQuit();
}

bool RunwayBoot::Run(benchmark::State& state) {
  zs::GetApplication()->Run(&game_, 1);
  if (failure_.empty()) return true;
  state.SkipWithError(failure_.c_str());
  return false;
}
