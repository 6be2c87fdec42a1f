// An image loader for the fuzzers of data files: it decodes "IMG <width> <height>" (small sizes
// only), so that images load without a real codec and the fuzzing stays on the data file.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "render/images/ImageLoader.h"
#include "render/pixels/PixelFormat.h"

namespace zs::fuzz {

class TinyImageLoader : public ImageLoader {
 public:
  bool Load(MemorySurface& surface, const uint8_t* bytes, int count, int format) override {
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)));
    std::string kind;
    int width = 0, height = 0;
    in >> kind >> width >> height;
    if (kind != "IMG" || width <= 0 || height <= 0 || width > 64 || height > 64) return false;
    if (format == 0) format = A8R8G8B8;
    return surface.Init(width, height, BytesPerPixel(format), format);
  }
  bool Save(const std::wstring&, int, const PixelView&) override { return false; }
};

}  // namespace zs::fuzz
