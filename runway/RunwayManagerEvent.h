// The base of the runway objects that take mouse input: the mode offers each event to them in a
// fixed order, and the first that takes it ends the dispatch. Never deleted through this base.
#pragma once

#include <cstdint>

#include "shell/geometry/Point.h"

class RunwayManagerEvent {
 public:
  // kind 5 is mouse motion, 6 a button down; true when the object took the event.
  virtual bool HandleEvent(int32_t kind, zs::Point point) = 0;

 protected:
  RunwayManagerEvent() = default;
  RunwayManagerEvent(const RunwayManagerEvent&) = default;
  RunwayManagerEvent& operator=(const RunwayManagerEvent&) = default;
  ~RunwayManagerEvent() = default;
};
