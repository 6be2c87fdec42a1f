// PNG through libpng's simplified interface, which reports errors instead of jumping out.
#include <png.h>

#include <cstring>

#include "platform/d3dx/DecodedImage.h"

namespace d3dx {

bool DecodePng(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
  out = DecodedImage{};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    error = std::string("png: ") + image.message;
    return false;
  }
  if (!IsImageSizeAllowed(image.width, image.height)) {
    png_image_free(&image);
    error = "png: image size out of range";
    return false;
  }
  const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // BGRA in memory is the 0xAARRGGBB value on a little-endian machine.
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint32_t> pixels(size_t{image.width} * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), static_cast<png_int_32>(image.width * 4), nullptr)) {
    error = std::string("png: ") + image.message;
    png_image_free(&image);
    return false;
  }
  out.width = image.width;
  out.height = image.height;
  out.pixels = std::move(pixels);
  out.kind = ImageFileKind::Png;
  out.stored = hasAlpha ? StoredFormat::A8R8G8B8 : StoredFormat::X8R8G8B8;
  return true;
}

bool EncodePng(uint32_t width, uint32_t height, const uint8_t* pixels, int32_t pitch, std::vector<uint8_t>& out) {
  if (!IsImageSizeAllowed(width, height) || pixels == nullptr) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_BGRA;
  // Rows are gathered top-down first: the caller's pitch may be negative or padded.
  std::vector<uint8_t> rows(size_t{width} * height * 4);
  for (uint32_t y = 0; y < height; ++y)
    std::memcpy(&rows[size_t{y} * width * 4], pixels + ptrdiff_t{pitch} * y, size_t{width} * 4);
  png_alloc_size_t bytes = 0;
  if (!png_image_write_get_memory_size(image, bytes, 0, rows.data(), 0, nullptr)) return false;
  out.resize(bytes);
  if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, rows.data(), 0, nullptr)) {
    out.clear();
    return false;
  }
  out.resize(bytes);
  return true;
}

}  // namespace d3dx
