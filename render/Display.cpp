/*
 * Packs float colours into 32-bit ARGB and checks an image size against the device's texture
 * limits.
 */
#include "render/Display.h"

namespace zs {
namespace {

uint32_t PackComponent(float value) {
  if (value >= 1.0f) return 255;
  if (value <= 0.0f) return 0;
  // 0.5 gives 127.5 + 0.5, which truncates to 128.
  return static_cast<uint32_t>(value * 255.0f + 0.5f);
}

// 1 does not count, so a one-pixel side fails on power-of-two devices.
bool IsPowerOfTwo(int value) { return value >= 2 && (value & (value - 1)) == 0; }

}  // namespace

uint32_t ColorF::ToARGB() const {
  return PackComponent(a) << 24 | PackComponent(r) << 16 | PackComponent(g) << 8 |
         PackComponent(b);
}

bool IsTextureSizeSupported(const Display& display, int width, int height) {
  const DisplayCaps caps = display.GetCaps();
  if (width > caps.maxTextureWidth || height > caps.maxTextureHeight) return false;
  return !caps.powerOfTwo || (IsPowerOfTwo(width) && IsPowerOfTwo(height));
}

}  // namespace zs
