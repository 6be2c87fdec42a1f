// PNG files: read through the platform's PNG reader, written through libpng's simplified
// interface.
#include <png.h>

#include <cstring>

#include "platform/d3dx/DecodedImage.h"
#include "platform/gdi/PngReader.h"

namespace d3dx {

bool DecodePng(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
  out = DecodedImage{};
  gdi::PngPixels png;
  // The shared side and pixel limits go to the reader along with the output, and the reader's
  // error text comes back prefixed with png:.
  if (!gdi::ReadPng(data, size, kMaxImageSide, kMaxImagePixels, png, error)) {
    error = "png: " + error;
    return false;
  }
  out.width = png.width;
  out.height = png.height;
  out.pixels = std::move(png.pixels);
  out.kind = ImageFileKind::Png;
  // Only whether the file had alpha is kept, so any PNG is reported as one of the two 32-bit
  // layouts.
  out.stored = png.alpha ? StoredFormat::A8R8G8B8 : StoredFormat::X8R8G8B8;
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
  // A zero row stride makes libpng take packed rows of width times four bytes, which is why the
  // rows were gathered first. This call only measures the output.
  if (!png_image_write_get_memory_size(image, bytes, 0, rows.data(), 0, nullptr)) return false;
  out.resize(bytes);
  if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, rows.data(), 0, nullptr)) {
    out.clear();
    return false;
  }
  // The second call reports the bytes it actually wrote, which can be fewer than the measured
  // size.
  out.resize(bytes);
  return true;
}

}  // namespace d3dx
