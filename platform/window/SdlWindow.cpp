/*
 * Links window handles to their SDL windows and records where a presenter shows a frame inside
 * each SDL window. ToClientPoint uses that record to map pointer positions back into frame pixels.
 * While the recorded rectangle or frame size is not positive, points pass through unchanged.
 */
#include "platform/window/SdlWindow.h"

#include <SDL.h>

#include <cmath>

#include "platform/window/WindowRegistry.h"

SDL_Window* GetSdlWindow(HWND window) {
  winlayer::Window* record = winlayer::FindWindow(window);
  return record ? record->sdl : nullptr;
}

void SetShownFrame(SDL_Window* window, int frameWidth, int frameHeight, int x, int y, int width, int height) {
  // A null SDL window or an unregistered SDL id is ignored.
  winlayer::Window* record = window ? winlayer::FindWindowBySdlId(SDL_GetWindowID(window)) : nullptr;
  if (!record) return;
  record->picture = SDL_Rect{x, y, width, height};
  record->pictureWidth = frameWidth;
  record->pictureHeight = frameHeight;
}

namespace winlayer {

POINT ToClientPoint(const Window& window, int x, int y) {
  const SDL_Rect& shown = window.picture;
  // Points are returned unchanged when no frame is recorded, or when the frame fills the window at
  // 1:1.
  if (shown.w <= 0 || shown.h <= 0 || window.pictureWidth <= 0 || window.pictureHeight <= 0 ||
      (shown.x == 0 && shown.y == 0 && shown.w == window.pictureWidth && shown.h == window.pictureHeight))
    return POINT{x, y};
  // The frame pixel under the centre of the window pixel.
  auto map = [](int at, int origin, int shownSize, int frameSize) {
    // Take a 320-wide frame shown at x=80, 640 wide. Window x=81 gives (1.5)*320/640 = 0.75, which
    // floors to 0. Window x=79 gives -0.25, which floors to -1, so bar points land outside the
    // frame.
    return static_cast<LONG>(std::floor((at - origin + 0.5) * frameSize / shownSize));
  };
  return POINT{map(x, shown.x, shown.w, window.pictureWidth), map(y, shown.y, shown.h, window.pictureHeight)};
}

}  // namespace winlayer
