// The picture shown in place of an image that cannot be loaded: coloured noise with the
// resource id and the file path written over it, so the missing file is obvious on screen.
#pragma once

#include <string>

#include "render/surfaces/MemorySurface.h"

namespace zs {

constexpr int kAnimPlaceholderSize = 256;

// A 256 x 256 A8R8G8B8 surface, fully opaque.
MemorySurfacePtr MakeAnimPlaceholder(const std::wstring& id, const std::wstring& file);

}  // namespace zs
