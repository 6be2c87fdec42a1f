// Easing that ends slowly: sine, quadratic, cubic or quartic by strength; exactly 1 from t = 1 on.
#pragma once

#include "framework/modifiers/TimeShift.h"

namespace zs {

class Decelerate : public TimeShift {
 public:
  Decelerate() = default;

  TimeShift* Clone() const override;
  double Apply(double t) const override;
};

}  // namespace zs
