/*
 * Converts each SDL event into the window messages a Win32 window would receive, and posts them to
 * the target window's queue. TranslateSdlEvent picks one handler per event kind. Each handler
 * looks the window up by its SDL id and drops events for unknown windows. Before posting, handlers
 * update shared input state: key and button state, pointer position, foreground, the minimized
 * flag and the rectangle. A procedure that queries that state while handling the message therefore
 * already sees it. Text events reuse the scan field recorded by the most recent key down.
 */
#include "platform/window/SdlEventTranslator.h"

#include "platform/window/InputState.h"
#include "platform/window/KeyboardMap.h"
#include "platform/window/MessageQueue.h"
#include "platform/win32/Utf8.h"
#include "platform/window/WindowRegistry.h"

namespace winlayer {

namespace {

// Zero until any key goes down, so text arriving before a key event carries no scan code in its
// lparam.
UINT g_lastScanField = 0;  // scan code and extended bit of the last key down, for characters

// Each coordinate is truncated to 16 bits, x in the low word and y in the high word. A negative
// point, such as one on a bar left of the frame, survives as its two's-complement word: -3 becomes
// 0xFFFD.
LPARAM ClientPoint(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

Window* WindowOf(Uint32 sdlId) { return FindWindowBySdlId(sdlId); }

// The low word of wparam is WA_ACTIVE or WA_INACTIVE, and the high word is 1 when the window is
// minimized.
void Activate(Window* window, bool active, bool minimized) {
  WORD state = active ? WA_ACTIVE : WA_INACTIVE;
  PostToQueue(window->handle, WM_ACTIVATE, MAKELONG(state, minimized ? 1 : 0), 0);
}

void OnWindowEvent(const SDL_WindowEvent& event) {
  Window* window = WindowOf(event.windowID);
  if (window == nullptr) {
    return;
  }
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetForeground(window->handle);
      Activate(window, true, false);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Foreground is cleared only if this window still holds it, so a focus loss never clears
      // another window's foreground status.
      if (GetForegroundWindow() == window->handle) {
        SetForeground(nullptr);
      }
      Activate(window, false, window->minimized);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      window->minimized = true;
      Activate(window, false, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      // A restore with no prior minimize recorded here posts nothing; the window comes back active
      // only if it is still the foreground window.
      if (window->minimized) {
        window->minimized = false;
        Activate(window, GetForegroundWindow() == window->handle, false);
      }
      break;
    case SDL_WINDOWEVENT_CLOSE:
      PostToQueue(window->handle, WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      NotePointerLeft(window->handle);
      break;
    case SDL_WINDOWEVENT_MOVED: {
      // Moving keeps the size by reapplying the old width and height at the new origin:
      // {10,10,650,490} moved to (100,50) becomes {100,50,740,530}.
      LONG w = window->rect.right - window->rect.left;
      LONG h = window->rect.bottom - window->rect.top;
      window->rect = RECT{event.data1, event.data2, event.data1 + w, event.data2 + h};
      break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A size change keeps the top-left corner and moves only the right and bottom edges.
      window->rect.right = window->rect.left + event.data1;
      window->rect.bottom = window->rect.top + event.data2;
      break;
    default:
      break;
  }
}

void OnKey(const SDL_KeyboardEvent& event) {
  Window* window = WindowOf(event.windowID);
  KeyInfo key;
  // Events for unknown windows, and scancodes KeyFromSdl cannot map, are dropped.
  if (window == nullptr || !KeyFromSdl(event.keysym.scancode, &key)) {
    return;
  }
  bool down = event.state == SDL_PRESSED;
  // The previous state is read before NoteKey updates it; it feeds the repeat bit below.
  bool wasDown = IsKeyDown(key.virtualKey);
  // NoteKey runs before the Alt test, so releasing Alt already reads Alt as up. The second term of
  // altHeld keeps that release flagged as Alt held.
  NoteKey(key.virtualKey, key.extended, down);
  // Alt held without Ctrl (and F10) makes the system-key variants, as on the system.
  bool altHeld = IsKeyDown(VK_MENU) || (!down && key.virtualKey == VK_MENU);
  bool system = (altHeld && !IsKeyDown(VK_CONTROL)) || key.virtualKey == VK_F10;
  // The scan code sits in the low 8 bits and the extended flag in bit 8. For example, scan code
  // 0x4B with the extended flag gives 0x14B.
  UINT scanField = key.scanCode | (key.extended ? 0x100u : 0u);
  // Repeat count 1 goes in bits 0–15, the scan field from bit 16, Alt context in bit 29, previous
  // state in bit 30 and the transition in bit 31.
  uintptr_t lparam = 1 | (static_cast<uintptr_t>(scanField) << 16);
  lparam |= altHeld ? (1u << 29) : 0u;
  // For a press, bit 30 is set only when the key was already down (auto-repeat); for a release it
  // is always set.
  lparam |= (down ? wasDown : true) ? (1u << 30) : 0u;
  lparam |= down ? 0u : (1u << 31);
  // Only presses record the scan field, since text follows a press.
  if (down) {
    g_lastScanField = scanField;
  }
  UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  PostToQueue(window->handle, message, static_cast<WPARAM>(key.virtualKey), static_cast<LPARAM>(lparam));
}

void OnText(const SDL_TextInputEvent& event) {
  Window* window = WindowOf(event.windowID);
  if (window == nullptr) {
    return;
  }
  // Like key messages, text typed with Alt held and Ctrl up becomes WM_SYSCHAR.
  bool system = IsKeyDown(VK_MENU) && !IsKeyDown(VK_CONTROL);
  LPARAM lparam = static_cast<LPARAM>(1 | (static_cast<uintptr_t>(g_lastScanField) << 16));
  // Each UTF-16 unit is posted separately, so a character above U+FFFF arrives as two messages,
  // high surrogate first, both carrying the last key down's lparam.
  for (char16_t unit : Utf8ToUtf16(event.text)) {
    PostToQueue(window->handle, system ? WM_SYSCHAR : WM_CHAR, unit, lparam);
  }
}

void OnMotion(const SDL_MouseMotionEvent& event) {
  Window* window = WindowOf(event.windowID);
  if (window == nullptr) {
    return;
  }
  // SDL window coordinates are mapped into frame pixels before any state or message sees them.
  const POINT at = ToClientPoint(*window, event.x, event.y);
  NotePointerMove(window->handle, at.x, at.y);
  // WM_SETCURSOR is queued ahead of the move, carrying HTCLIENT and the mouse message, so
  // DefWindowProcW can apply the class cursor before the move is handled.
  PostToQueue(window->handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(window->handle),
              MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  PostToQueue(window->handle, WM_MOUSEMOVE, MouseKeyFlags(), ClientPoint(at.x, at.y));
}

void OnButton(const SDL_MouseButtonEvent& event) {
  Window* window = WindowOf(event.windowID);
  if (window == nullptr) {
    return;
  }
  static constexpr struct {
    Uint8 sdl;
    int vk;
    UINT down, up, doubleClick;
  } kButtons[] = {
      {SDL_BUTTON_LEFT, VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
      {SDL_BUTTON_MIDDLE, VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK},
      {SDL_BUTTON_RIGHT, VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
  };
  // Only left, middle and right have entries; other SDL buttons post nothing.
  for (const auto& b : kButtons) {
    if (b.sdl != event.button) {
      continue;
    }
    bool down = event.state == SDL_PRESSED;
    NoteButton(b.vk, down);
    const POINT at = ToClientPoint(*window, event.x, event.y);
    NotePointerMove(window->handle, at.x, at.y);
    UINT message = down ? b.down : b.up;
    // A double-click message needs a press with exactly two clicks and a class with CS_DBLCLKS. A
    // third quick click (clicks == 3) posts a plain down.
    if (down && event.clicks == 2 && (window->classStyle & CS_DBLCLKS)) {
      message = b.doubleClick;
    }
    // Only presses get a preceding WM_SETCURSOR, with the chosen down or double-click message in
    // its high word.
    if (down) {
      PostToQueue(window->handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(window->handle),
                  MAKELPARAM(HTCLIENT, static_cast<WORD>(message)));
    }
    PostToQueue(window->handle, message, MouseKeyFlags(), ClientPoint(at.x, at.y));
  }
}

void OnWheel(const SDL_MouseWheelEvent& event) {
  Window* window = WindowOf(event.windowID);
  // Purely horizontal scrolling (y == 0) posts nothing.
  if (window == nullptr || event.y == 0) {
    return;
  }
  // Flipped input is negated so that the sign always means the same physical direction.
  int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
  // Positive deltas turn away from the user; the delta sits in the high word.
  auto delta = static_cast<WORD>(static_cast<SHORT>(notches * WHEEL_DELTA));
  // The position comes from GetCursorPos rather than from the event, and is packed unchanged into
  // lparam.
  POINT cursor;
  GetCursorPos(&cursor);
  // The low word carries MouseKeyFlags; the high word carries notches times WHEEL_DELTA. Two
  // notches give 240, and -1 gives 0xFF88.
  PostToQueue(window->handle, WM_MOUSEWHEEL, MAKELONG(static_cast<WORD>(MouseKeyFlags()), delta),
              ClientPoint(cursor.x, cursor.y));
}

// A termination request (Ctrl+C in the terminal) asks every window to close, like a logoff.
void OnQuit() {
  // Only windows backed by an SDL window receive WM_CLOSE; message-only and child windows are
  // skipped.
  for (HWND handle : AllWindows()) {
    Window* window = FindWindow(handle);
    if (window != nullptr && window->sdl != nullptr) {
      PostToQueue(handle, WM_CLOSE, 0, 0);
    }
  }
}

}  // namespace

// Unlisted event types are ignored; key down and up share one handler, as do button down and up.
void TranslateSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;
    case SDL_TEXTINPUT: OnText(event.text); break;
    case SDL_MOUSEMOTION: OnMotion(event.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
    case SDL_MOUSEWHEEL: OnWheel(event.wheel); break;
    case SDL_QUIT: OnQuit(); break;
    default: break;
  }
}

}  // namespace winlayer
