#include "widgets/timeshifts/OverShoot.h"

#include <cmath>

namespace zs {

// A copied modifier keeps a curve of the same kind and strength.
TimeShift* OverShoot::Clone() const { return new OverShoot(*this); }

double OverShoot::Apply(double t) const {
  const double u = 1.0 - 1.4 * t;
  return (1.0 - u * u) * 1.2;
}

}  // namespace zs
