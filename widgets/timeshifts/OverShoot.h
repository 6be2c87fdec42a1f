// Rises past the end (1.2 at t = 1/1.4) and settles at 1.008 for t = 1; not clamped.
#pragma once

#include "framework/modifiers/TimeShift.h"

namespace zs {

class OverShoot : public TimeShift {
 public:
  OverShoot() = default;

  TimeShift* Clone() const override;
  double Apply(double t) const override;
};

}  // namespace zs
