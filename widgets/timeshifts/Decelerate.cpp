#include "widgets/timeshifts/Decelerate.h"

#include <cmath>

namespace zs {

// A copied modifier keeps a curve of the same kind and strength.
TimeShift* Decelerate::Clone() const { return new Decelerate(*this); }

double Decelerate::Apply(double t) const {
  if (t >= 1.0) return 1.0;
  const double u = 1.0 - t;
  switch (strength_) {
    case 0:
      return std::sin(1.57075 * t);
    case 2:
      return 1.0 - u * u * u;
    case 3:
      return 1.0 - u * u * u * u;
    default:
      return 1.0 - u * u;
  }
}

}  // namespace zs
