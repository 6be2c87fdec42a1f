/*
 * Holds the pointer and keyboard state that the window layer keeps between SDL events: one heap
 * PointerState and a 256-byte virtual-key table. The SDL event translator feeds it through
 * NotePointerMove, NotePointerLeft, NoteKey and NoteButton. The message queue polls CheckHover and
 * HoverMsLeft to post WM_MOUSEHOVER on time. The Win32 entry points below read and change the same
 * state, so focus, capture and tracking stay consistent with the messages posted.
 */
#include "platform/window/InputState.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/window/MessageQueue.h"
#include "platform/window/WindowRegistry.h"

namespace winlayer {

namespace {

constexpr DWORD kDefaultHoverMs = 400;
// A move of more than 2 pixels on either axis restarts the hover wait; for example, with the
// anchor at (10,10), a move to (12,13) restarts it because dy is 3.
constexpr int kHoverSlop = 2;  // half the system's 4-pixel hover rectangle

struct PointerState {
  POINT cursor{0, 0};  // screen coordinates
  HWND under = nullptr;
  HWND capture = nullptr;
  HWND focus = nullptr;
  HWND foreground = nullptr;
  // At most one window is tracked at a time; trackFlags holds only TME_HOVER and TME_LEAVE bits
  // for that window.
  HWND tracked = nullptr;
  DWORD trackFlags = 0;
  DWORD hoverMs = kDefaultHoverMs;
  // The hover notice is due at hoverStart + hoverMs, compared in wrapping tick arithmetic.
  DWORD hoverStart = 0;
  POINT hoverAnchor{0, 0};  // client coordinates
  bool cursorHidden = false;
  // Created on the first visible SetCursor after video is up and kept for the rest of the process.
  SDL_Cursor* arrow = nullptr;
};

PointerState& Pointer() {
  static auto* state = new PointerState();  // outlives static destructors that destroy windows
  return *state;
}

// Each byte keeps bit 0x80 for down and bit 0 for the toggle of lock keys. The table is seeded
// once, after SDL video is up, from SDL's modifier state, so Caps Lock and Num Lock match the
// desktop. Calls made before video init return it unseeded and try again next time.
BYTE* KeyState() {
  static BYTE state[256] = {};
  static bool seeded = false;
  if (!seeded && SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    seeded = true;
    SDL_Keymod mods = SDL_GetModState();
    state[VK_CAPITAL] = (mods & KMOD_CAPS) ? 1 : 0;
    state[VK_NUMLOCK] = (mods & KMOD_NUM) ? 1 : 0;
  }
  return state;
}

void SetDown(int vk, bool down) {
  // Masking keeps any int inside the 256 entries.
  BYTE& key = KeyState()[vk & 0xFF];
  // Only the down bit changes, so a lock key's toggle survives its release.
  key = static_cast<BYTE>(down ? (key | 0x80) : (key & ~0x80));
}

// The generic key stays down while either side is; releasing the left shift with the right one
// held keeps VK_SHIFT down.
void UpdateGeneric(int generic, int left, int right) {
  SetDown(generic, IsKeyDown(left) || IsKeyDown(right));
}

// MAKELPARAM keeps the low 16 bits of each coordinate, so a negative client coordinate arrives as
// its 16-bit two's complement.
void PostHover(HWND window, POINT anchor) {
  PostToQueue(window, WM_MOUSEHOVER, MouseKeyFlags(),
              MAKELPARAM(static_cast<WORD>(anchor.x), static_cast<WORD>(anchor.y)));
}

}  // namespace

// The screen position is the window's rect origin plus the client point; with rect.left 100 and x
// 20, cursor.x becomes 120. For an unknown window the cursor is left unchanged, yet that window
// still becomes the one under the pointer.
void NotePointerMove(HWND window, int x, int y) {
  PointerState& p = Pointer();
  Window* record = FindWindow(window);
  if (record != nullptr) {
    p.cursor = POINT{record->rect.left + x, record->rect.top + y};
  }
  p.under = window;
  if (p.tracked == window && (p.trackFlags & TME_HOVER) &&
      (std::abs(x - p.hoverAnchor.x) > kHoverSlop || std::abs(y - p.hoverAnchor.y) > kHoverSlop)) {
    p.hoverAnchor = POINT{x, y};
    p.hoverStart = TickCount();
  }
}

// A leave notice is posted only if TME_LEAVE is still armed, but tracking of the window ends in
// any case.
void NotePointerLeft(HWND window) {
  PointerState& p = Pointer();
  if (p.under == window) {
    p.under = nullptr;
  }
  if (p.tracked == window && (p.trackFlags & TME_LEAVE)) {
    PostToQueue(window, WM_MOUSELEAVE, 0, 0);
  }
  // Leaving ends every kind of tracking, as on the system.
  if (p.tracked == window) {
    p.trackFlags = 0;
    p.tracked = nullptr;
  }
}

void SetForeground(HWND window) { Pointer().foreground = window; }

// Clears every slot that names the destroyed window; the SDL mouse capture is not released here.
void ForgetInputOf(HWND window) {
  PointerState& p = Pointer();
  for (HWND* slot : {&p.under, &p.capture, &p.focus, &p.foreground, &p.tracked}) {
    if (*slot == window) {
      *slot = nullptr;
    }
  }
}

// The signed difference keeps the test right across tick wrap: with hoverStart 0xFFFFFF00 and
// hoverMs 400, the deadline wraps to 0x90, and now 0x100 gives 112, which is due.
void CheckHover(DWORD now) {
  PointerState& p = Pointer();
  if (p.tracked == nullptr || !(p.trackFlags & TME_HOVER) || p.under != p.tracked) {
    return;
  }
  if (static_cast<int32_t>(now - (p.hoverStart + p.hoverMs)) >= 0) {
    // Clearing the hover bit makes the notice a one-shot; the window must call TrackMouseEvent
    // again for another.
    p.trackFlags &= ~TME_HOVER;
    PostHover(p.tracked, p.hoverAnchor);
  }
}

int HoverMsLeft(DWORD now) {
  PointerState& p = Pointer();
  if (p.tracked == nullptr || !(p.trackFlags & TME_HOVER) || p.under != p.tracked) {
    return -1;
  }
  int32_t left = static_cast<int32_t>(p.hoverStart + p.hoverMs - now);
  // An overdue deadline reports 0 so the waiting loop does not sleep.
  return left < 0 ? 0 : left;
}

void NoteKey(int virtualKey, bool extended, bool down) {
  BYTE* state = KeyState();
  // The down bit is read before SetDown changes it, so only the transition from up to down flips
  // the toggle and auto-repeated downs do not.
  if (down && !IsKeyDown(virtualKey) &&
      (virtualKey == VK_CAPITAL || virtualKey == VK_NUMLOCK || virtualKey == VK_SCROLL)) {
    state[virtualKey] ^= 1;
  }
  switch (virtualKey) {
    case VK_SHIFT:
      // The side of a shift key is not in the virtual key; the scan code tells it.
      SetDown(extended ? VK_RSHIFT : VK_LSHIFT, down);
      UpdateGeneric(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
      return;
    case VK_CONTROL:
      // As with shift, the extended flag marks the right control key.
      SetDown(extended ? VK_RCONTROL : VK_LCONTROL, down);
      UpdateGeneric(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
      return;
    case VK_MENU:
      // For VK_MENU (Alt), the extended flag marks the right-hand key.
      SetDown(extended ? VK_RMENU : VK_LMENU, down);
      UpdateGeneric(VK_MENU, VK_LMENU, VK_RMENU);
      return;
    default:
      SetDown(virtualKey, down);
  }
}

bool IsKeyDown(int virtualKey) { return (KeyState()[virtualKey & 0xFF] & 0x80) != 0; }

void NoteButton(int virtualKey, bool down) { SetDown(virtualKey, down); }

WPARAM MouseKeyFlags() {
  WPARAM flags = 0;
  flags |= IsKeyDown(VK_LBUTTON) ? MK_LBUTTON : 0;
  flags |= IsKeyDown(VK_RBUTTON) ? MK_RBUTTON : 0;
  flags |= IsKeyDown(VK_MBUTTON) ? MK_MBUTTON : 0;
  flags |= IsKeyDown(VK_SHIFT) ? MK_SHIFT : 0;
  flags |= IsKeyDown(VK_CONTROL) ? MK_CONTROL : 0;
  return flags;
}

}  // namespace winlayer

using namespace winlayer;

// The caller's buffer must hold 256 bytes.
BOOL GetKeyboardState(BYTE* state) {
  std::memcpy(state, KeyState(), 256);
  return TRUE;
}

SHORT GetKeyState(int virtualKey) {
  BYTE key = KeyState()[virtualKey & 0xFF];
  // The down bit becomes the sign bit 0x8000 and the toggle the low bit; Caps Lock held while on
  // (0x81) gives 0x8001, a negative SHORT.
  return static_cast<SHORT>(((key & 0x80) ? 0x8000 : 0) | (key & 1));
}

// Null requests and unknown windows fail. A cancel clears only the named bits, and only on the
// window currently tracked, yet returns TRUE either way. If the pointer is over another window,
// nothing is armed. Moving tracking to a new window drops the old window's flags, and the hover
// anchor is the current cursor in the window's client coordinates.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* request) {
  PointerState& p = Pointer();
  if (request == nullptr || FindWindow(request->hwndTrack) == nullptr) {
    return FALSE;
  }
  if (request->dwFlags & TME_CANCEL) {
    if (p.tracked == request->hwndTrack) {
      p.trackFlags &= ~(request->dwFlags & (TME_HOVER | TME_LEAVE));
    }
    return TRUE;
  }
  if (p.under != request->hwndTrack) {
    // Asking for a leave notice while the pointer is elsewhere gets it at once.
    if (request->dwFlags & TME_LEAVE) {
      PostToQueue(request->hwndTrack, WM_MOUSELEAVE, 0, 0);
    }
    return TRUE;
  }
  if (p.tracked != request->hwndTrack) {
    p.trackFlags = 0;
  }
  p.tracked = request->hwndTrack;
  p.trackFlags |= request->dwFlags & (TME_HOVER | TME_LEAVE);
  if (request->dwFlags & TME_HOVER) {
    p.hoverMs = request->dwHoverTime == HOVER_DEFAULT ? kDefaultHoverMs : request->dwHoverTime;
    p.hoverStart = TickCount();
    POINT client = p.cursor;
    ScreenToClient(request->hwndTrack, &client);
    p.hoverAnchor = client;
  }
  return TRUE;
}

// The window is stored without being looked up, and the previous capture is returned even when it
// is the same window.
HWND SetCapture(HWND window) {
  HWND previous = Pointer().capture;
  Pointer().capture = window;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_CaptureMouse(SDL_TRUE);  // not every video driver can; the message flow does not depend on it
  }
  return previous;
}

