/*
 * Scales a 15-bit draw into an inclusive range, and packs three draws into 32 bits.
 */
#include "shell/system/Random.h"

#include <algorithm>
#include <cstdint>

#include "platform/win32/CrtRandom.h"

namespace zs {

int RandomInRange(int a, int b) {
  const int low = std::min(a, b);
  const int high = std::max(a, b);
  const double span = static_cast<double>(high) - low + 1.0;  // the full int range fits a double
  // Example: a=1, b=6, draw 16384 gives an offset of -3.0, and 1 - (-3) = 4; draws stay below
  // 32768, so the result never exceeds high.
  const double offset = static_cast<double>(crt_rand()) * span * (-1.0 / 32768.0);
  return static_cast<int>(static_cast<double>(low) - static_cast<int64_t>(offset));
}

int Random32() {
  const uint32_t a = static_cast<uint32_t>(crt_rand() % 32767);
  const uint32_t b = static_cast<uint32_t>(crt_rand() % 32767);
  const uint32_t c = static_cast<uint32_t>(crt_rand() % 4);
  return static_cast<int>((((a << 15) | b) << 2) | c);
}

}  // namespace zs
