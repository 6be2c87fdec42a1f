// The settings the test hooks change, read by the Direct3D object and its devices.
#pragma once

#include <functional>
#include <vector>

#include "platform/d3d8/D3D8Types.h"

namespace d3d8 {

class CpuDevice;

struct HookSettings {
  bool fakeModes = false;
  std::vector<D3DDISPLAYMODE> modes;
  D3DDISPLAYMODE desktop{};
  bool direct3DUnavailable = false;
  bool fullScreenRefused = false;
  bool deviceRefused = false;
  UINT maxTextureWidth = 4096;
  UINT maxTextureHeight = 4096;
};

// A copy of the current settings.
HookSettings CurrentHooks();
void UpdateHooks(const std::function<void(HookSettings&)>& change);

// The live devices, newest last, so hooks can find "the" device.
void RegisterDevice(CpuDevice* device);
void UnregisterDevice(CpuDevice* device);
CpuDevice* NewestDevice();

}  // namespace d3d8
