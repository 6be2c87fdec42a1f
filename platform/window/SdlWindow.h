// Bridge from a window handle to the SDL window behind it, for the layers that present pixels.
#pragma once

#include "platform/win32/WinTypes.h"

struct SDL_Window;

// The SDL window behind a window handle, or null (no window, or headless without one).
SDL_Window* GetSdlWindow(HWND window);

// Fills the client area with one colour and shows it, through the window's own framebuffer:
// the picture of a display that has no device yet. False when the window has no framebuffer.
bool FillWindowClient(HWND window, BYTE red, BYTE green, BYTE blue);
