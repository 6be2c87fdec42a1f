#include "widgets/timeshifts/Accelerate.h"

#include <cmath>

namespace zs {

// A copied modifier keeps a curve of the same kind and strength.
TimeShift* Accelerate::Clone() const { return new Accelerate(*this); }

double Accelerate::Apply(double t) const {
  if (t >= 1.0) return 1.0;
  switch (strength_) {
    case 0:
      return 1.0 - std::sin(1.57075 * t + 1.57075);
    case 2:
      return t * t * t;
    case 3:
      return t * t * t * t;
    default:
      return t * t;
  }
}

}  // namespace zs
