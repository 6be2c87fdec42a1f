// The pixel format codes every piece that touches pixels uses, and their sizes.
#pragma once

#include <cstdint>

namespace zs {

// 32-bit format codes; 0 means "no format, let the default apply". Functions take plain ints
// because callers pass codes from data that may be out of range.
enum PixelFormat : int32_t {
  FormatNone = 0,
  A8 = 1,
  Grey = 2,  // source only: a decoder's one-component layout, grey level in byte 0
  A8R8G8B8 = 3,
  A8B8G8R8 = 4,  // the byte order of zs::Color
  R8G8B8 = 5,
  X8R8G8B8 = 6,
  R5G6B5 = 7,
  A4R4G4B4 = 8,
  R4G4B4A4 = 9,
  A1R5G5B5 = 10,
  R5G5B5A1 = 11,
};

// Bytes per pixel of a format: every unknown code counts as 4.
constexpr int BytesPerPixel(int format) {
  switch (format) {
    case A8: return 1;
    case R8G8B8: return 3;
    case R5G6B5:
    case A4R4G4B4:
    case R4G4B4A4:
    case A1R5G5B5:
    case R5G5B5A1: return 2;
    default: return 4;
  }
}

}  // namespace zs
