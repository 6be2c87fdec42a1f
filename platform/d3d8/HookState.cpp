#include "platform/d3d8/HookState.h"

#include <algorithm>
#include <mutex>

namespace d3d8 {
namespace {

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}
HookSettings& Settings() {
  static HookSettings settings;
  return settings;
}
std::vector<CpuDevice*>& Devices() {
  static std::vector<CpuDevice*> devices;
  return devices;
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
