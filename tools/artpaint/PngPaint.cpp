/*
 * Writes a PNG by asking the painter for each pixel's colour, row by row from the top, packing it
 * as 8-bit RGBA and passing each row to libpng. Any libpng error jumps back to the setjmp check,
 * which frees the writer, closes the file and returns false.
 */
#include "tools/artpaint/PngPaint.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace artpaint {

bool WritePng(const std::filesystem::path& path, int width, int height, const Painter& paint) {
  std::filesystem::create_directories(path.parent_path());
  FILE* file = std::fopen(path.string().c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by longjmp to this point, so it must be set before any write call.
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // One buffer of width × 4 bytes is reused for every row; a width of 100 gives 400 bytes.
  std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgba c = paint(x, y);
      uint8_t* p = &row[static_cast<size_t>(x) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The close result counts too, since buffered bytes are flushed then.
  return std::fclose(file) == 0;
}

}  // namespace artpaint
