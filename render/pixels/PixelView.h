// A description of a block of pixels owned elsewhere, and the same-format copy between views.
#pragma once

#include <cstdint>

namespace zs {

class Surface;
struct Rect;

struct PixelView {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bytesPerPixel = 0;  // step between pixels of a row; operations use it, not the format
  int32_t pitch = 0;          // step between rows, negative for bottom-up storage
  uint8_t* bits = nullptr;    // first pixel of the first row; null when nothing is locked
  int32_t format = 0;

  PixelView() = default;
  // The field order of decoders and players describing memory handed to us.
  PixelView(int32_t w, int32_t h, int32_t bpp, int32_t rowPitch, int32_t fmt, void* pixels)
      : width(w), height(h), bytesPerPixel(bpp), pitch(rowPitch),
        bits(static_cast<uint8_t*>(pixels)), format(fmt) {}
};

// Locks the surface (the whole of it when rect is null) and describes the locked pixels. The
// surface stays locked; a failed lock shows as null bits. The caller unlocks the surface.
PixelView LockPixelView(Surface& surface, const Rect* rect, bool read, bool write);

// The sub-rectangle of a view; nothing is clipped, the caller stays inside.
PixelView MakeSubPixelView(const PixelView& view, int x, int y, int width, int height);

// Copies the source rows into the destination when both have the same format; the destination
// must hold at least the source's rows.
void CopyPixelsSameFormat(const PixelView& source, const PixelView& destination);

}  // namespace zs
