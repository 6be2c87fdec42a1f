#include "platform/window/WinUser.h"

// A fixed pseudo-handle: no window of the table ever has it, and nothing is drawn to it.
HWND GetDesktopWindow() { return reinterpret_cast<HWND>(static_cast<intptr_t>(-4)); }
