// Pixels of a decoded image file: 32-bit 0xAARRGGBB values, rows top-down, plus what the file
// itself stored. The decoders below fill it; texture creation narrows it to the device format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace d3dx {

// File kinds in the order of the extension library's image file format numbers.
enum class ImageFileKind : uint32_t { Bmp = 0, Jpg = 1, Tga = 2, Png = 3, Dds = 4, Unknown = 0xFFFFFFFFu };

// What the file stored, so an image-info query can report it without keeping the pixels.
enum class StoredFormat : uint32_t { A8R8G8B8, X8R8G8B8, R8G8B8, R5G6B5, X1R5G5B5, A1R5G5B5, A4R4G4B4, L8, A8L8, P8, Dxt1, Dxt3, Dxt5 };

struct DecodedImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint32_t> pixels;  // width * height values, row after row from the top
  ImageFileKind kind = ImageFileKind::Unknown;
  StoredFormat stored = StoredFormat::A8R8G8B8;
};

// Largest image the decoders accept: files name their own sizes, so they are bounded before
// any buffer is made for them.
constexpr uint32_t kMaxImageSide = 16384;
constexpr uint64_t kMaxImagePixels = uint64_t{1} << 26;

// True when width x height is a size the decoders may allocate.
inline bool IsImageSizeAllowed(uint64_t width, uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

// Each decoder returns false (with a reason in error) on anything it cannot read completely;
// out is then left empty.
bool DecodePng(const uint8_t* data, size_t size, DecodedImage& out, std::string& error);
bool DecodeJpeg(const uint8_t* data, size_t size, DecodedImage& out, std::string& error);
bool DecodeBmp(const uint8_t* data, size_t size, DecodedImage& out, std::string& error);
bool DecodeTga(const uint8_t* data, size_t size, DecodedImage& out, std::string& error);
bool DecodeDds(const uint8_t* data, size_t size, DecodedImage& out, std::string& error);

// Recognises the file by its signature (TGA, which has none, last) and runs its decoder.
bool DecodeImage(const uint8_t* data, size_t size, DecodedImage& out, std::string& error);
ImageFileKind DetectImageKind(const uint8_t* data, size_t size);

// Writers used for saving: an uncompressed A8R8G8B8 DDS image and a PNG with alpha.
// pixels are 0xAARRGGBB rows of the given pitch in bytes.
std::vector<uint8_t> EncodeDds(uint32_t width, uint32_t height, const uint8_t* pixels, int32_t pitch);
bool EncodePng(uint32_t width, uint32_t height, const uint8_t* pixels, int32_t pitch, std::vector<uint8_t>& out);

}  // namespace d3dx
