// The image loader over GDI+: PNG files read and written as 32-bit ARGB.
#pragma once

#include "platform/win32/WinTypes.h"
#include "render/images/ImageLoader.h"

namespace zs {

class ImageLoaderGDI : public ImageLoader {
 public:
  ImageLoaderGDI();
  ~ImageLoaderGDI() override;
  ImageLoaderGDI(const ImageLoaderGDI&) = delete;
  ImageLoaderGDI& operator=(const ImageLoaderGDI&) = delete;

  // Always A8R8G8B8, whatever format is asked.
  bool Load(MemorySurface& surface, const uint8_t* bytes, int count, int format) override;
  // The view must be 32 bits per pixel; it is written as a PNG file with alpha.
  bool Save(const std::wstring& fileName, int kind, const PixelView& view) override;

 private:
  ULONG_PTR token_ = 0;
};

}  // namespace zs
