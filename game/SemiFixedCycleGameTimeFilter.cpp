#include "game/SemiFixedCycleGameTimeFilter.h"

#include "shell/system/Clock.h"

void SemiFixedCycleGameTimeFilter::StampFrameTime() {
  stampPending_ = true;
  const uint32_t now = zs::GetTimeMs();
  // Not installed: the reading did not pass through Filter, so it is the raw time itself.
  if (stampPending_.exchange(false)) {
    frameStart_ = now;
    stamped_ = true;
  }
}

// The time handed in is "now": reading the clock again from here would be a second, later
// reading (or, through the clock's own filter slot, this filter again).
uint32_t SemiFixedCycleGameTimeFilter::Filter(uint32_t milliseconds) {
  if (stampPending_.exchange(false)) {
    frameStart_ = milliseconds;
    stamped_ = true;
  }
  if (!stamped_) return milliseconds;
  const uint32_t sinceFrameStart = milliseconds - frameStart_.load();
  return milliseconds - sinceFrameStart + static_cast<uint32_t>(timeOffset_);
}
