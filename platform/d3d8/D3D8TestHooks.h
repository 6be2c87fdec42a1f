// Test hooks of the CPU device: substitute screen modes, refuse modes, lose a device, and read
// back what was drawn and presented. Production code never calls these.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/d3d8/D3D8.h"

namespace d3d8test {

// A copy of a frame or surface as 32-bit ARGB pixels (0xAARRGGBB), row after row.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct CursorState {
  bool shown = false;
  bool hasImage = false;
  UINT hotSpotX = 0;
  UINT hotSpotY = 0;
  Frame image;
};

// Replaces the adapter's mode list (enumerated in the order given) and its current desktop
// mode, until ClearFakeDisplayModes or ResetHooks.
void SetFakeDisplayModes(const std::vector<D3DDISPLAYMODE>& modes, const D3DDISPLAYMODE& desktop);
void ClearFakeDisplayModes();

// Makes Direct3DCreate8 return null.
void SetDirect3DUnavailable(bool unavailable);
// Makes CreateDevice and Reset fail for full-screen parameters (windowed still works).
void SetFullScreenRefused(bool refused);
// Makes CreateDevice fail whatever the parameters.
void SetDeviceRefused(bool refused);
// Reported maximum texture size, at most 16384 (0, 0 restores the default 4096 x 4096).
void SetMaxTextureSize(UINT width, UINT height);
// Restores every hook above to its default.
void ResetHooks();

// The hooks below take a device; null means the most recently created live device.

// The device becomes lost: TestCooperativeLevel and Present report D3DERR_DEVICELOST and
// Reset fails until RegainDevice.
void LoseDevice(IDirect3DDevice8* device = nullptr);
// A lost device becomes ready for Reset: TestCooperativeLevel reports D3DERR_DEVICENOTRESET.
void RegainDevice(IDirect3DDevice8* device = nullptr);

// The last frame Present showed (false before the first Present).
bool ReadPresentedFrame(Frame& frame, IDirect3DDevice8* device = nullptr);
// The back buffer as it is now.
bool ReadBackBuffer(Frame& frame, IDirect3DDevice8* device = nullptr);
// Any surface's pixels (texture levels, render targets), widened to ARGB.
bool ReadSurface(IDirect3DSurface8* surface, Frame& frame);
// Number of successful Present calls.
int PresentCount(IDirect3DDevice8* device = nullptr);
// The hardware cursor: image set by SetCursorProperties, hot spot and ShowCursor flag.
bool ReadCursor(CursorState& cursor, IDirect3DDevice8* device = nullptr);

}  // namespace d3d8test
