// The application's queue of input events, oldest first, with the posting operations that turn
// window input into events and remember the pointer's last position and buttons.
#pragma once

#include <cstddef>
#include <list>

#include "shell/Event.h"

namespace zs {

class EventQueue {
 public:
  // block: type, then p0 to p5; the event's source is this queue.
  void Post(const EventParam block[7]);
  void PostActivation(bool active);
  void PostKeyDown(int keyCode, int scanCode, int character);
  void PostKeyUp(int keyCode, int scanCode, int character);
  void PostCharacter(int keyCode, int scanCode, int character);
  // The first motion after the pointer entered is preceded by a mouse-focus gain.
  void PostMotion(int x, int y);
  void PostButtonDown(int button, int x, int y);
  void PostButtonUp(int button, int x, int y);
  void PostWheel(int direction);
  void PostQuit();
  void PostPower();
  void PostMouseLeave();
  void PostMouseHover();
  void PostMotionAtButtonUp(const Event& buttonUp);
  void PostMotionAtLastPosition();
  bool IsButtonDown(int button) const;
  bool IsMouseInside() const { return mouseInside_; }
  void GetLastPosition(int& x, int& y) const;

  size_t Count() const { return events_.size(); }
  bool IsEmpty() const { return events_.empty(); }
  // The oldest event; the queue must not be empty.
  const Event& Oldest() const { return events_.front(); }
  void RemoveOldest() { events_.pop_front(); }

 private:
  void PostBlock(EventParam type, EventParam p0, EventParam p1, EventParam p2, EventParam p3, EventParam p4,
                 EventParam p5);

  int lastX_ = 0;
  int lastY_ = 0;
  int buttons_ = 0;
  bool mouseInside_ = false;
  std::list<Event> events_;
};

// The last pointer position of the application's queue, in logical coordinates.
void GetLastMousePosition(int& x, int& y);

}  // namespace zs
