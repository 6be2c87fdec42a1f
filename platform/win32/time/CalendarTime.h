// Calendar time of the C library (time, localtime, mktime), and a hook through which tests set
// the current time.
#pragma once

#include <ctime>

namespace zs::win32 {

// Seconds since the epoch: the system's, or the installed source's.
std::time_t CurrentCalendarTime();
// The local calendar time of the value; false when the C library cannot convert it.
bool ToLocalCalendarTime(std::time_t value, std::tm& local);
// The local calendar time back to a time value, out-of-range parts normalised; -1 on failure.
std::time_t FromLocalCalendarTime(std::tm& local);

using CalendarTimeSource = std::time_t (*)();
// Replaces the clock behind CurrentCalendarTime (null restores the system clock).
void SetCalendarTimeSource(CalendarTimeSource source);

}  // namespace zs::win32