BOOL ReleaseCapture() {
  Pointer().capture = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_CaptureMouse(SDL_FALSE);
  }
  return TRUE;
}

HWND GetCapture() { return Pointer().capture; }

HWND SetFocus(HWND window) {
  HWND previous = Pointer().focus;
  // An unknown window leaves focus unchanged, but the previous focus is still returned; null
  // clears focus.
  if (window == nullptr || FindWindow(window) != nullptr) {
    Pointer().focus = window;
  }
  return previous;
}

HWND GetFocus() { return Pointer().focus; }

HWND GetForegroundWindow() { return Pointer().foreground; }

// Only raises the SDL window; the foreground field changes through SetForeground, not here.
BOOL SetForegroundWindow(HWND window) {
  Window* record = FindWindow(window);
  if (record == nullptr) {
    return FALSE;
  }
  if (record->sdl != nullptr) {
    SDL_RaiseWindow(record->sdl);
  }
  return TRUE;
}

BOOL GetCursorPos(POINT* point) {
  *point = Pointer().cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  Pointer().cursor = POINT{x, y};
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_WarpMouseGlobal(x, y);
  }
  return TRUE;
}

HCURSOR LoadCursorW(HINSTANCE, LPCWSTR name) {
  // Names are compared by pointer identity; the arrow is the only known cursor, and 1 is its token
  // handle.
  return name == IDC_ARROW ? reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(1)) : nullptr;
}

// Reports the previous cursor as the arrow token or null, according to the hidden flag. Before
// video init only that flag is recorded. If the system arrow cannot be created, the cursor is
// still shown with whatever cursor SDL has.
HCURSOR SetCursor(HCURSOR cursor) {
  PointerState& p = Pointer();
  HCURSOR previous = p.cursorHidden ? nullptr : LoadCursorW(nullptr, IDC_ARROW);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    p.cursorHidden = cursor == nullptr;
    return previous;
  }
  if (cursor == nullptr) {
    SDL_ShowCursor(SDL_DISABLE);
  } else {
    if (p.arrow == nullptr) {
      p.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    }
    if (p.arrow != nullptr) {
      SDL_SetCursor(p.arrow);
    }
    SDL_ShowCursor(SDL_ENABLE);
  }
  p.cursorHidden = cursor == nullptr;
  return previous;
}
