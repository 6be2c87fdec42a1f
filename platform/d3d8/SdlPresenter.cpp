#include "platform/d3d8/SdlPresenter.h"

#include <SDL.h>

namespace d3d8 {
namespace {

SDL_Surface* WrapPlane(const PixelPlane& plane) {
  // Our planes are 0xAARRGGBB words: SDL's ARGB8888.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(plane.pixels.data()), plane.width,
                                                      plane.height, 32, plane.pitch * 4, SDL_PIXELFORMAT_ARGB8888);
  return s;
}

void DrawCursor(SDL_Window* window, SDL_Surface* target, const SdlPresenter::Cursor& cursor) {
  if (SDL_GetMouseFocus() != window || !cursor.image || cursor.image->width <= 0) return;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  SDL_Surface* image = WrapPlane(*cursor.image);
  if (!image) return;
  SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
  SDL_Rect at{x - cursor.hotSpotX, y - cursor.hotSpotY, cursor.image->width, cursor.image->height};
  SDL_BlitSurface(image, nullptr, target, &at);
  SDL_FreeSurface(image);
}

}  // namespace

void SdlPresenter::Present(SDL_Window* window, const PixelPlane& frame, const Cursor* cursor) {
  if (!window || frame.width <= 0 || frame.height <= 0) return;
  SDL_Surface* target = SDL_GetWindowSurface(window);
  SDL_Surface* source = WrapPlane(frame);
  if (!target || !source) {
    if (source) SDL_FreeSurface(source);
    return;
  }
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  if (target->w == frame.width && target->h == frame.height) {
    SDL_BlitSurface(source, nullptr, target, nullptr);
  } else {
    SDL_Rect all{0, 0, target->w, target->h};
    SDL_BlitScaled(source, nullptr, target, &all);
  }
  SDL_FreeSurface(source);
  if (cursor) DrawCursor(window, target, *cursor);
  SDL_UpdateWindowSurface(window);
}

void SdlPresenter::ApplyMode(SDL_Window* window, bool windowed, int width, int height, int refreshRate) {
  if (!window) return;
  const Uint32 flags = SDL_GetWindowFlags(window);
  if (windowed) {
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) SDL_SetWindowFullscreen(window, 0);
    return;
  }
  SDL_DisplayMode wanted{SDL_PIXELFORMAT_RGB888, width, height, refreshRate, nullptr};
  SDL_DisplayMode closest;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (SDL_GetClosestDisplayMode(display < 0 ? 0 : display, &wanted, &closest) &&
      SDL_SetWindowDisplayMode(window, &closest) == 0 && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0)
    return;
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace d3d8
