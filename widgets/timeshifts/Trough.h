// Arc-tangent S-curve: slow at both ends; not clamped.
#pragma once

#include "framework/modifiers/TimeShift.h"

namespace zs {

class Trough : public TimeShift {
 public:
  Trough() = default;

  TimeShift* Clone() const override;
  double Apply(double t) const override;
};

}  // namespace zs
