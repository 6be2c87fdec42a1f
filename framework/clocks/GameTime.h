// A pausable millisecond clock; every ClockHandler owns one and items read their time through it.
#pragma once

#include <cstdint>

namespace zs {

class GameTime {
 public:
  // The fixed step is accepted and not used: every clock runs with the frame time (the game's
  // clocks all pass 0).
  explicit GameTime(int32_t fixedStep = 0);
  virtual ~GameTime() = default;

  virtual void Resume();
  virtual void Pause();
  virtual bool IsPaused() const;
  virtual int32_t GetTime() const;

 private:
  int32_t pausedTotal_ = 0;
  bool pausable_ = true;
  bool running_ = true;
  int32_t startTime_ = 0;
};

}  // namespace zs
