/*
 * Writes a Painter's picture as an RGB JPEG through libjpeg, calling paint once for every pixel,
 * one row at a time from the top, and dropping alpha. A failure to create the folders is ignored
 * here; the fopen that follows then fails and false is returned.
 */
#include "tools/artpaint/JpegPaint.h"

#include <cstddef>
#include <cstdio>
#include <system_error>
#include <vector>

// After the standard headers: it uses size_t and FILE without including their headers.
#include <jpeglib.h>

namespace artpaint {

bool WriteJpeg(const std::filesystem::path& path, int width, int height, const Painter& paint, int quality) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  // next_scanline counts the rows handed over, so the loop stops after height rows and y follows
  // it.
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
      const Rgba c = paint(x, y);
      uint8_t* p = &row[static_cast<size_t>(x) * 3];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

}  // namespace artpaint
