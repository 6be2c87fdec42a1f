/*
 * Draws below a range from the runtime's 15-bit generator, joining draws when one is too narrow.
 */
#include "data/RandomShuffle.h"

#include <cstdint>

#include "platform/win32/CrtRandom.h"

int CrtRandomBelow(int range) {
  if (range <= 1) return 0;
  uint64_t drawn = static_cast<uint64_t>(crt_rand());
  uint64_t covered = CRT_RAND_MAX;
  // A range of 40000 takes two draws, covering 30 bits.
  while (covered < static_cast<uint64_t>(range)) {
    drawn = drawn << 15 | static_cast<uint64_t>(crt_rand());
    covered = covered << 15 | CRT_RAND_MAX;
  }
  return static_cast<int>(drawn % static_cast<uint64_t>(range));
}
