// The closet panel under the runway that slides in with the player's closet racks: it opens and
// closes through the runway screen's scripts, keeps the reminder to design closet styles and the
// panel's place for those scripts, and takes the clicks on the open panel.
#pragma once

#include <cstdint>

#include "runway/RunwayManagerHitTest.h"
#include "shell/geometry/Point.h"

class RunwayMode;

class ClosetRack : public RunwayManagerHitTest {
 public:
  // The panel's left edge with all four closet racks on the screen; each rack is this wide.
  static constexpr int kPanelLeft = 20;
  static constexpr int kRackWidth = 189;
  static constexpr int kPanelTop = 481;

  explicit ClosetRack(RunwayMode& runway) : runway_(runway) {}

  // Level start: closed.
  void Reset();
  // Opens a closed closet ("show_closet") and closes an open one ("hide_closet").
  void ToggleCloset();
  // The reminder shows while no closet rack has a style, and the open panel's place leaves the
  // closet racks in use on the screen. Called when the runway screen is built and after every
  // refill of the closet racks; an open panel moves to its new place.
  void UpdateReminder();
  // While open, takes every point on the panel (and does nothing with it); nothing while a
  // target power-up waits for its room.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  bool IsOpen() const { return open_; }
  // The open panel's x, as last given to the screen scripts; the closet racks' pick-ups place
  // their pictures by it.
  int GetPanelX() const { return panelX_; }

 private:
  RunwayMode& runway_;  // the owner
  bool open_ = false;
  int panelX_ = kPanelLeft + kRackWidth * 3;
};
