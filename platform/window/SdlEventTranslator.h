// Turns SDL events into the window messages the system would post for them. Internal.
#pragma once

#include <SDL.h>

namespace winlayer {

void TranslateSdlEvent(const SDL_Event& event);

}  // namespace winlayer
