// Shows device frames in the SDL window behind a device window, with the device's cursor
// image on top, and switches that window between windowed and full-screen modes.
#pragma once

#include "platform/d3d8/PixelPlane.h"

struct SDL_Window;

namespace d3d8 {

class SdlPresenter {
 public:
  struct Cursor {
    const PixelPlane* image;
    int hotSpotX;
    int hotSpotY;
  };

  // Copies the frame into the window (scaled when the window's size differs); cursor may be null.
  static void Present(SDL_Window* window, const PixelPlane& frame, const Cursor* cursor);
  // Full screen takes the display mode of that size (or the desktop when the mode change fails).
  static void ApplyMode(SDL_Window* window, bool windowed, int width, int height, int refreshRate);
};

}  // namespace d3d8
