// Bridge from a window handle to the SDL window behind it, for the layers that present pixels.
#pragma once

#include "platform/win32/WinTypes.h"

struct SDL_Window;

// The SDL window behind a window handle, or null (no window, or headless without one).
SDL_Window* GetSdlWindow(HWND window);
