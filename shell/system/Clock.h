// The millisecond clock: time since program start from the performance counter, passed
// through the installed game-time filter; wraps after about 49.7 days.
#pragma once

#include <cstdint>

#include "shell/system/GameTimeFilter.h"

namespace zs {

uint32_t GetTimeMs();
// Replaces the installed filter (null removes it); the clock holds a reference. Install it on
// the main thread before other threads read the clock.
void InstallTimeFilter(GameTimeFilter* filter);
GameTimeFilter* GetInstalledTimeFilter();
// Negative values sleep 0 ms.
void SleepMs(int milliseconds);

}  // namespace zs
