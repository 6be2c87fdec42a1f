#include "platform/window/SdlWindow.h"

SDL_Window* GetSdlWindow(HWND) { return nullptr; }
