// A bitmap of a movie, decoded at load: premultiplied 32-bit ARGB pixels, rows top down, as the
// rasteriser draws them. Lossless bitmaps come through zlib, JPEG ones through the image codecs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SwfBitmap {
 public:
  // DefineBitsLossless (withAlpha false) or DefineBitsLossless2, after the character id.
  static std::optional<SwfBitmap> FromLossless(const uint8_t* data, size_t size, bool withAlpha, std::string* problem);
  // A JPEG stream (or, from movie version 8, a PNG one) with the movie's JPEG tables put in
  // front when given; alpha is DefineBitsJPEG3's zlib-compressed alpha plane, when there is one.
  static std::optional<SwfBitmap> FromJpeg(const uint8_t* data, size_t size, const std::vector<uint8_t>* tables,
                                           const uint8_t* alpha, size_t alphaSize, std::string* problem);

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // premultiplied 0xAARRGGBB
};
