/*
 * Converts single pixels between 0xAARRGGBB values and the bytes of a few Direct3D device formats,
 * low byte first, and maps what an image file stored to a device format. StorePixel narrows by
 * dropping low bits and LoadPixel widens by shifting back with zero low bits, so a round trip
 * through a 16-bit format loses precision. DeviceFormatBytes gives the step between pixels and
 * marks formats the other two leave alone.
 */
#include "platform/d3dx/DevicePixels.h"

namespace d3dx {

// A result of 0 marks a format that StorePixel and LoadPixel do not convert, so a caller can
// refuse it before touching pixel memory.
uint32_t DeviceFormatBytes(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8: return 4;
    case D3DFMT_R8G8B8: return 3;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_X4R4G4B4: return 2;
    case D3DFMT_A8: return 1;
    default: return 0;
  }
}

void StorePixel(D3DFORMAT format, uint32_t argb, uint8_t* p) {
  const uint32_t a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
  uint32_t v16 = 0;
  switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
      p[0] = static_cast<uint8_t>(b);
      p[1] = static_cast<uint8_t>(g);
      p[2] = static_cast<uint8_t>(r);
      p[3] = static_cast<uint8_t>(format == D3DFMT_X8R8G8B8 ? 255 : a);
      return;
    case D3DFMT_R8G8B8:
      p[0] = static_cast<uint8_t>(b);
      p[1] = static_cast<uint8_t>(g);
      p[2] = static_cast<uint8_t>(r);
      return;
    case D3DFMT_A8: p[0] = static_cast<uint8_t>(a); return;
    // For example 0xFFFFFFFF packs to 0xF800 | 0x07E0 | 0x001F = 0xFFFF, and LoadPixel turns that
    // back into 0xFFF8FCF8.
    case D3DFMT_R5G6B5: v16 = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3); break;
    // The unused top bit is set, as X4R4G4B4 sets its top nibble.
    case D3DFMT_X1R5G5B5: v16 = 0x8000 | ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3); break;
    // Any alpha of 128 or more becomes the single alpha bit.
    case D3DFMT_A1R5G5B5: v16 = ((a >> 7) << 15) | ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3); break;
    case D3DFMT_A4R4G4B4: v16 = ((a >> 4) << 12) | ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4); break;
    case D3DFMT_X4R4G4B4: v16 = 0xF000 | ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4); break;
    default: return;
  }
  p[0] = static_cast<uint8_t>(v16);
  p[1] = static_cast<uint8_t>(v16 >> 8);
}

uint32_t LoadPixel(D3DFORMAT format, const uint8_t* p) {
  // The second byte is read only for formats of two or more bytes, so an A8 pixel touches one
  // byte.
  const uint32_t v = p[0] | (DeviceFormatBytes(format) >= 2 ? (p[1] << 8) : 0);
  auto pack = [](uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; };
  switch (format) {
    case D3DFMT_A8R8G8B8: return pack(p[3], p[2], p[1], p[0]);
    case D3DFMT_X8R8G8B8:
    case D3DFMT_R8G8B8: return pack(255, p[2], p[1], p[0]);
    case D3DFMT_A8: return pack(p[0], 0, 0, 0);
    case D3DFMT_R5G6B5: return pack(255, ((v >> 11) & 31) << 3, ((v >> 5) & 63) << 2, (v & 31) << 3);
    case D3DFMT_X1R5G5B5: return pack(255, ((v >> 10) & 31) << 3, ((v >> 5) & 31) << 3, (v & 31) << 3);
    case D3DFMT_A1R5G5B5:
      return pack((v & 0x8000) ? 255 : 0, ((v >> 10) & 31) << 3, ((v >> 5) & 31) << 3, (v & 31) << 3);
    case D3DFMT_A4R4G4B4: return pack(((v >> 12) & 15) << 4, ((v >> 8) & 15) << 4, ((v >> 4) & 15) << 4, (v & 15) << 4);
    case D3DFMT_X4R4G4B4: return pack(255, ((v >> 8) & 15) << 4, ((v >> 4) & 15) << 4, (v & 15) << 4);
    default: return 0;
  }
}

// Kinds without a case, among them A8L8 and the DXT ones, fall to A8R8G8B8, while grey and palette
// images map to X8R8G8B8.
D3DFORMAT DeviceFormatOf(StoredFormat stored) {
  switch (stored) {
    case StoredFormat::X8R8G8B8: return D3DFMT_X8R8G8B8;
    case StoredFormat::R8G8B8: return D3DFMT_R8G8B8;
    case StoredFormat::R5G6B5: return D3DFMT_R5G6B5;
    case StoredFormat::X1R5G5B5: return D3DFMT_X1R5G5B5;
    case StoredFormat::A1R5G5B5: return D3DFMT_A1R5G5B5;
    case StoredFormat::A4R4G4B4: return D3DFMT_A4R4G4B4;
    case StoredFormat::L8:
    case StoredFormat::P8: return D3DFMT_X8R8G8B8;
    default: return D3DFMT_A8R8G8B8;
  }
}

}  // namespace d3dx
