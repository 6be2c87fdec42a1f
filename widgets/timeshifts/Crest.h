// Tangent easing: fast at both ends, flat in the middle; not clamped.
#pragma once

#include "framework/modifiers/TimeShift.h"

namespace zs {

class Crest : public TimeShift {
 public:
  Crest() = default;

  TimeShift* Clone() const override;
  double Apply(double t) const override;
};

}  // namespace zs
