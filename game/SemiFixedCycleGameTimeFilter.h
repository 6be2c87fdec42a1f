// The game's clock filter: every clock reading during one frame answers the time the frame
// began (plus the game's time offset), so all items of a frame animate from the same instant.
#pragma once

#include <atomic>
#include <cstdint>

#include "shell/system/GameTimeFilter.h"

class SemiFixedCycleGameTimeFilter : public zs::GameTimeFilter {
 public:
  // The next reading of the clock becomes the frame's start. Reads the clock once, through the
  // installed filter (this one, when installed), which records the unfiltered time it is handed.
  void StampFrameTime();
  // The stamped time: t - (now - frame start) + offset, where now is the time handed in.
  uint32_t Filter(uint32_t milliseconds) override;

  void SetTimeOffset(int32_t offset) { timeOffset_ = offset; }
  int32_t GetTimeOffset() const { return timeOffset_; }
  uint32_t GetFrameStart() const { return frameStart_; }

 private:
  // Loader threads read the clock while the main thread stamps it.
  std::atomic<uint32_t> frameStart_{0};
  std::atomic<bool> stampPending_{false};
  // Until the first stamp the clock runs unfiltered.
  std::atomic<bool> stamped_{false};
  std::atomic<int32_t> timeOffset_{0};
};
