#include "shell/system/Clock.h"

#include <atomic>

#include "platform/win32/threads/WinThread.h"
#include "platform/win32/time/WinTime.h"

namespace zs {

namespace {

struct ClockStart {
  int64_t counterFrequency = 0;
  int64_t counterStart = 0;
  double tickSeconds = 0.0;

  ClockStart() {
    LARGE_INTEGER value;
    if (!QueryPerformanceFrequency(&value) || value.QuadPart == 0) return;  // no counter: the clock stays at 0
    counterFrequency = value.QuadPart;
    QueryPerformanceCounter(&value);
    counterStart = value.QuadPart;
    tickSeconds = static_cast<float>(1.0 / static_cast<double>(counterFrequency));
  }
};

const ClockStart& GetClockStart() {
  static const ClockStart start;
  return start;
}

// The clock starts with the program, before the entry runs.
[[maybe_unused]] const ClockStart& startedEarly = GetClockStart();

// Holds the filter's reference and lets it go at exit.
struct FilterSlot {
  std::atomic<GameTimeFilter*> filter{nullptr};
  ~FilterSlot() {
    if (GameTimeFilter* old = filter.exchange(nullptr)) old->Release();
  }
};
FilterSlot installed;

// A filter that itself reads the clock (to know "now") gets the unfiltered time, not itself.
thread_local bool insideFilter = false;

uint32_t RawTimeMs() {
  const ClockStart& start = GetClockStart();
  if (start.counterFrequency == 0) return 0;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const double ms = static_cast<double>(now.QuadPart - start.counterStart) * start.tickSeconds * 1000.0;
  return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(ms)));
}

}  // namespace

uint32_t GetTimeMs() {
  const uint32_t raw = RawTimeMs();
  GameTimeFilter* filter = installed.filter.load();
  if (filter == nullptr || insideFilter) return raw;
  insideFilter = true;
  const uint32_t filtered = filter->Filter(raw);
  insideFilter = false;
  return filtered;
}

void InstallTimeFilter(GameTimeFilter* filter) {
  if (filter != nullptr) filter->Retain();
  if (GameTimeFilter* old = installed.filter.exchange(filter)) old->Release();
}

GameTimeFilter* GetInstalledTimeFilter() { return installed.filter.load(); }

void SleepMs(int milliseconds) { Sleep(milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0); }

}  // namespace zs
