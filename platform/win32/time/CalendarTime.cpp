/*
 * Wraps the C library's calendar-time calls and lets an atomic function pointer, when set, take
 * the place of time() as the source of the current time, so tests can fix the clock.
 */
#include "platform/win32/time/CalendarTime.h"

#include <atomic>

namespace zs::win32 {

namespace {
std::atomic<CalendarTimeSource> source{nullptr};
}

std::time_t CurrentCalendarTime() {
  // The pointer is loaded once, so a replacement stored between the test and the call cannot leave
  // a null pointer to be called.
  const CalendarTimeSource installed = source.load();
  return installed ? installed() : std::time(nullptr);
}

bool ToLocalCalendarTime(std::time_t value, std::tm& local) { return localtime_r(&value, &local) != nullptr; }

std::time_t FromLocalCalendarTime(std::tm& local) { return std::mktime(&local); }

void SetCalendarTimeSource(CalendarTimeSource replacement) { source.store(replacement); }

}  // namespace zs::win32
