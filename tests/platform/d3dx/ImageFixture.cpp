/*
 * Builds the image files the codec tests decode. BMP and TGA bytes are laid out by hand with
 * little-endian fields from Put16 and Put32; PNG and JPEG go through libpng's and libjpeg's
 * writers into memory. PatternPixel supplies the 0xAARRGGBB colours that MakeBmp24 and
 * MakeTgaRle32 store and that the tests compare against. Each maker returns the whole file as a
 * byte vector and keeps no state between calls.
 */
#include "tests/platform/d3dx/ImageFixture.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

namespace fixture {
namespace {
// Appends the low 16 bits least significant byte first, the byte order BMP and TGA headers use.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 255);
  v.push_back((x >> 8) & 255);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
}  // namespace

// Every channel is reduced mod 256, so the 32-bit products never spill into the next channel. For
// example, pixel (1, 0) is 0xF80D0003.
uint32_t PatternPixel(uint32_t x, uint32_t y) {
  return ((255 - (x * 7 + y) % 256) << 24) | ((x * 13 % 256) << 16) | ((y * 29 % 256) << 8) | ((x + y) * 3 % 256);
}

std::vector<uint8_t> MakeBmp24(uint32_t width, uint32_t height) {
  // Rows are padded to a multiple of 4 bytes. For a width of 7: 21 bytes round up to 24.
  const uint32_t stride = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> v{'B', 'M'};
  // The file size is the 54 header bytes plus the padded rows, and the pixel data starts right
  // after the header (offset 54).
  Put32(v, 54 + stride * height);
  Put32(v, 0);
  Put32(v, 54);
  Put32(v, 40);
  Put32(v, width);
  Put32(v, height);
  Put16(v, 1);
  Put16(v, 24);
  // Six zero fields: compression, image size, both resolutions and both colour counts. These
  // complete the 40-byte info header.
  for (int i = 0; i < 6; ++i) Put32(v, 0);
  for (uint32_t row = 0; row < height; ++row) {
    // A positive height means bottom-up storage, so the first row written is the image's last.
    const uint32_t y = height - 1 - row;
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t p = PatternPixel(x, y);
      // Stores blue, green and red. The pattern's alpha byte is dropped, which is why the test
      // forces the decoded alpha to 0xFF.
      v.push_back(p & 255);
      v.push_back((p >> 8) & 255);
      v.push_back((p >> 16) & 255);
    }
    // Pads each row with zero bytes up to the stride.
    for (uint32_t i = width * 3; i < stride; ++i) v.push_back(0);
  }
  return v;
}

std::vector<uint8_t> MakeTgaRle32(uint32_t width, uint32_t height) {
  // The first 12 header bytes: no ID field, no colour map, image type 10 (run-length true colour),
  // and zero colour-map and origin fields.
  std::vector<uint8_t> v{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Put16(v, width);
  Put16(v, height);
  v.push_back(32);
  // Descriptor bit 5 is clear, so the origin is bottom-left and the rows are written bottom first.
  v.push_back(8);  // 8 alpha bits, bottom-left origin
  auto putPixel = [&](uint32_t p) {
    // Little-endian 0xAARRGGBB stores blue, green, red, alpha, the TGA order for 32-bit pixels.
    Put32(v, p);
  };
  for (uint32_t row = 0; row < height; ++row) {
    const uint32_t y = height - 1 - row;
    // First half of each row as one repeated run of the row's first pixel, rest raw.
    const uint32_t run = width / 2;
    // Width 1 gives a run of 0, so the run packet is left out and the row is one raw pixel.
    if (run > 0) {
      // The high bit marks a run packet, and the low 7 bits hold the count minus one (0x83 for 4).
      v.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
      putPixel(PatternPixel(0, y));
    }
    // A raw packet header has its high bit clear and stores the count minus one.
    v.push_back(static_cast<uint8_t>(width - run - 1));
    for (uint32_t x = run; x < width; ++x) putPixel(PatternPixel(x, y));
  }
  return v;
}

std::vector<uint8_t> MakeBmp(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                             const std::vector<uint32_t>& palette, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> v{'B', 'M'};
  // The pixel data follows the 54 header bytes and 4 bytes per palette entry.
  const uint32_t offset = 54 + 4 * static_cast<uint32_t>(palette.size());
  Put32(v, offset + static_cast<uint32_t>(data.size()));
  Put32(v, 0);
  Put32(v, offset);
  Put32(v, 40);
  Put32(v, static_cast<uint32_t>(width));
  // Negative values pass through the cast as two's complement, so a height of -3 is written as a
  // top-down bitmap.
  Put32(v, static_cast<uint32_t>(height));
  Put16(v, 1);
  Put16(v, bits);
  Put32(v, compression);
  Put32(v, static_cast<uint32_t>(data.size()));
  // 2835 pixels per metre in each direction. The values only fill the fields.
  Put32(v, 2835);
  Put32(v, 2835);
  // The palette size becomes the count of colours used, which tells the decoder how many entries
  // precede the data.
  Put32(v, static_cast<uint32_t>(palette.size()));
  Put32(v, 0);
  // Masking the alpha leaves the reserved fourth byte of each entry zero.
  for (uint32_t c : palette) Put32(v, c & 0x00FFFFFFu);
  // The data is appended as given, whether run-length codes or plain rows, with no padding added.
  v.insert(v.end(), data.begin(), data.end());
  return v;
}

namespace {
// libpng's write callback: appends each chunk of output to the vector registered as the I/O
// pointer.
void AppendPng(png_structp png, png_bytep bytes, size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), bytes, bytes + count);
}
// Output goes to memory, so there is nothing to flush.
void FlushPng(png_structp) {}
}  // namespace

std::vector<uint8_t> MakePng16(uint32_t width, uint32_t height, int colourType, bool interlaced,
                               uint16_t (*sample)(int channel, uint32_t x, uint32_t y)) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Sends all of libpng's output into out through AppendPng.
  png_set_write_fn(png, &out, AppendPng, FlushPng);
  png_set_IHDR(png, info, width, height, 16, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Any colour type other than RGBA is written with one channel, as the grey case needs.
  const int channels = colourType == PNG_COLOR_TYPE_RGBA ? 4 : 1;
  std::vector<std::vector<uint8_t>> rows(height, std::vector<uint8_t>(size_t{width} * channels * 2));
  std::vector<png_bytep> pointers;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c) {
        const uint16_t v = sample(c, x, y);
        // PNG stores 16-bit samples most significant byte first.
        rows[y][(x * channels + c) * 2] = static_cast<uint8_t>(v >> 8);
        rows[y][(x * channels + c) * 2 + 1] = static_cast<uint8_t>(v & 255);
      }
    pointers.push_back(rows[y].data());
  }
  // png_write_image writes the Adam7 passes itself when the image is interlaced, so the rows are
  // given in plain order either way.
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> MakeJpeg(uint32_t width, uint32_t height, uint32_t rgb) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer and updates buffer and size as it writes.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // Quality 100 keeps the colour error small. TRUE limits the quantisation tables to baseline
  // values.
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  // Every scanline is the same single colour, so one row is built and written height times.
  std::vector<uint8_t> row(width * 3);
  for (uint32_t x = 0; x < width; ++x) {
    row[3 * x] = (rgb >> 16) & 255;
    row[3 * x + 1] = (rgb >> 8) & 255;
    row[3 * x + 2] = rgb & 255;
  }
  // next_scanline advances with each row written, which ends the loop after height rows.
  while (info.next_scanline < height) {
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  // Copies the output before destroying the compressor and freeing the buffer libjpeg allocated.
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  free(buffer);
  return out;
}

}  // namespace fixture
