// The performance counter: CLOCK_MONOTONIC in nanoseconds.
#pragma once

#include "platform/win32/WinTypes.h"

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
