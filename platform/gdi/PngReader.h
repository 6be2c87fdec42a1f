// Reads a PNG file held in memory through libpng's reading interface into 32-bit pixels: blue,
// green, red, alpha bytes (the 0xAARRGGBB value on a little-endian machine), rows top-down.
// The stored values are handed over as they are, 16-bit samples narrowed to 8 bits, as common
// image tools show them: libpng's simplified interface takes 16-bit samples for linear light
// and gets interlaced 16-bit images wrong. Shared by the GDI+ and the Direct3D extension
// stand-ins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gdi {

struct PngPixels {
  uint32_t width = 0;
  uint32_t height = 0;
  bool alpha = false;            // the file stores alpha (a channel or a transparent colour)
  std::vector<uint32_t> pixels;  // width * height values
};

// False (with the reason) for anything that is not a whole PNG image of at most maxSide pixels
// a side and maxPixels in all; sizes are checked, and the image data measured against them,
// before the pixels are allocated.
bool ReadPng(const uint8_t* data, size_t size, uint32_t maxSide, uint64_t maxPixels, PngPixels& out,
             std::string& error);

}  // namespace gdi
