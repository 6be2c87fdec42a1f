// For a benchmark that runs the whole game up to a runway level: the real game over the build's
// game folder boots to its main menu, starts a level of the first stage, and once the runway plays
// its models are given some frames to walk in. From then on each frame belongs to the program,
// which measures what it came for and ends the run through Quit. A step that does not come within
// kStepFrameLimit frames ends the run with why.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench/BenchGame.h"
#include "bench/GameFolders.h"

class RunwayMode;

class RunwayBoot {
 public:
  static constexpr int kStepFrameLimit = 3000;

  RunwayBoot(int level, int settleFrames);
  RunwayBoot(const RunwayBoot&) = delete;
  RunwayBoot& operator=(const RunwayBoot&) = delete;

  // The game whose hooks the program sets; its afterDraw calls Advance first.
  BenchGame& Game() { return game_; }

  // Called once, on the first frame the runway plays.
  std::function<void(RunwayMode& runway)> onPlaying = [](RunwayMode&) {};

  // Takes the boot one frame further; true from the frame the models have walked in until Quit.
  bool Advance();
  // True while the frames belong to the program: the models have walked in and the run goes on.
  bool Settled() const { return phase_ == kSettled; }
  // Ends the run after this frame; a non-empty why makes it a failure.
  void Quit(const std::string& why);

  // Runs the game until Quit; on a failure marks the benchmark skipped with why and returns false.
  bool Run(benchmark::State& state);

 private:
  enum Phase { kBooting, kLoading, kSettling, kSettled, kDone };

  // Starts a step, with its own count of frames waited.
  void Enter(Phase phase);
  // Counts one more frame waited for the current step; past the limit ends the run with why.
  void Wait(const char* why);

  GameFolders folders_;
  BenchGame game_;
  int level_;
  int settleFrames_;
  Phase phase_ = kBooting;
  int waited_ = 0;
  std::string failure_;
};
