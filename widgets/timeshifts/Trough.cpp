#include "widgets/timeshifts/Trough.h"

#include <cmath>

namespace zs {

// A copied modifier keeps a curve of the same kind and strength.
TimeShift* Trough::Clone() const { return new Trough(*this); }

double Trough::Apply(double t) const {
  return std::atan((t - 0.5) * 6.0) / 2.5 + 0.5;
}

}  // namespace zs
