// The keyboard as the system describes it: SDL keys to virtual keys and set-1 scan codes.
// Internal to the window layer.
#pragma once

#include <SDL.h>

#include "platform/window/WinUser.h"

namespace winlayer {

struct KeyInfo {
  int virtualKey = 0;
  UINT scanCode = 0;
  bool extended = false;
};

// False for keys the system has no virtual key for.
bool KeyFromSdl(SDL_Scancode scancode, KeyInfo* key);
// The SDL key of a set-1 scan code (and extended flag), for injecting input by scan code.
SDL_Scancode SdlScancodeOf(UINT scanCode, bool extended);

}  // namespace winlayer
