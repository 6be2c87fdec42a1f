// zs_make_demo_art <folder>: draws the demo images into <folder>/images: a PNG with soft alpha
// edges (demo_badge.png) and an opaque JPEG backdrop (demo_backdrop.jpg). Nothing is copied
// from elsewhere: every pixel comes from the formulas below.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <jpeglib.h>

#include "platform/d3dx/DecodedImage.h"

namespace {

uint32_t Argb(int a, int r, int g, int b) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(b);
}

// A round badge: a warm disc with a ring and a soft, antialiased edge on transparency.
std::vector<uint32_t> Badge(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f, radius = size / 2.0f - 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
      const float edge = std::clamp(radius - d, 0.0f, 1.0f);
      const bool ring = std::fabs(d - radius * 0.8f) < radius * 0.05f;
      const int shade = static_cast<int>(200 - 80 * d / radius);
      pixels[static_cast<size_t>(y) * size + x] =
          ring ? Argb(static_cast<int>(255 * edge), 255, 240, 200)
               : Argb(static_cast<int>(255 * edge), 230, shade / 2 + 40, shade / 3 + 80);
    }
  return pixels;
}

bool WriteJpegBackdrop(const std::filesystem::path& path, int width, int height) {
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
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
      const float stripe = 0.5f + 0.5f * std::sin((x + y) * 0.05f);
      row[3 * x] = static_cast<uint8_t>(40 + 60 * y / height);
      row[3 * x + 1] = static_cast<uint8_t>(30 + 40 * stripe);
      row[3 * x + 2] = static_cast<uint8_t>(90 + 100 * x / width);
    }
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zs_make_demo_art <folder>\n");
    return 2;
  }
  const std::filesystem::path images = std::filesystem::path(argv[1]) / "images";
  std::filesystem::create_directories(images);
  const int size = 128;
  const std::vector<uint32_t> badge = Badge(size);
  std::vector<uint8_t> png;
  if (!d3dx::EncodePng(size, size, reinterpret_cast<const uint8_t*>(badge.data()), size * 4, png)) return 1;
  std::ofstream(images / "demo_badge.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                    static_cast<std::streamsize>(png.size()));
  return WriteJpegBackdrop(images / "demo_backdrop.jpg", 800, 600) ? 0 : 1;
}
