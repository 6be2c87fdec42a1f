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
  struct Rect {
    int x, y, width, height;
  };

  // Shows the frame through the window's renderer, scaled to fit the window with its shape kept
  // (black bars fill the rest), and tells the window layer where it lies so pointer positions
  // arrive in the frame's pixels. Waits for the display's refresh where the renderer can.
  // cursor may be null.
  static void Present(SDL_Window* window, const PixelPlane& frame, const Cursor* cursor);
  // Full screen takes the display mode of that size (or the desktop when the mode change fails);
  // back to a window, the window takes the frame's size again.
  static void ApplyMode(SDL_Window* window, bool windowed, int width, int height, int refreshRate);
  // The largest rectangle of the frame's shape that fits the output, centred.
  static Rect Fit(int frameWidth, int frameHeight, int outputWidth, int outputHeight);
};

}  // namespace d3d8
