// GetObjectW for bitmaps: the description a reader needs to walk a DIB section's pixels.
#include "platform/gdi/GdiObjects.h"

int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
  auto* bitmap = gdi::Lookup<gdi::BitmapObject>(object);
  if (bitmap == nullptr) return 0;
  constexpr int kSize = static_cast<int>(sizeof(BITMAP));
  if (buffer == nullptr) return kSize;
  if (size < kSize) return 0;
  BITMAP description{};
  description.bmType = 0;
  description.bmWidth = bitmap->width;
  description.bmHeight = bitmap->height;
  description.bmWidthBytes = bitmap->width * 4;
  description.bmPlanes = 1;
  description.bmBitsPixel = 32;
  description.bmBits = bitmap->bits.data();
  *static_cast<BITMAP*>(buffer) = description;
  return kSize;
}
