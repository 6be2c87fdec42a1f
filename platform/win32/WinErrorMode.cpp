/*
 * Holds the process-wide error mode in one atomic, starting at zero.
 */
#include "platform/win32/WinErrorMode.h"

#include <atomic>

namespace {
std::atomic<UINT> gErrorMode{0};
}

UINT SetErrorMode(UINT mode) { return gErrorMode.exchange(mode); }

UINT GetErrorMode() { return gErrorMode.load(); }
