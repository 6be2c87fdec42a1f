#include "widgets/timeshifts/CosineEaseInOutTimeShift.h"

#include <cmath>

namespace zs {

// A copied modifier keeps a curve of the same kind and strength.
TimeShift* CosineEaseInOutTimeShift::Clone() const { return new CosineEaseInOutTimeShift(*this); }

double CosineEaseInOutTimeShift::Apply(double t) const {
  return (std::cos(3.1415 * t + 3.1415) + 1.0) * 0.5;
}

}  // namespace zs
