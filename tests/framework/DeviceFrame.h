// Drawing on the CPU device in tests: the device opened fresh, solid textures to draw with, and a
// frame of the item tree rendered and read back from what the device presented.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/RootItem.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "render/Display.h"
#include "render/DisplayDX.h"
#include "render/pixels/PixelFormat.h"

namespace zs::test {

// Opens the display on a fresh CPU device of 800 x 600, windowed.
inline bool InitTestDevice(DisplayDX& display) {
  d3d8test::ResetHooks();
  return display.Init(800, 600, false, false, false);
}

// Fills a 32-bit surface of the given size with one colour.
inline void FillSurface(Surface& surface, int width, int height, uint32_t argb) {
  int pitch = 0;
  void* bits = nullptr;
  surface.Lock(kLockWrite, nullptr, pitch, bits);
  for (int y = 0; bits && y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bits) + static_cast<ptrdiff_t>(y) * pitch);
    for (int x = 0; x < width; ++x) row[x] = argb;
  }
  surface.Unlock();
}

// A texture of the display filled with one colour; null when the display makes none.
inline SurfacePtr SolidTexture(Display& display, int width, int height, uint32_t argb) {
  SurfacePtr surface = display.CreateTexture(width, height, A8R8G8B8);
  if (surface) FillSurface(*surface, width, height, argb);
  return surface;
}

// Draws the root into a frame cleared to the colour and reads the presented frame back; false
// when the frame could not begin or be read.
inline bool RenderFrame(RootItem& root, DisplayDX& display, d3d8test::Frame& frame, uint32_t clearArgb = 0) {
  if (!display.BeginFrame(nullptr)) return false;
  display.Clear(static_cast<int>(clearArgb >> 16 & 255), static_cast<int>(clearArgb >> 8 & 255),
                static_cast<int>(clearArgb & 255), 255);
  root.Render(&display);
  display.FinishFrame();
  return d3d8test::ReadPresentedFrame(frame, display.GetDevice());
}

}  // namespace zs::test
