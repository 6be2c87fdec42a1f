// The millisecond tick count of the system, and a hook through which tests drive it.
#pragma once

#include "platform/win32/WinTypes.h"

// Milliseconds of the monotonic clock, wrapping at 2^32 as a 32-bit tick counter does.
DWORD GetTickCount();

namespace zs::win32 {
using TickCountSource = DWORD (*)();
// Replaces the clock behind GetTickCount (null restores the system clock).
void SetTickCountSource(TickCountSource source);
}  // namespace zs::win32
