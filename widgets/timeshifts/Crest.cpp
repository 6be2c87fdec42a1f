#include "widgets/timeshifts/Crest.h"

#include <cmath>

namespace zs {

// A copied modifier keeps a curve of the same kind and strength.
TimeShift* Crest::Clone() const { return new Crest(*this); }

double Crest::Apply(double t) const {
  return std::tan((t - 0.5) * 2.5) / 6.0 + 0.5;
}

}  // namespace zs
