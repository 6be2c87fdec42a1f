#include "platform/d3d8/HookState.h"

#include <algorithm>
#include <mutex>

namespace d3d8 {
namespace {

// Never destroyed: a device held by a process-wide object (the application's display) is
// released during exit, after function-local statics made later than it are gone.
std::mutex& Mutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
HookSettings& Settings() {
  static auto* settings = new HookSettings;
  return *settings;
}
std::vector<CpuDevice*>& Devices() {
  static auto* devices = new std::vector<CpuDevice*>;
  return *devices;
}

}  // namespace

HookSettings CurrentHooks() {
  std::lock_guard<std::mutex> lock(Mutex());
  return Settings();
}

void UpdateHooks(const std::function<void(HookSettings&)>& change) {
  std::lock_guard<std::mutex> lock(Mutex());
  change(Settings());
}

void RegisterDevice(CpuDevice* device) {
  std::lock_guard<std::mutex> lock(Mutex());
  Devices().push_back(device);
}

void UnregisterDevice(CpuDevice* device) {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& list = Devices();
  list.erase(std::remove(list.begin(), list.end(), device), list.end());
}

CpuDevice* NewestDevice() {
  std::lock_guard<std::mutex> lock(Mutex());
  return Devices().empty() ? nullptr : Devices().back();
}

}  // namespace d3d8
