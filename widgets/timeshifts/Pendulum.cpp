/*
 * Evaluates the decaying swing curve. At t = 0 the sine term is near -1, so the curve starts near
 * 0.
 */
#include "widgets/timeshifts/Pendulum.h"

#include <cmath>

namespace zs {

TimeShift* Pendulum::Clone() const { return new Pendulum(*this); }

double Pendulum::Apply(double t) const {
  if (t >= 1.0) return 1.0;
  return 1.0 + std::sin(6.283 * (t * swings_ - 0.25)) * (1.0 - t);
}

void Pendulum::SetSwings(double swings) { swings_ = swings; }

}  // namespace zs
