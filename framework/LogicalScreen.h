// The logical screen size items default to and the pointer position drags follow.
#pragma once

#include <cstdint>

#include "shell/geometry/Point.h"

namespace zs {

// The display's logical size; 800 x 600 before the display is initialised.
int32_t GetLogicalWidth();
int32_t GetLogicalHeight();
// The last pointer position the application's event queue reported, in logical pixels.
zs::Point GetMousePosition();

}  // namespace zs
