// Symmetric cosine ease-in-out from 0 to 1 (with the constant 3.1415, so 0.5 maps near 0.49993).
#pragma once

#include "framework/modifiers/TimeShift.h"

namespace zs {

class CosineEaseInOutTimeShift : public TimeShift {
 public:
  CosineEaseInOutTimeShift() = default;

  TimeShift* Clone() const override;
  double Apply(double t) const override;
};

}  // namespace zs
