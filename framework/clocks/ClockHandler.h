// Gives its owner's subtree its own pausable game time; pauses nest and can be broadcast.
#pragma once

#include "framework/clocks/GameTime.h"
#include "framework/handlers/EvtHandler.h"

namespace zs {

class ClockHandler : public EvtHandler {
 public:
  ClockHandler();

  bool IsKindOf(int32_t typeId) const override;
  int32_t GetTicks() const override;
  bool HandleEvent(Event& event) override;
  void PauseOthers(bool pause) override;
  void Pause(bool pause) override;

  virtual int32_t GetPauseCount() const;
  virtual void SetPaused(bool pause);

  const GameTime& GetTime() const { return time_; }

 private:
  GameTime time_;
  int32_t pauseCount_ = 0;
};

}  // namespace zs
