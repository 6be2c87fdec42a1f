/*
 * Implements the test hooks of the CPU device. The setters edit the shared hook settings through
 * UpdateHooks, and the readers query a device, taking the newest live device when passed null.
 * Each setter changes only its own fields, so the hooks add up until ResetHooks puts back the
 * defaults.
 */
#include "platform/d3d8/D3D8TestHooks.h"

#include <algorithm>

#include "platform/d3d8/CpuDevice.h"
#include "platform/d3d8/CpuSurface.h"
#include "platform/d3d8/HookState.h"

namespace d3d8test {
namespace {

// A non-null device must be a CpuDevice for this cast; null falls back to NewestDevice, and every
// caller checks the result for null.
d3d8::CpuDevice* DeviceOf(IDirect3DDevice8* device) {
  return device ? static_cast<d3d8::CpuDevice*>(device) : d3d8::NewestDevice();
}

}  // namespace

void SetFakeDisplayModes(const std::vector<D3DDISPLAYMODE>& modes, const D3DDISPLAYMODE& desktop) {
  d3d8::UpdateHooks([&](d3d8::HookSettings& s) {
    s.fakeModes = true;
    s.modes = modes;
    s.desktop = desktop;
  });
}

void ClearFakeDisplayModes() {
  // desktop is left as it was, but with fakeModes false DesktopMode no longer reads it.
  d3d8::UpdateHooks([](d3d8::HookSettings& s) {
    s.fakeModes = false;
    s.modes.clear();
  });
}

void SetDirect3DUnavailable(bool unavailable) {
  d3d8::UpdateHooks([&](d3d8::HookSettings& s) { s.direct3DUnavailable = unavailable; });
}

void SetFullScreenRefused(bool refused) {
  d3d8::UpdateHooks([&](d3d8::HookSettings& s) { s.fullScreenRefused = refused; });
}

void SetDeviceRefused(bool refused) {
  d3d8::UpdateHooks([&](d3d8::HookSettings& s) { s.deviceRefused = refused; });
}

void SetMaxTextureSize(UINT width, UINT height) {
  d3d8::UpdateHooks([&](d3d8::HookSettings& s) {
    // The rasterizer's 16.16 texel coordinates hold textures up to 16384 texels.
    s.maxTextureWidth = width ? std::min(width, 16384u) : 4096;
    s.maxTextureHeight = height ? std::min(height, 16384u) : 4096;
  });
}

void ResetHooks() {
  // Assigning a fresh HookSettings puts back every field at once.
  d3d8::UpdateHooks([](d3d8::HookSettings& s) { s = d3d8::HookSettings{}; });
}

void LoseDevice(IDirect3DDevice8* device) {
  if (auto* d = DeviceOf(device)) d->SimulateLost();
}

void RegainDevice(IDirect3DDevice8* device) {
  if (auto* d = DeviceOf(device)) d->SimulateRegained();
}

bool ReadPresentedFrame(Frame& frame, IDirect3DDevice8* device) {
  auto* d = DeviceOf(device);
  return d && d->ReadPresented(frame);
}

bool ReadBackBuffer(Frame& frame, IDirect3DDevice8* device) {
  auto* d = DeviceOf(device);
  return d && d->ReadBackBuffer(frame);
}

bool ReadSurface(IDirect3DSurface8* surface, Frame& frame) {
  // The surface must be a CpuSurface; null and depth surfaces return false.
  auto* s = static_cast<d3d8::CpuSurface*>(surface);
  if (!s || s->IsDepth()) return false;
  // Calling Plane through a non-const surface pointer clears its cached alpha spans, so the next
  // AlphaSpans call scans again.
  const d3d8::PixelPlane& plane = s->Plane();
  frame.width = plane.width;
  frame.height = plane.height;
  frame.pixels.clear();
  // Rows are copied one at a time, leaving out any pitch padding, so frame.pixels holds exactly
  // width x height values.
  for (int y = 0; y < plane.height; ++y) frame.pixels.insert(frame.pixels.end(), plane.Row(y), plane.Row(y) + plane.width);
  return true;
}

int PresentCount(IDirect3DDevice8* device) {
  auto* d = DeviceOf(device);
  return d ? d->PresentCount() : 0;
}

bool ReadCursor(CursorState& cursor, IDirect3DDevice8* device) {
  auto* d = DeviceOf(device);
  return d && d->ReadCursor(cursor);
}

}  // namespace d3d8test
