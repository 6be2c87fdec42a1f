/*
 * Keeps a surface's pixels in an owned byte vector. Init checks the size, then sets the buffer,
 * width, height, pitch and bits pointer together. GetPixelView and Lock hand those fields out, and
 * Draw does nothing. A refused or failed Init leaves every size at zero and bits null, so a later
 * Lock reports failure.
 */
#include "render/surfaces/MemorySurface.h"

#include <new>
#include <string>

#include "render/pixels/PixelFormat.h"
#include "shell/geometry/Rect.h"
#include "shell/system/Log.h"

namespace zs {

MemorySurface::MemorySurface(int width, int height) { Init(width, height, 4, A8R8G8B8); }

bool MemorySurface::Init(int width, int height, int bytesPerPixel, int format) {
  // The product is taken in 64 bits before the check. For example, 32768 x 32768 x 4 is 4294967296
  // bytes: it passes both side limits but exceeds kMaxBytes (1073741824), so it is refused.
  const int64_t bytes = int64_t{width} * height * bytesPerPixel;
  const bool sane = width >= 0 && height >= 0 && bytesPerPixel > 0 && bytesPerPixel <= 16 &&
                    width <= kMaxSide && height <= kMaxSide && bytes <= kMaxBytes;
  // Swapping with an empty vector frees the old storage. Emptying the state before the check means
  // a refused size never keeps the previous pixels.
  std::vector<uint8_t>().swap(buffer_);
  width_ = height_ = pitch_ = 0;
  bits_ = nullptr;
  bytesPerPixel_ = bytesPerPixel;
  format_ = format;
  if (!sane) {
    LogLine(L"MemorySurface: refused size " + std::to_wstring(width) + L" x " +
            std::to_wstring(height) + L" x " + std::to_wstring(bytesPerPixel) + L"\n");
    return false;
  }
  try {
    buffer_.resize(static_cast<size_t>(bytes));
  } catch (const std::bad_alloc&) {
    LogLine(L"MemorySurface: out of memory for " + std::to_wstring(bytes) + L" bytes\n");
    return false;
  }
  width_ = width;
  height_ = height;
  pitch_ = width * bytesPerPixel;
  // A zero width or height leaves the buffer empty and bits null, so Lock refuses such a surface.
  bits_ = buffer_.empty() ? nullptr : buffer_.data();
  return true;
}

PixelView MemorySurface::GetPixelView() {
  return PixelView(width_, height_, bytesPerPixel_, pitch_, format_, bits_);
}

bool MemorySurface::Lock(unsigned, const Rect* rect, int& pitch, void*& bits) {
  pitch = pitch_;
  bits = bits_;
  if (!bits_) return false;
  if (rect) {
    // A rectangle reaching outside the pixels would hand out an address outside the buffer.
    Rect clipped = *rect;
    clipped.ClipTo(Rect(0, 0, width_, height_));
    if (!(clipped == *rect) || rect->width < 0 || rect->height < 0) {
      bits = nullptr;
      return false;
    }
    // The byte offset of the rectangle's corner is widened before multiplying. For example, x 2
    // and y 3 at pitch 400 with 4 bytes per pixel gives 3*400 + 2*4 = 1208.
    bits = bits_ + static_cast<intptr_t>(rect->y) * pitch_ + static_cast<intptr_t>(rect->x) * bytesPerPixel_;
  }
  return true;
}

void MemorySurface::Draw(Display&, const Rect*, const Rect&) {}

}  // namespace zs
