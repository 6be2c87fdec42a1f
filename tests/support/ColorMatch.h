// Comparing colours read back from a presented frame, where blending and filtering round a
// little.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace zs::test {

// Colour channels within the tolerance (alpha is not compared).
inline bool ColorsNear(uint32_t argb, uint32_t expected, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>(argb >> shift & 255);
    const int b = static_cast<int>(expected >> shift & 255);
    if (std::abs(a - b) > tolerance) return false;
  }
  return true;
}

}  // namespace zs::test
