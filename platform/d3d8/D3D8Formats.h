// Device formats of the CPU device: sizes, and the row conversions between a format's own
// pixel layout and the 32-bit ARGB planes the device renders in.
#pragma once

#include <cstdint>

#include "platform/d3d8/D3D8Types.h"

namespace d3d8 {

// Bytes per pixel of a format, 0 for a format the device does not know.
int FormatBytes(D3DFORMAT format);
bool IsColorFormat(D3DFORMAT format);
bool IsDepthFormat(D3DFORMAT format);
// Whether a colour format keeps an alpha channel (formats without one sample as opaque).
bool HasAlpha(D3DFORMAT format);
const char* FormatName(D3DFORMAT format);

// Widens count pixels of the format into ARGB (fields of fewer bits are bit-replicated, so the
// largest field value becomes 255), and narrows ARGB back (taking the top bits of each field).
void RowToArgb(D3DFORMAT format, const uint8_t* source, uint32_t* dest, int count);
void RowFromArgb(D3DFORMAT format, const uint32_t* source, uint8_t* dest, int count);

}  // namespace d3d8
