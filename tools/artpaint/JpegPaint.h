// Drawing opaque build-time art: an image is a function giving each pixel's colour, written out
// as a baseline JPEG (the alpha of the colours is ignored).
#pragma once

#include <filesystem>

#include "tools/artpaint/PngPaint.h"

namespace artpaint {

// Creates the folders on the way; false when the file could not be written whole.
bool WriteJpeg(const std::filesystem::path& path, int width, int height, const Painter& paint, int quality);

}  // namespace artpaint
