/*
 * Converts rows between the device's narrow pixel layouts and 32-bit ARGB, pixel by pixel through
 * WidenPixel and NarrowPixel, while the 32-bit ARGB formats are copied whole. FormatBytes lists
 * the formats the device knows, and IsColorFormat and the surfaces' staging sizes rest on it.
 * Widening bit-replicates each field and gives alpha 255 to formats without alpha; narrowing keeps
 * each field's top bits. So a narrow after a widen returns every field's original bits except the
 * unused X bits, while a widen after a narrow may change a value.
 */
#include "platform/d3d8/D3D8Formats.h"

#include <cstring>

namespace d3d8 {
namespace {

// bits is the field width (1 to 8) and value must fit in it: 31 in 5 bits becomes 248 | 7 = 255,
// and 16 becomes 128 | 4 = 132.
uint32_t Expand(uint32_t value, int bits) {
  // Replicating the top bits into the low ones maps the largest field value to 255.
  value <<= 8 - bits;
  return value | (value >> bits);
}

// Reads two bytes little-endian whatever the host byte order.
uint16_t Load16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Store16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

uint32_t WidenPixel(D3DFORMAT format, const uint8_t* p) {
  switch (format) {
    case D3DFMT_R8G8B8:
      // R8G8B8 is stored blue, green, red in memory.
      return Argb(255, p[2], p[1], p[0]);
    case D3DFMT_R5G6B5: {
      uint32_t v = Load16(p);
      return Argb(255, Expand(v >> 11, 5), Expand((v >> 5) & 63, 6), Expand(v & 31, 5));
    }
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5: {
      uint32_t v = Load16(p);
      // X1R5G5B5 ignores the top bit and reads opaque; A1R5G5B5 gives 255 when the bit is set and
      // 0 otherwise.
      uint32_t a = format == D3DFMT_X1R5G5B5 || (v & 0x8000) ? 255 : 0;
      return Argb(a, Expand((v >> 10) & 31, 5), Expand((v >> 5) & 31, 5), Expand(v & 31, 5));
    }
    case D3DFMT_A4R4G4B4:
    case D3DFMT_X4R4G4B4: {
      uint32_t v = Load16(p);
      // X4R4G4B4 ignores the top nibble; A4R4G4B4 widens it like the colour fields, so 8 becomes
      // 0x88.
      uint32_t a = format == D3DFMT_X4R4G4B4 ? 255 : Expand(v >> 12, 4);
      return Argb(a, Expand((v >> 8) & 15, 4), Expand((v >> 4) & 15, 4), Expand(v & 15, 4));
    }
    case D3DFMT_A8:
      // A8 carries alpha only, so its colour reads as black.
      return static_cast<uint32_t>(p[0]) << 24;
    default:
      // Unknown formats widen to transparent black.
      return 0;
  }
}

void NarrowPixel(D3DFORMAT format, uint32_t c, uint8_t* p) {
  // Each field is truncated to the format's width: red 0x7F keeps 15 of 31 in 5 bits.
  uint32_t a = c >> 24, r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
  switch (format) {
    case D3DFMT_R8G8B8:
      p[0] = static_cast<uint8_t>(b);
      p[1] = static_cast<uint8_t>(g);
      p[2] = static_cast<uint8_t>(r);
      break;
    case D3DFMT_R5G6B5:
      Store16(p, ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
      break;
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
      // Both 1-bit formats write alpha's top bit into bit 15, so an X1R5G5B5 pixel read back from
      // the plane gets that bit set.
      Store16(p, ((a >> 7) << 15) | ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
      break;
    case D3DFMT_A4R4G4B4:
    case D3DFMT_X4R4G4B4:
      Store16(p, ((a >> 4) << 12) | ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
      break;
    case D3DFMT_A8:
      p[0] = static_cast<uint8_t>(a);
      break;
    default:
      // Unknown formats leave the destination bytes untouched.
      break;
  }
}

}  // namespace

// Depth formats are sized too, so a nonzero size alone doesn't tell colour from depth.
int FormatBytes(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_D32:
    case D3DFMT_D24S8:
    case D3DFMT_D24X8:
      return 4;
    case D3DFMT_R8G8B8:
      return 3;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_X4R4G4B4:
    case D3DFMT_D16:
    case D3DFMT_D16_LOCKABLE:
      return 2;
    case D3DFMT_A8:
      return 1;
    default:
      return 0;
  }
}

bool IsDepthFormat(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_D16:
    case D3DFMT_D16_LOCKABLE:
    case D3DFMT_D32:
    case D3DFMT_D24S8:
    case D3DFMT_D24X8:
      return true;
    default:
      return false;
  }
}

// A colour format is one that FormatBytes knows and that is not a depth format.
bool IsColorFormat(D3DFORMAT format) { return FormatBytes(format) != 0 && !IsDepthFormat(format); }

// The X formats don't count, so they are treated as opaque.
bool HasAlpha(D3DFORMAT format) {
  return format == D3DFMT_A8R8G8B8 || format == D3DFMT_A1R5G5B5 || format == D3DFMT_A4R4G4B4 ||
         format == D3DFMT_A8;
}

// Only the colour formats and D16 have names here; any other format reads "unknown".
const char* FormatName(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_A8R8G8B8: return "D3DFMT_A8R8G8B8";
    case D3DFMT_X8R8G8B8: return "D3DFMT_X8R8G8B8";
    case D3DFMT_R8G8B8: return "D3DFMT_R8G8B8";
    case D3DFMT_R5G6B5: return "D3DFMT_R5G6B5";
    case D3DFMT_X1R5G5B5: return "D3DFMT_X1R5G5B5";
    case D3DFMT_A1R5G5B5: return "D3DFMT_A1R5G5B5";
    case D3DFMT_A4R4G4B4: return "D3DFMT_A4R4G4B4";
    case D3DFMT_X4R4G4B4: return "D3DFMT_X4R4G4B4";
    case D3DFMT_A8: return "D3DFMT_A8";
    case D3DFMT_D16: return "D3DFMT_D16";
    default: return "unknown";
  }
}

void RowToArgb(D3DFORMAT format, const uint8_t* source, uint32_t* dest, int count) {
  if (format == D3DFMT_A8R8G8B8) {
    std::memcpy(dest, source, static_cast<size_t>(count) * 4);
    return;
  }
  if (format == D3DFMT_X8R8G8B8) {
    std::memcpy(dest, source, static_cast<size_t>(count) * 4);
    // The stored alpha byte of X8R8G8B8 is ignored and forced to 0xFF.
    for (int i = 0; i < count; ++i) dest[i] |= 0xFF000000u;
    return;
  }
  const int step = FormatBytes(format);
  // Unknown formats have step 0, so every destination pixel gets WidenPixel's 0.
  for (int i = 0; i < count; ++i) dest[i] = WidenPixel(format, source + i * step);
}

void RowFromArgb(D3DFORMAT format, const uint32_t* source, uint8_t* dest, int count) {
  if (format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8) {
    // Both 32-bit formats are copied as they are, alpha byte included.
    std::memcpy(dest, source, static_cast<size_t>(count) * 4);
    return;
  }
  const int step = FormatBytes(format);
  for (int i = 0; i < count; ++i) NarrowPixel(format, source[i], dest + i * step);
}

}  // namespace d3d8
