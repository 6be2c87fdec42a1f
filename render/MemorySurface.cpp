/*
 * Holds pixels in a heap buffer owned by the surface, sized and reset by Init, and hands them out
 * through Lock and GetPixelView; drawing it to a display does nothing.
 */
#include "render/MemorySurface.h"

#include <new>
#include <string>

#include "render/PixelFormat.h"
#include "shell/Log.h"
#include "shell/Rect.h"

namespace zs {

MemorySurface::MemorySurface(int width, int height) { Init(width, height, 4, A8R8G8B8); }

bool MemorySurface::Init(int width, int height, int bytesPerPixel, int format) {
  // Sized in 64 bits because 40000 x 40000 x 4 bytes, 6.4e9, would overflow an int before it could
  // be checked against kMaxBytes.
  const int64_t bytes = int64_t{width} * height * bytesPerPixel;
  const bool sane = width >= 0 && height >= 0 && bytesPerPixel > 0 && bytesPerPixel <= 16 &&
                    width <= kMaxSide && height <= kMaxSide && bytes <= kMaxBytes;
  // Swapping with an empty vector frees the old memory, and the fields below are cleared, so a
  // refused or failed Init leaves an empty surface with null bits.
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
  // A zero-sized surface keeps null bits, so Lock on it reports failure.
  bits_ = buffer_.empty() ? nullptr : buffer_.data();
  return true;
}

PixelView MemorySurface::GetPixelView() {
  return PixelView(width_, height_, bytesPerPixel_, pitch_, format_, bits_);
}

bool MemorySurface::Lock(unsigned, const Rect* rect, int& pitch, void*& bits) {
  pitch = pitch_;
  bits = bits_;
  // A rect moves the pointer to its top-left pixel: at (2, 3) with pitch 40 and 4 bytes per pixel
  // the offset is 3 * 40 + 2 * 4 = 128.
  if (rect && bits_)
    bits = bits_ + static_cast<intptr_t>(rect->y) * pitch_ +
           static_cast<intptr_t>(rect->x) * bytesPerPixel_;
  return bits_ != nullptr;
}

void MemorySurface::Draw(Display&, const Rect*, const Rect&) {}

}  // namespace zs
