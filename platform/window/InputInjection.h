// Test hook: synthetic input for a window, pushed as SDL events so that it travels the same road
// as real input (SDL queue -> window messages -> window procedure). Returns false when the
// window has no SDL window or SDL refused the event.
#pragma once

#include "platform/win32/WinTypes.h"

namespace winlayer {

// A key by its set-1 scan code (extended keys such as the arrows set `extended`).
bool InjectKey(HWND window, UINT scanCode, bool extended, bool down);
// Text the desktop's input method produced (UTF-8).
bool InjectText(HWND window, const char* utf8);
bool InjectMouseMove(HWND window, int x, int y);
// Button 1 left, 2 middle, 3 right.
bool InjectMouseButton(HWND window, int button, bool down, int x, int y);
// Positive notches turn the wheel away from the user.
bool InjectWheel(HWND window, int notches);
bool InjectClose(HWND window);
bool InjectFocus(HWND window, bool gained);
bool InjectMinimized(HWND window, bool minimized);
bool InjectPointerLeave(HWND window);

}  // namespace winlayer
