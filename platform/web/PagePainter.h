// Draws a laid-out page into 32-bit pixels (ARGB words, that is B, G, R, A bytes in memory).
#pragma once

#include <cstdint>

#include "platform/web/PageLayout.h"

namespace web {

// The page's top line is scrollY; the pixels start as clearColor.
void PaintPage(const PageLayout& layout, int scrollY, FontCache& fonts, uint32_t clearColor, uint32_t* pixels,
               int width, int height);

}  // namespace web
