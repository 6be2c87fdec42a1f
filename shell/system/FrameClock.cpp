/*
 * Milliseconds since static initialisation, read from the steady clock, unless a test installs a
 * replacement function, which then answers every call.
 */
#include "shell/system/FrameClock.h"

#include <atomic>
#include <chrono>

namespace zs {

namespace {

const auto g_start = std::chrono::steady_clock::now();
std::atomic<unsigned (*)()> g_source{nullptr};

}  // namespace

unsigned FrameClockMs() {
  if (auto source = g_source.load()) {
    return source();
  }
  auto elapsed = std::chrono::steady_clock::now() - g_start;
  // The count is truncated to unsigned, so it wraps.
  return static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SetFrameClockSource(unsigned (*source)()) { g_source.store(source); }

}  // namespace zs
