/*
 * Counts OLE starts and ends in two atomics; nothing else happens, and the counts never go back to
 * zero.
 */
#include "platform/win32/WinOle.h"

#include <atomic>

namespace {
std::atomic<int> gInitialized{0};
std::atomic<int> gUninitialized{0};
}  // namespace

HRESULT OleInitialize(LPVOID reserved) {
  if (reserved != nullptr) return E_INVALIDARG;
  ++gInitialized;
  return S_OK;
}

void OleUninitialize() { ++gUninitialized; }

namespace zs::win32 {
int GetOleInitializeCount() { return gInitialized.load(); }
int GetOleUninitializeCount() { return gUninitialized.load(); }
}  // namespace zs::win32
