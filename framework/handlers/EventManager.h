// Classifies events for dispatch: key events, mouse events and what a modal item blocks.
#pragma once

#include <cstdint>

#include "framework/Base.h"
#include "shell/geometry/Point.h"

namespace zs {

struct Event;

// The framework's own event kinds, posted through the root item.
enum FrameworkEventKind : int32_t {
  kEventButtonClick = 24,
  kEventButtonDoubleClick = 25,
  kEventSliderChanged = 26,
  kEventDoubleClick = 32,
  kEventClockPause = 33,
  kEventEditFocus = 35,
  kEventDragStarted = 36,
  kEventDragEnded = 37,
  kEventEditChanged = 38,
  kEventToggle = 39,
};

// The pointer position of a mouse event in root space, (0, 0) for other kinds.
zs::Point GetEventMousePoint(const Event& event);

class EventManager : public Base {
 public:
  EventManager() = default;

  bool IsKindOf(int32_t typeId) const override;

  virtual bool IsKeyEvent(const Event& event) const;
  virtual bool IsModalBlocked(const Event& event) const;
  virtual bool IsMouseEvent(const Event& event) const;

  // The classification a modal item applies; also used before an event manager exists.
  static bool ModalBlocks(const Event& event);
};

}  // namespace zs
