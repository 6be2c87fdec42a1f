/*
 * Reports milliseconds of CLOCK_MONOTONIC as a 32-bit tick count, unless a test has installed a
 * source through the atomic pointer, which then answers instead.
 */
#include "platform/win32/time/WinTickCount.h"

#include <time.h>

#include <atomic>

namespace {
std::atomic<zs::win32::TickCountSource> g_source{nullptr};
}  // namespace

DWORD GetTickCount() {
  if (auto source = g_source.load()) return source();
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // The sum is done in 64 bits before truncating to DWORD; for example tv_sec 5 and tv_nsec
  // 250000000 give 5250.
  const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<DWORD>(ms);
}

namespace zs::win32 {
void SetTickCountSource(TickCountSource source) { g_source.store(source); }
}  // namespace zs::win32
