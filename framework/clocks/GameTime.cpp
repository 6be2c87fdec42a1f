#include "framework/clocks/GameTime.h"

#include "shell/system/Clock.h"

namespace zs {

namespace {

// GetTimeMs has already passed the reading through the game-time filter; filtering the answer
// again would subtract the time since the frame began a second time, so later reads in a frame
// would run backwards. Pausing, resuming and reading all use this one filtered reading.
int32_t ReadClock() { return static_cast<int32_t>(GetTimeMs()); }

// The millisecond clock wraps at 2^32; sums and differences are taken modulo 2^32 so that they
// stay right across the wrap.
int32_t WrapAdd(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t WrapSub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

}  // namespace

GameTime::GameTime(int32_t fixedStep) { (void)fixedStep; }

void GameTime::Resume() {
  if (running_) return;
  startTime_ = ReadClock();
  running_ = true;
}

void GameTime::Pause() {
  if (!running_ || !pausable_) return;
  pausedTotal_ = WrapAdd(pausedTotal_, WrapSub(ReadClock(), startTime_));
  running_ = false;
}

bool GameTime::IsPaused() const { return !running_; }

int32_t GameTime::GetTime() const {
  if (!running_) return pausedTotal_;
  return WrapSub(WrapAdd(ReadClock(), pausedTotal_), startTime_);
}

}  // namespace zs
