// Image files made by the tests: tiny hand-built BMP and TGA files, and JPEG through libjpeg.
#pragma once

#include <cstdint>
#include <vector>

namespace fixture {

// 0xAARRGGBB test pattern with distinct values in every pixel.
uint32_t PatternPixel(uint32_t x, uint32_t y);

std::vector<uint8_t> MakeBmp24(uint32_t width, uint32_t height);  // bottom-up, pattern colours
std::vector<uint8_t> MakeTgaRle32(uint32_t width, uint32_t height);  // RLE, bottom-left origin
std::vector<uint8_t> MakeJpeg(uint32_t width, uint32_t height, uint32_t rgb);  // one colour, quality 100

}  // namespace fixture
