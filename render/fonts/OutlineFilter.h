// The soft outline of a font atlas: every glyph's coverage spread over a disc of the outline
// width, in one colour.
#pragma once

#include "render/pixels/PixelView.h"
#include "shell/geometry/Color.h"

namespace zs {

// Both views 32-bit A8R8G8B8 of the same size, else nothing happens; widths from 15 on,
// negative ones and not-a-number leave the destination as it is.
void ApplyOutlineFilter(const PixelView& source, const PixelView& destination, const Color& color, float width);

}  // namespace zs
