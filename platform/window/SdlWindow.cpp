#include "platform/window/SdlWindow.h"

#include <SDL.h>

#include "platform/window/WindowRegistry.h"

SDL_Window* GetSdlWindow(HWND window) {
  winlayer::Window* record = winlayer::FindWindow(window);
  return record ? record->sdl : nullptr;
}

bool FillWindowClient(HWND window, BYTE red, BYTE green, BYTE blue) {
  SDL_Window* sdl = GetSdlWindow(window);
  SDL_Surface* surface = sdl ? SDL_GetWindowSurface(sdl) : nullptr;
  if (surface == nullptr) {
    return false;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, red, green, blue));
  return SDL_UpdateWindowSurface(sdl) == 0;
}
