// Swings around 1 with a linearly decaying amplitude, starting at 0; exactly 1 from t = 1 on.
#pragma once

#include "framework/modifiers/TimeShift.h"

namespace zs {

class Pendulum : public TimeShift {
 public:
  Pendulum() = default;

  TimeShift* Clone() const override;
  double Apply(double t) const override;
  virtual void SetSwings(double swings);

 private:
  double swings_ = 1.5;
};

}  // namespace zs
