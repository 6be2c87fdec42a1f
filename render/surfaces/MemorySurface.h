// A surface whose pixels live in a byte buffer in system memory; it cannot be drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "render/pixels/PixelView.h"
#include "render/surfaces/Surface.h"

namespace zs {

class MemorySurface : public Surface {
 public:
  MemorySurface() = default;
  // A 32-bit A8R8G8B8 surface; check GetPixelView().bits when the size came from outside.
  MemorySurface(int width, int height);

  // Sizes the buffer; sizes come from image headers, so they are checked in 64-bit arithmetic
  // against sane limits first. False (and an empty surface) when they are refused.
  bool Init(int width, int height, int bytesPerPixel, int format);
  PixelView GetPixelView();

  int GetWidth() const override { return width_; }
  int GetHeight() const override { return height_; }
  int GetFormat() const override { return format_; }
  // Ignores the flags: memory is always readable and writable.
  bool Lock(unsigned flags, const Rect* rect, int& pitch, void*& bits) override;
  void Unlock() override {}
  void Draw(Display& display, const Rect* source, const Rect& destination) override;

  // The largest buffer a surface may take, and the largest side.
  static constexpr int64_t kMaxBytes = int64_t{1} << 30;
  static constexpr int kMaxSide = 1 << 15;

 private:
  int width_ = 0;
  int height_ = 0;
  int bytesPerPixel_ = 4;
  int pitch_ = 0;
  uint8_t* bits_ = nullptr;
  int format_ = 0;
  std::vector<uint8_t> buffer_;
};

using MemorySurfacePtr = RefPtr<MemorySurface>;

}  // namespace zs
