// Narrowing and widening of single pixels between 0xAARRGGBB values and the device formats the
// extension library writes: a narrowed channel keeps its top bits, a widened one gets zero low
// bits (no rounding, no bit replication).
#pragma once

#include <cstdint>

#include "platform/d3d8/D3D8Types.h"
#include "platform/d3dx/DecodedImage.h"

namespace d3dx {

// Bytes per pixel of a format this layer converts, 0 for the others.
uint32_t DeviceFormatBytes(D3DFORMAT format);
void StorePixel(D3DFORMAT format, uint32_t argb, uint8_t* pixel);
uint32_t LoadPixel(D3DFORMAT format, const uint8_t* pixel);
// The device format nearest to what a file stored.
D3DFORMAT DeviceFormatOf(StoredFormat stored);

}  // namespace d3dx
