// A 32-bit ARGB pixel block: the one form every colour surface of the CPU device renders and
// samples in, whatever format its owner locks it as.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace d3d8 {

// The columns of one row from the first to the last pixel of nonzero alpha; first = width and
// last = -1 for a row of none.
struct AlphaSpan {
  int first;
  int last;
};

struct PixelPlane {
  int width = 0;
  int height = 0;
  int pitch = 0;  // in pixels; rows are padded to 8 pixels so row starts stay 32-byte aligned
  std::vector<uint32_t> pixels;

  void Resize(int w, int h) {
    width = w;
    height = h;
    pitch = (w + 7) & ~7;
    pixels.assign(static_cast<size_t>(pitch) * static_cast<size_t>(h > 0 ? h : 0), 0u);
  }
  uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * pitch; }
  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * pitch; }
};

}  // namespace d3d8
