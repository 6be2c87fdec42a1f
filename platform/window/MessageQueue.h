// The thread's message queue behind PeekMessageW / WaitMessage: posted messages, the quit flag,
// window timers and the hover timer. Internal to the window layer.
#pragma once

#include "platform/window/WinUser.h"

namespace winlayer {

// Milliseconds of the system tick count that message times use.
DWORD TickCount();
void PostToQueue(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Puts a message in front of the others, as TranslateMessage does with the characters it makes.
void PostToFront(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Drops every queued message and timer of a window that is being destroyed.
void ForgetWindow(HWND window);

}  // namespace winlayer
