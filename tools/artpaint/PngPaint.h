// Drawing build-time art: an image is a function giving each pixel's colour, written out as a
// 32-bit PNG with alpha.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace artpaint {

struct Rgba {
  uint8_t r, g, b, a;
};

using Painter = std::function<Rgba(int x, int y)>;

// Creates the folders on the way; false when the file could not be written whole.
bool WritePng(const std::filesystem::path& path, int width, int height, const Painter& paint);

// The channel value a fraction t of the way from one value to another.
inline uint8_t Mix(int from, int to, double t) { return static_cast<uint8_t>(from + (to - from) * t); }

}  // namespace artpaint
