// The "base plus or minus deviation" draws of particle settings, from the process's 15-bit generator.
#pragma once

#include <cstdint>

namespace zs {

// base when dev is 0, else a whole number in [base - |dev|, base + |dev| - 1].
int32_t RandomAround(int32_t base, int32_t dev);
// The same in thousandths; a deviation below half a thousandth counts as none.
float RandomAroundF(float base, float dev);
// A number from data truncated to a whole one, held within the 32-bit range (not a number: 0).
int32_t TruncToInt(double value);

}  // namespace zs
