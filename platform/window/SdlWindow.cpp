#include "platform/window/SdlWindow.h"

#include <SDL.h>

#include "platform/window/WindowRegistry.h"

SDL_Window* GetSdlWindow(HWND window) {
  winlayer::Window* record = winlayer::FindWindow(window);
  return record ? record->sdl : nullptr;
}
