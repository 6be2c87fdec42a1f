/*
 * Builds pixel views over locked surfaces and sub-rectangles, and copies rows between views of one
 * format. LockPixelView leaves the surface locked, so the caller must call Unlock on it once done
 * with the view. MakeSubPixelView only moves the start pointer and shrinks the size, so the
 * sub-view shares the parent's memory and pitch.
 */
#include "render/pixels/PixelView.h"

#include <cstring>

#include "render/pixels/PixelFormat.h"
#include "render/surfaces/Surface.h"
#include "shell/geometry/Rect.h"

namespace zs {

PixelView LockPixelView(Surface& surface, const Rect* rect, bool read, bool write) {
  const int height = surface.GetHeight();
  const int width = surface.GetWidth();
  // Without a rectangle the whole surface is locked, so the view's size then equals the surface's.
  const Rect area = rect ? *rect : Rect(0, 0, width, height);
  const unsigned flags = (read ? kLockRead : 0u) | (write ? kLockWrite : 0u);
  int pitch = 0;
  void* bits = nullptr;
  // The lock's result is ignored; a failure shows only as bits staying null.
  surface.Lock(flags, &area, pitch, bits);
  const int format = surface.GetFormat();
  // Bytes per pixel come from the format table, so an unknown format counts as 4.
  return PixelView(area.width, area.height, BytesPerPixel(format), pitch, format, bits);
}

PixelView MakeSubPixelView(const PixelView& view, int x, int y, int width, int height) {
  PixelView sub = view;
  sub.width = width;
  sub.height = height;
  // The offset is widened to intptr_t before multiplying so large or negative pitches do not
  // overflow int arithmetic.
  sub.bits = view.bits + static_cast<intptr_t>(y) * view.pitch +
             static_cast<intptr_t>(x) * view.bytesPerPixel;
  return sub;
}

void CopyPixelsSameFormat(const PixelView& source, const PixelView& destination) {
  // Only the source's size is used; the destination's width and height are not checked.
  if (!source.bits || source.format != destination.format) return;
  if (source.width <= 0 || source.height <= 0) return;
  const size_t rowSize = static_cast<size_t>(source.width) * source.bytesPerPixel;
  // When both pitches equal the packed row size the rows form one block and a single move copies
  // them all; memmove allows overlapping views.
  if (source.pitch == destination.pitch && static_cast<int64_t>(source.pitch) == static_cast<int64_t>(rowSize)) {
    std::memmove(destination.bits, source.bits, rowSize * source.height);
    return;
  }
  const uint8_t* from = source.bits;
  uint8_t* to = destination.bits;
  // Otherwise each row moves on its own, stepping by each view's pitch, which may be negative.
  for (int row = 0; row < source.height; ++row) {
    std::memmove(to, from, rowSize);
    from += source.pitch;
    to += destination.pitch;
  }
}

}  // namespace zs
