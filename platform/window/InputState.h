// What the window layer remembers about the pointer and the keyboard between SDL events: the
// cursor position, the window under the pointer and its hover/leave tracking, focus, capture,
// the foreground window and the virtual-key state. Internal to the window layer.
#pragma once

#include "platform/window/WinUser.h"

namespace winlayer {

// The pointer moved over a window (client coordinates).
void NotePointerMove(HWND window, int x, int y);
// The pointer left a window: a requested leave notice is posted.
void NotePointerLeft(HWND window);
void SetForeground(HWND window);
void ForgetInputOf(HWND window);
// Posts the hover notice once the pointer rested long enough; and how long until then (-1: none).
void CheckHover(DWORD now);
int HoverMsLeft(DWORD now);
// Keyboard state updates from key events (virtual key, down or up; sided keys update both).
void NoteKey(int virtualKey, bool extended, bool down);
bool IsKeyDown(int virtualKey);
// The MK_ flags of mouse messages.
WPARAM MouseKeyFlags();
void NoteButton(int virtualKey, bool down);

}  // namespace winlayer
