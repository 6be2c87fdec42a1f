// Random numbers from the process's 15-bit generator (seeded once at start-up).
#pragma once

namespace zs {

// Uniform in [a, b] inclusive, bounds in either order.
int RandomInRange(int a, int b);
// 32 bits from three draws; may be negative.
int Random32();

}  // namespace zs
