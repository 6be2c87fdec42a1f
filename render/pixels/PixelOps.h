// Processor-side pixel operations between views of any two formats: convert, blend, force alpha.
#pragma once

#include <cstdint>

#include "render/pixels/PixelView.h"

namespace zs {

struct Color;

// Same format: a plain copy; otherwise a conversion.
void CopyPixels(const PixelView& source, const PixelView& destination);
// Converts every pixel; views of different sizes or formats without a routine do nothing.
void ConvertPixels(const PixelView& source, const PixelView& destination);
// Blends every source pixel onto the destination pixel at the same place with the source alpha.
void BlendPixels(const PixelView& source, const PixelView& destination);
// Replaces the alpha of every pixel (low byte of alpha); colour bits stay as they are.
void SetPixelAlpha(const PixelView& view, int alpha);
// One pixel widened into a colour; (0, 0, 0, 0) for a format without a conversion.
Color ReadPixelColor(const void* pixel, int format);

// The packed-word forms behind the operations (r | g << 8 | b << 16 | a << 24), shared with
// the tests and the device layer's readers.
uint32_t WidenPixel(const uint8_t* pixel, int format);
void NarrowPixel(uint32_t rgba, uint8_t* pixel, int format);
uint32_t BlendWord(uint32_t source, uint32_t destination);

}  // namespace zs
