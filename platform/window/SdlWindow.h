// Bridge from a window handle to the SDL window behind it, for the layers that present pixels.
#pragma once

#include "platform/win32/WinTypes.h"

struct SDL_Window;

// The SDL window behind a window handle, or null (no window, or headless without one).
SDL_Window* GetSdlWindow(HWND window);

// Where a frame of frameWidth x frameHeight pixels is shown in the SDL window (window coordinates):
// pointer positions reach the window's messages in the frame's pixels, bars included (a point on
// a bar lies outside the frame). Unknown windows are ignored.
void SetShownFrame(SDL_Window* window, int frameWidth, int frameHeight, int x, int y, int width, int height);
