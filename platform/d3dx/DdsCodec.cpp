// DirectDraw surface files: the top level of uncompressed RGB(A), luminance and DXT1/3/5 images;
// writing is uncompressed A8R8G8B8.
#include <bit>
#include <cstring>

#include "platform/d3dx/ByteReader.h"
#include "platform/d3dx/DecodedImage.h"

namespace d3dx {
namespace {

constexpr uint32_t kMagic = 0x20534444;  // "DDS "
constexpr uint32_t kHeaderSize = 124;
// These flags are tested in the pixel-format flags word at offset 80.
constexpr uint32_t kPfAlphaPixels = 0x1, kPfFourCC = 0x4, kPfRgb = 0x40, kPfLuminance = 0x20000;
// The first character goes in the low byte, so the value equals a U32 read of the four file bytes.
constexpr uint32_t FourCC(char a, char b, char c, char d) {
  return uint32_t(uint8_t(a)) | (uint32_t(uint8_t(b)) << 8) | (uint32_t(uint8_t(c)) << 16) | (uint32_t(uint8_t(d)) << 24);
}

// This widens a field by shifting alone, without bit replication. Example: a 5-bit 31 becomes 248.
uint32_t Field(uint32_t value, uint32_t mask, uint32_t fallback) {
  if (mask == 0) return fallback;
  const uint32_t v = (value & mask) >> std::countr_zero(mask);
  const int bits = std::popcount(mask);
  return bits >= 8 ? v >> (bits - 8) : v << (8 - bits);
}

// Block end points expand with bit replication, as block decoders do, so white stays white.
uint32_t From565(uint32_t c) {
  // Bit replication fills the low bits from the top ones. Example: red 31 gives (31 << 3) | (31 >>
  // 2) = 255, and green 63 gives 252 | 3 = 255.
  const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
  return 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
}

// Colour block of the DXT formats: two 5-6-5 end points and 2-bit indices.
void DecodeColourBlock(const uint8_t* b, bool allowTransparent, uint32_t out[16]) {
  const uint32_t c0 = b[0] | (b[1] << 8), c1 = b[2] | (b[3] << 8);
  uint32_t pal[4] = {From565(c0), From565(c1), 0, 0};
  // mix takes a per-channel weighted average of the two end points, truncated, with alpha set to
  // 255.
  auto mix = [&](int w0, int w1, int d) {
    uint32_t r = 0xFF000000u;
    for (int s = 0; s < 24; s += 8)
      r |= ((((pal[0] >> s) & 255) * w0 + ((pal[1] >> s) & 255) * w1) / d) << s;
    return r;
  };
  // Integer order of the end points picks the mode. DXT3/5 colour blocks always use four colours.
  // Otherwise c0 ≤ c1 gives three colours plus index 3 as transparent black.
  if (c0 > c1 || !allowTransparent) {
    pal[2] = mix(2, 1, 3);
    pal[3] = mix(1, 2, 3);
  } else {
    pal[2] = mix(1, 1, 2);
    pal[3] = 0;
  }
  const uint32_t idx = b[4] | (b[5] << 8) | (b[6] << 16) | (uint32_t{b[7]} << 24);
  // Two bits per texel, texel 0 in the lowest bits, in row order across the 4×4 block.
  for (int i = 0; i < 16; ++i) out[i] = pal[(idx >> (2 * i)) & 3];
}

void DecodeAlphaBlock5(const uint8_t* b, uint32_t out[16]) {
  uint32_t a[8] = {b[0], b[1]};
  if (a[0] > a[1]) {
    // Eight-value mode interpolates six steps. Example: a0 = 255 and a1 = 0 give a2 = 6·255/7 =
    // 218.
    for (int i = 1; i < 7; ++i) a[i + 1] = ((7 - i) * a[0] + i * a[1]) / 7;
  } else {
    // Six-value mode interpolates four steps and adds fixed 0 and 255.
    for (int i = 1; i < 5; ++i) a[i + 1] = ((5 - i) * a[0] + i * a[1]) / 5;
    a[6] = 0;
    a[7] = 255;
  }
  uint64_t bits = 0;
  for (int i = 0; i < 6; ++i) bits |= uint64_t{b[2 + i]} << (8 * i);
  // Forty-eight bits hold sixteen 3-bit indices, texel 0 lowest. Colour is kept and only alpha
  // replaced.
  for (int i = 0; i < 16; ++i) out[i] = (out[i] & 0x00FFFFFFu) | (a[(bits >> (3 * i)) & 7] << 24);
}

bool DecodeDxt(const ByteReader& r, size_t pos, uint32_t fourcc, DecodedImage& out, std::string& error) {
  // Block counts round up. Example: a width of 5 needs 2 block columns.
  const uint32_t bw = (out.width + 3) / 4, bh = (out.height + 3) / 4;
  // DXT1 blocks are 8 bytes of colour. DXT3/5 blocks put 8 bytes of alpha before the colour half.
  const size_t blockBytes = fourcc == FourCC('D', 'X', 'T', '1') ? 8 : 16;
  if (!r.Has(pos, size_t{bw} * bh * blockBytes)) return error = "dds: pixel data cut short", false;
  out.pixels.resize(size_t{out.width} * out.height);
  for (uint32_t by = 0; by < bh; ++by) {
    for (uint32_t bx = 0; bx < bw; ++bx) {
      const uint8_t* b = r.At(pos + (size_t{by} * bw + bx) * blockBytes);
      uint32_t texels[16];
      if (blockBytes == 8) {
        DecodeColourBlock(b, true, texels);
      } else {
        DecodeColourBlock(b + 8, false, texels);
        if (fourcc == FourCC('D', 'X', 'T', '5')) {
          DecodeAlphaBlock5(b, texels);
        } else {
          // DXT3 stores a 4-bit alpha per texel, low nibble first. Multiplying by 17 widens it, so
          // 15 becomes 255.
          for (int i = 0; i < 16; ++i) texels[i] = (texels[i] & 0x00FFFFFFu) | ((((b[i / 2] >> (4 * (i % 2))) & 15) * 17u) << 24);
        }
      }
      for (uint32_t i = 0; i < 16; ++i) {
        const uint32_t x = bx * 4 + i % 4, y = by * 4 + i / 4;
        // Texels of edge blocks that fall outside the image are dropped.
        if (x < out.width && y < out.height) out.pixels[size_t{y} * out.width + x] = texels[i];
      }
    }
  }
  out.stored = blockBytes == 8 ? StoredFormat::Dxt1 : (fourcc == FourCC('D', 'X', 'T', '5') ? StoredFormat::Dxt5 : StoredFormat::Dxt3);
  return true;
}

StoredFormat StoredOfMasks(uint32_t bits, uint32_t flags, uint32_t rMask, uint32_t gMask, uint32_t aMask) {
  // Luminance is tested before depth, so a 16-bit luminance file reports A8L8 whatever its masks.
  const bool alpha = (flags & kPfAlphaPixels) && aMask;
  if (flags & kPfLuminance) return bits == 16 ? StoredFormat::A8L8 : StoredFormat::L8;
  if (bits == 24) return StoredFormat::R8G8B8;
  if (bits == 32) return alpha ? StoredFormat::A8R8G8B8 : StoredFormat::X8R8G8B8;
  if (gMask == 0x07E0) return StoredFormat::R5G6B5;
  if (rMask == 0x0F00) return StoredFormat::A4R4G4B4;
  return alpha ? StoredFormat::A1R5G5B5 : StoredFormat::X1R5G5B5;
}

bool DecodeMasked(const ByteReader& r, size_t pos, DecodedImage& out, std::string& error) {
  // These offsets are the pixel-format record's flags, bit count and red, green, blue masks.
  const uint32_t flags = r.U32(80), bits = r.U32(88);
  const uint32_t rMask = r.U32(92), gMask = r.U32(96), bMask = r.U32(100);
  // Without the alpha flag the alpha mask is treated as 0, so Field reports 255 and pixels read
  // opaque.
  const uint32_t aMask = (flags & kPfAlphaPixels) ? r.U32(104) : 0;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return error = "dds: unsupported pixel format", false;
  const uint32_t bytes = bits / 8;
  // Rows are assumed tightly packed. The header's pitch field is not read.
  const size_t stride = size_t{out.width} * bytes;
  if (!r.Has(pos, stride * out.height)) return error = "dds: pixel data cut short", false;
  const bool luminance = (flags & kPfLuminance) != 0;
  out.pixels.resize(size_t{out.width} * out.height);
  for (uint32_t y = 0; y < out.height; ++y) {
    const uint8_t* row = r.At(pos + stride * y);
    for (uint32_t x = 0; x < out.width; ++x) {
      uint32_t v = 0;
      for (uint32_t i = 0; i < bytes; ++i) v |= uint32_t{row[x * bytes + i]} << (8 * i);
      uint32_t px;
      if (luminance) {
        // Luminance comes through the red mask and is copied into all three colour channels.
        const uint32_t l = Field(v, rMask, 0);
        px = (Field(v, aMask, 255) << 24) | (l << 16) | (l << 8) | l;
      } else {
        px = (Field(v, aMask, 255) << 24) | (Field(v, rMask, 0) << 16) | (Field(v, gMask, 0) << 8) | Field(v, bMask, 0);
      }
      out.pixels[size_t{y} * out.width + x] = px;
    }
  }
  out.stored = StoredOfMasks(bits, flags, rMask, gMask, aMask);
  return true;
}

}  // namespace

bool DecodeDds(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
  out = DecodedImage{};
  const ByteReader r(data, size);
  if (!r.Has(0, 4 + kHeaderSize) || r.U32(0) != kMagic || r.U32(4) != kHeaderSize)
    return error = "dds: not a DDS file", false;
  // The header stores height before width.
  const uint32_t height = r.U32(12), width = r.U32(16);
  if (!IsImageSizeAllowed(width, height)) return error = "dds: image size out of range", false;
  out.width = width;
  out.height = height;
  const uint32_t pfFlags = r.U32(80);
  const size_t pos = 4 + kHeaderSize;
  bool ok;
  // The FourCC flag takes precedence over the RGB and luminance flags.
  if (pfFlags & kPfFourCC) {
    const uint32_t fourcc = r.U32(84);
    if (fourcc != FourCC('D', 'X', 'T', '1') && fourcc != FourCC('D', 'X', 'T', '3') && fourcc != FourCC('D', 'X', 'T', '5')) {
      out = DecodedImage{};
      return error = "dds: unsupported compressed format", false;
    }
    ok = DecodeDxt(r, pos, fourcc, out, error);
  } else if (pfFlags & (kPfRgb | kPfLuminance)) {
    ok = DecodeMasked(r, pos, out, error);
  } else {
    ok = (error = "dds: unsupported pixel format", false);
  }
  if (!ok) {
    out = DecodedImage{};
    return false;
  }
  out.kind = ImageFileKind::Dds;
  return true;
}

std::vector<uint8_t> EncodeDds(uint32_t width, uint32_t height, const uint8_t* pixels, int32_t pitch) {
  // The header starts zeroed, so every field not set below stays 0.
  std::vector<uint8_t> file(4 + kHeaderSize, 0);
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put(0, kMagic);
  put(4, kHeaderSize);
  put(8, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);  // caps, height, width, pitch, pixel format
  put(12, height);
  put(16, width);
  put(20, width * 4);
  put(76, 32);  // pixel format record size
  put(80, kPfRgb | kPfAlphaPixels);
  put(88, 32);
  put(92, 0x00FF0000);
  put(96, 0x0000FF00);
  put(100, 0x000000FF);
  put(104, 0xFF000000);
  put(108, 0x1000);  // texture
  const size_t rowBytes = size_t{width} * 4;
  file.resize(file.size() + rowBytes * height);
  for (uint32_t y = 0; y < height; ++y)
    std::memcpy(&file[4 + kHeaderSize + rowBytes * y], pixels + ptrdiff_t{pitch} * y, rowBytes);
  return file;
}

}  // namespace d3dx
