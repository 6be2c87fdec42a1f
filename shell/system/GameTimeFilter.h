// A reference-counted hook through which every clock reading passes; the game installs one
// so that all readings within a frame agree. This base passes the time through unchanged.
#pragma once

#include <cstdint>

#include "shell/system/RefCounter.h"

namespace zs {

class GameTimeFilter : public RefCounter {
 public:
  virtual uint32_t Filter(uint32_t milliseconds) { return milliseconds; }
};

}  // namespace zs
