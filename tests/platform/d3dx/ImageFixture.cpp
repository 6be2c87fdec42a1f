#include "tests/platform/d3dx/ImageFixture.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace fixture {
namespace {
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 255);
  v.push_back((x >> 8) & 255);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
}  // namespace

uint32_t PatternPixel(uint32_t x, uint32_t y) {
  return ((255 - (x * 7 + y) % 256) << 24) | ((x * 13 % 256) << 16) | ((y * 29 % 256) << 8) | ((x + y) * 3 % 256);
}

std::vector<uint8_t> MakeBmp24(uint32_t width, uint32_t height) {
  const uint32_t stride = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> v{'B', 'M'};
  Put32(v, 54 + stride * height);
  Put32(v, 0);
  Put32(v, 54);
  Put32(v, 40);
  Put32(v, width);
  Put32(v, height);
  Put16(v, 1);
  Put16(v, 24);
  for (int i = 0; i < 6; ++i) Put32(v, 0);
  for (uint32_t row = 0; row < height; ++row) {
    const uint32_t y = height - 1 - row;
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t p = PatternPixel(x, y);
      v.push_back(p & 255);
      v.push_back((p >> 8) & 255);
      v.push_back((p >> 16) & 255);
    }
    for (uint32_t i = width * 3; i < stride; ++i) v.push_back(0);
  }
  return v;
}

std::vector<uint8_t> MakeTgaRle32(uint32_t width, uint32_t height) {
  std::vector<uint8_t> v{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Put16(v, width);
  Put16(v, height);
  v.push_back(32);
  v.push_back(8);  // 8 alpha bits, bottom-left origin
  auto putPixel = [&](uint32_t p) {
    Put32(v, p);
  };
  for (uint32_t row = 0; row < height; ++row) {
    const uint32_t y = height - 1 - row;
    // First half of each row as one repeated run of the row's first pixel, rest raw.
    const uint32_t run = width / 2;
    if (run > 0) {
      v.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
      putPixel(PatternPixel(0, y));
    }
    v.push_back(static_cast<uint8_t>(width - run - 1));
    for (uint32_t x = run; x < width; ++x) putPixel(PatternPixel(x, y));
  }
  return v;
}

std::vector<uint8_t> MakeJpeg(uint32_t width, uint32_t height, uint32_t rgb) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(width * 3);
  for (uint32_t x = 0; x < width; ++x) {
    row[3 * x] = (rgb >> 16) & 255;
    row[3 * x + 1] = (rgb >> 8) & 255;
    row[3 * x + 2] = rgb & 255;
  }
  while (info.next_scanline < height) {
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  free(buffer);
  return out;
}

}  // namespace fixture
