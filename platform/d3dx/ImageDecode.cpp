// Chooses the decoder of an image file held in memory from its first bytes.
#include <cstring>

#include "platform/d3dx/DecodedImage.h"

namespace d3dx {

ImageFileKind DetectImageKind(const uint8_t* data, size_t size) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return ImageFileKind::Png;
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFileKind::Jpg;
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') return ImageFileKind::Bmp;
  if (size >= 4 && std::memcmp(data, "DDS ", 4) == 0) return ImageFileKind::Dds;
  // TGA has no signature: its header is checked by the decoder itself.
  if (size >= 18) return ImageFileKind::Tga;
  return ImageFileKind::Unknown;
}

bool DecodeImage(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
  out = DecodedImage{};
  if (data == nullptr) return error = "image: no data", false;
  switch (DetectImageKind(data, size)) {
    case ImageFileKind::Png: return DecodePng(data, size, out, error);
    case ImageFileKind::Jpg: return DecodeJpeg(data, size, out, error);
    case ImageFileKind::Bmp: return DecodeBmp(data, size, out, error);
    case ImageFileKind::Dds: return DecodeDds(data, size, out, error);
    case ImageFileKind::Tga: return DecodeTga(data, size, out, error);
    default: return error = "image: unknown file type", false;
  }
}

}  // namespace d3dx
