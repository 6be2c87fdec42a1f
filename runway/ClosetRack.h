// The closet panel under the runway that slides up with the player's closet racks: it keeps the
// reminder to design closet styles and the panel's place for the screen scripts, and takes the
// clicks on the open panel.
#pragma once

#include <cstdint>

#include "runway/RunwayManagerHitTest.h"
#include "shell/Point.h"

class ClosetRack : public RunwayManagerHitTest {
 public:
  // Level start: closed.
  void Reset();
  // Opens a closed closet and closes an open one.
  void ToggleCloset();
  // Once the runway screen is built: the reminder shows while no closet rack has a style.
  void UpdateReminder();
  // While open, takes every point on the panel (and does nothing with it).
  bool HandleEvent(int32_t kind, zs::Point point) override;
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};
