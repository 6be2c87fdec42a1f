/*
 * Loads the helper library at most once under a lock and keeps its two entry points in atomics, so
 * another thread can read them without the lock.
 */
#include "studio/HelperBridgeLibrary.h"

#include <atomic>
#include <mutex>

#include "platform/win32/WinErrorMode.h"
#include "platform/win32/WinModule.h"

namespace {

std::mutex gLoadLock;
HMODULE gLibrary = nullptr;
// Written by the boot loader, read by the main thread once the boot is over.
std::atomic<OpenBridgeFunction> gOpenBridge{nullptr};
std::atomic<CloseBridgeFunction> gCloseBridge{nullptr};

}  // namespace

void LoadHelperBridgeDll() {
  std::lock_guard<std::mutex> lock(gLoadLock);
  if (gLibrary != nullptr) return;
  // Suppresses the system's missing-file dialog during the load, then restores the previous mode.
  const UINT previous = SetErrorMode(SEM_NOOPENFILEERRORBOX);
  gLibrary = LoadLibraryW(L"VGG3HelperDLL.dll");
  SetErrorMode(previous);
  // A failed load leaves both entry points null and lets a later call try again.
  if (gLibrary == nullptr) return;
  gOpenBridge = reinterpret_cast<OpenBridgeFunction>(GetProcAddress(gLibrary, "OpenBridge"));
  gCloseBridge = reinterpret_cast<CloseBridgeFunction>(GetProcAddress(gLibrary, "CloseBridge"));
}

OpenBridgeFunction GetOpenBridge() { return gOpenBridge.load(); }

CloseBridgeFunction GetCloseBridge() { return gCloseBridge.load(); }
