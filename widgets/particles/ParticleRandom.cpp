#include "widgets/particles/ParticleRandom.h"

#include <cmath>
#include <cstdlib>

#include "platform/win32/CrtRandom.h"

namespace zs {

int32_t RandomAround(int32_t base, int32_t dev) {
  if (dev == 0) return base;
  // A negative deviation spreads like its magnitude; 64 bits keep twice a large one finite.
  const int64_t magnitude = std::llabs(static_cast<int64_t>(dev));
  const int64_t value = static_cast<int64_t>(base) + crt_rand() % (2 * magnitude) - magnitude;
  return TruncToInt(static_cast<double>(value));
}

float RandomAroundF(float base, float dev) {
  const double b = static_cast<double>(base) * 1000.0;
  const double d = std::fabs(static_cast<double>(dev) * 1000.0);
  const double range = std::trunc(2.0 * d);
  // No whole thousandth to spread over (or no number at all): the base alone.
  if (!(range >= 1.0) || !(range < 9.0e18)) return base;
  return static_cast<float>((b + static_cast<double>(crt_rand() % static_cast<int64_t>(range)) - d) / 1000.0);
}

int32_t TruncToInt(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int32_t>(value);
}

}  // namespace zs
