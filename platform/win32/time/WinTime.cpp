/*
 * Emulates the performance counter on CLOCK_MONOTONIC with a fixed frequency of 1e9, so counter
 * differences are in nanoseconds.
 */
#include "platform/win32/time/WinTime.h"

#include <time.h>

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  frequency->QuadPart = 1000000000LL;
  return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return FALSE;
  count->QuadPart = static_cast<LONGLONG>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  return TRUE;
}
