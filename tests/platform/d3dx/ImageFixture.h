// Image files made by the tests: tiny hand-built BMP and TGA files, and JPEG through libjpeg.
#pragma once

#include <cstdint>
#include <vector>

namespace fixture {

// 0xAARRGGBB test pattern with distinct values in every pixel.
uint32_t PatternPixel(uint32_t x, uint32_t y);

std::vector<uint8_t> MakeBmp24(uint32_t width, uint32_t height);  // bottom-up, pattern colours
std::vector<uint8_t> MakeTgaRle32(uint32_t width, uint32_t height);  // RLE, bottom-left origin
// A bitmap with a 40-byte header, a palette of colours (alpha ignored) and the pixel data as given.
std::vector<uint8_t> MakeBmp(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                             const std::vector<uint32_t>& palette, const std::vector<uint8_t>& data);
// A 16-bit PNG (colour type 0 grey or 6 RGBA) through libpng's writer, plain or interlaced;
// sample(channel, x, y) gives each stored value.
std::vector<uint8_t> MakePng16(uint32_t width, uint32_t height, int colourType, bool interlaced,
                               uint16_t (*sample)(int channel, uint32_t x, uint32_t y));
std::vector<uint8_t> MakeJpeg(uint32_t width, uint32_t height, uint32_t rgb);  // one colour, quality 100

}  // namespace fixture
