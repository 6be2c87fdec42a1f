#include "platform/d3d8/SdlPresenter.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "platform/window/SdlWindow.h"

namespace d3d8 {
namespace {

constexpr const char* kFrameTexture = "d3d8.frame";
constexpr const char* kCursorTexture = "d3d8.cursor";
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, the driver's name

// A GL driver that rasterizes on the CPU (no GPU at hand) costs more than SDL's own software
// renderer: scaling and uploading through it took most of the idle CPU.
bool RendersOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current right after its creation.
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, software)) return true;
  return false;
}

SDL_Renderer* RendererOf(SDL_Window* window) {
  if (SDL_Renderer* renderer = SDL_GetRenderer(window)) return renderer;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer && RendersOnTheCpu(renderer)) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    if (!(info.flags & SDL_RENDERER_SOFTWARE)) {
      SDL_DestroyRenderer(renderer);
      // The window surface itself must not go through the CPU's GL either.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  static bool told = false;  // once: a window without a renderer is asked again every frame
  if (!renderer && !told) {
    told = true;
    SDL_Log("d3d8: no renderer for the window, frames are not shown: %s", SDL_GetError());
  }
  return renderer;
}

// A streaming texture of that size kept with the window (the renderer owns and frees it).
SDL_Texture* TextureOf(SDL_Window* window, SDL_Renderer* renderer, const char* key, int width, int height) {
  auto* texture = static_cast<SDL_Texture*>(SDL_GetWindowData(window, key));
  int w = 0, h = 0;
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width && h == height)
    return texture;
  if (texture) SDL_DestroyTexture(texture);
  // Our planes are 0xAARRGGBB words: SDL's ARGB8888.
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  SDL_SetWindowData(window, key, texture);
  return texture;
}

bool Upload(SDL_Texture* texture, const PixelPlane& plane) {
  return SDL_UpdateTexture(texture, nullptr, plane.pixels.data(), plane.pitch * 4) == 0;
}

void DrawCursor(SDL_Window* window, SDL_Renderer* renderer, const SdlPresenter::Cursor& cursor, int outputWidth) {
  if (SDL_GetMouseFocus() != window || !cursor.image || cursor.image->width <= 0) return;
  SDL_Texture* image = TextureOf(window, renderer, kCursorTexture, cursor.image->width, cursor.image->height);
  if (!image || !Upload(image, *cursor.image)) return;
  SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
  int x = 0, y = 0, windowWidth = 0, windowHeight = 0;
  SDL_GetMouseState(&x, &y);
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  // Like a hardware cursor: at the pointer, in the window's own pixels, never scaled.
  if (windowWidth > 0 && outputWidth != windowWidth) {
    x = x * outputWidth / windowWidth;
    y = y * outputWidth / windowWidth;
  }
  const SDL_Rect at{x - cursor.hotSpotX, y - cursor.hotSpotY, cursor.image->width, cursor.image->height};
  SDL_RenderCopy(renderer, image, nullptr, &at);
}

}  // namespace

SdlPresenter::Rect SdlPresenter::Fit(int frameWidth, int frameHeight, int outputWidth, int outputHeight) {
  if (frameWidth <= 0 || frameHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return {0, 0, 0, 0};
  int width = outputWidth;
  int height = static_cast<int>(int64_t{outputWidth} * frameHeight / frameWidth);
  if (height > outputHeight) {
    height = outputHeight;
    width = static_cast<int>(int64_t{outputHeight} * frameWidth / frameHeight);
  }
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

void SdlPresenter::Present(SDL_Window* window, const PixelPlane& frame, const Cursor* cursor) {
  if (!window || frame.width <= 0 || frame.height <= 0) return;
  SDL_Renderer* renderer = RendererOf(window);
  if (!renderer) return;
  SDL_Texture* texture = TextureOf(window, renderer, kFrameTexture, frame.width, frame.height);
  if (!texture || !Upload(texture, frame)) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  const Rect fit = Fit(frame.width, frame.height, outputWidth, outputHeight);
  // Only bars need clearing: a frame that covers the output is one fill of the screen less.
  if (fit.width != outputWidth || fit.height != outputHeight) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  const SDL_Rect shown{fit.x, fit.y, fit.width, fit.height};
  SDL_RenderCopy(renderer, texture, nullptr, &shown);
  if (cursor) DrawCursor(window, renderer, *cursor, outputWidth);
  SDL_RenderPresent(renderer);

  // Pointer positions come in window coordinates, which differ from the output's on high-DPI screens.
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  if (outputWidth > 0 && outputHeight > 0 && windowWidth > 0 && windowHeight > 0) {
    auto toWindowX = [&](int v) { return static_cast<int>(int64_t{v} * windowWidth / outputWidth); };
    auto toWindowY = [&](int v) { return static_cast<int>(int64_t{v} * windowHeight / outputHeight); };
    SetShownFrame(window, frame.width, frame.height, toWindowX(fit.x), toWindowY(fit.y), toWindowX(fit.width),
                  toWindowY(fit.height));
  }
}

void SdlPresenter::ApplyMode(SDL_Window* window, bool windowed, int width, int height, int refreshRate) {
  if (!window) return;
  const Uint32 flags = SDL_GetWindowFlags(window);
  if (windowed) {
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) {
      SDL_SetWindowFullscreen(window, 0);
      // Leaving full screen restores whatever size the window had last; a window shows its frame
      // at the frame's own size.
      if (width > 0 && height > 0) SDL_SetWindowSize(window, width, height);
    }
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
