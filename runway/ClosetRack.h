// The closet panel under the runway that slides up with the player's closet racks.
#pragma once

#include <cstdint>

#include "runway/RunwayManagerEvent.h"
#include "shell/Point.h"

class ClosetRack : public RunwayManagerEvent {
 public:
  // Level start: closed.
  void Reset();
  // Opens a closed closet and closes an open one.
  void ToggleCloset();
  // Once the runway screen is built.
  void UpdateReminder();
  bool HandleEvent(int32_t kind, zs::Point point) override;
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};
