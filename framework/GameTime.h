// A pausable millisecond clock; every ClockHandler owns one and items read their time through it.
#pragma once

#include <cstdint>

namespace zs {

class GameTime {
 public:
  // The fixed-step mode of the design is off in this system: every clock passes 0.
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
