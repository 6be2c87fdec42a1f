/*
 * Keeps one process-wide state and steps it with a compare-and-swap loop, so concurrent callers
 * each advance it once.
 */
#include "platform/win32/CrtRandom.h"

#include <atomic>
#include <cstdint>

namespace {
std::atomic<uint32_t> state{1};  // the runtime's state before any srand
}

int crt_rand() {
  uint32_t current = state.load(std::memory_order_relaxed);
  uint32_t next;
  do {
    next = current * 214013u + 2531011u;
  } while (!state.compare_exchange_weak(current, next, std::memory_order_relaxed));
  // From seed 1 the state becomes 2745024, so the first result is 41.
  return static_cast<int>((next >> 16) & 0x7FFFu);
}

void crt_srand(unsigned int seed) { state.store(seed, std::memory_order_relaxed); }
