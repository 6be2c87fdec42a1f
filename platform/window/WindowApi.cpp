// Window classes and windows over SDL windows.
#include <SDL.h>

#include <algorithm>

#include "platform/window/InputState.h"
#include "platform/window/MessageQueue.h"
#include "platform/win32/Utf8.h"
#include "platform/window/WindowRegistry.h"

using namespace winlayer;

namespace {

// These sizes are used when CreateWindowExW gets CW_USEDEFAULT for width or height.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

Uint32 SdlFlagsOf(DWORD style, DWORD exStyle) {
  Uint32 flags = (style & WS_VISIBLE) ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  // A window stays bordered only when both bits of WS_CAPTION are set; WS_BORDER alone still gives
  // a borderless SDL window.
  if ((style & WS_CAPTION) != WS_CAPTION) {
    flags |= SDL_WINDOW_BORDERLESS;
  }
  if (exStyle & WS_EX_TOPMOST) {
    flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  }
  if (exStyle & WS_EX_TOOLWINDOW) {
    flags |= SDL_WINDOW_SKIP_TASKBAR;
  }
  return flags;
}

// The window's real place, once the desktop has placed it.
void ReadBackRect(Window* window) {
  // The record is overwritten with the position and size SDL reports, which matters when
  // SDL_WINDOWPOS_UNDEFINED let the desktop choose.
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window->sdl, &x, &y);
  SDL_GetWindowSize(window->sdl, &w, &h);
  window->rect = RECT{x, y, x + w, y + h};
}

bool CreateSdlWindow(Window* window, int x, int y, int width, int height) {
  if (!EnsureVideo()) {
    return false;
  }
  std::string title = WideToUtf8(window->text);
  int sx = x == CW_USEDEFAULT ? static_cast<int>(SDL_WINDOWPOS_UNDEFINED) : x;
  // Both coordinates follow x: when x is CW_USEDEFAULT, y is ignored too.
  int sy = x == CW_USEDEFAULT ? static_cast<int>(SDL_WINDOWPOS_UNDEFINED) : y;
  // Width and height are clamped to at least 1 pixel.
  window->sdl = SDL_CreateWindow(title.c_str(), sx, sy, std::max(width, 1), std::max(height, 1),
                                 SdlFlagsOf(window->style, window->exStyle));
  if (window->sdl == nullptr) {
    SDL_Log("window layer: window creation failed: %s", SDL_GetError());
    return false;
  }
  // The id lets FindWindowBySdlId route SDL events back to this record.
  window->sdlId = SDL_GetWindowID(window->sdl);
  ReadBackRect(window);
  return true;
}

}  // namespace

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass) {
  if (windowClass == nullptr || windowClass->lpszClassName == nullptr || windowClass->lpfnWndProc == nullptr) {
    return 0;
  }
  // Atoms count up from 0xC000 and advance only when AddClass succeeds; any failure returns 0.
  static ATOM nextAtom = 0xC000;
  // Only the name, style, procedure and cursor are kept; extra bytes, icons, brush and menu are
  // dropped.
  WindowClass record{windowClass->lpszClassName, windowClass->style, windowClass->lpfnWndProc,
                     windowClass->hCursor};
  return AddClass(record) ? nextAtom++ : 0;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
  return className != nullptr && RemoveClass(className) ? TRUE : FALSE;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  const WindowClass* windowClass = className ? FindClass(className) : nullptr;
  if (windowClass == nullptr) {
    return nullptr;
  }
  // The record exists before the SDL window does. If SDL creation fails, DeleteWindow removes it
  // without sending WM_DESTROY.
  Window* window = NewWindow();
  window->className = windowClass->name;
  window->classStyle = windowClass->style;
  window->proc = windowClass->proc;
  window->classCursor = windowClass->cursor;
  window->style = style;
  window->exStyle = exStyle;
  window->text = windowName ? windowName : L"";
  width = width == CW_USEDEFAULT ? kDefaultWidth : width;
  height = height == CW_USEDEFAULT ? kDefaultHeight : height;
  int left = x == CW_USEDEFAULT ? 0 : x;
  // The same x-only test as in CreateSdlWindow places defaulted windows at 0,0 in the record until
  // ReadBackRect replaces it.
  int top = x == CW_USEDEFAULT ? 0 : y;
  window->rect = RECT{left, top, left + width, top + height};
  HWND handle = window->handle;
  // Message-only and child windows (hidden control hosts) need no desktop window.
  const bool ownDesktopWindow = parent != HWND_MESSAGE && (style & WS_CHILD) == 0;
  if (ownDesktopWindow && !CreateSdlWindow(window, x, y, width, height)) {
    DeleteWindow(handle);
    return nullptr;
  }
  // A window without an SDL window never counts as visible, whatever its style.
  window->visible = (style & WS_VISIBLE) != 0 && window->sdl != nullptr;
  // cx and cy already hold the defaulted size, while x and y are the caller's raw values,
  // CW_USEDEFAULT included.
  CREATESTRUCTW create{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style),
                       windowName, className, exStyle};
  // Returning -1 from WM_CREATE tears the window down through DestroyWindow, so the procedure also
  // receives WM_DESTROY and WM_NCDESTROY.
  if (SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  return handle;
}

BOOL DestroyWindow(HWND handle) {
  Window* window = FindWindow(handle);
  if (window == nullptr) {
    return FALSE;
  }
  // Both messages are sent before any teardown, so the procedure can still query the window.
  SendMessageW(handle, WM_DESTROY, 0, 0);
  SendMessageW(handle, WM_NCDESTROY, 0, 0);
  window = FindWindow(handle);  // the procedure may have destroyed it already
  if (window == nullptr) {
    return TRUE;
  }
  if (window->sdl != nullptr) {
    // A presenter's renderer belongs to the SDL window and must not outlive it.
    if (SDL_Renderer* renderer = SDL_GetRenderer(window->sdl)) {
      SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(window->sdl);
  }
  // The record is deleted last so the handle stays resolvable while other tables drop it.
  ForgetWindow(handle);
  ForgetInputOf(handle);
  DeleteWindow(handle);
  return TRUE;
}

BOOL IsWindow(HWND handle) { return FindWindow(handle) != nullptr ? TRUE : FALSE; }

// Returns the visibility from before the command, not after.
BOOL ShowWindow(HWND handle, int command) {
  Window* window = FindWindow(handle);
  if (window == nullptr) {
    return FALSE;
  }
  BOOL wasVisible = window->visible ? TRUE : FALSE;
  // Windows without an SDL window are left unchanged.
  if (window->sdl == nullptr) {
    return wasVisible;
  }
  switch (command) {
    case SW_HIDE:
      SDL_HideWindow(window->sdl);
      window->visible = false;
      window->style &= ~WS_VISIBLE;
      return wasVisible;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      SDL_MinimizeWindow(window->sdl);
      break;
    case SW_RESTORE:
      SDL_RestoreWindow(window->sdl);
      break;
    default:
      SDL_ShowWindow(window->sdl);
      break;
  }
  // Every command except SW_HIDE, minimize included, marks the window visible and sets WS_VISIBLE.
  window->visible = true;
  window->style |= WS_VISIBLE;
  return wasVisible;
}

BOOL UpdateWindow(HWND handle) { return IsWindow(handle); }

BOOL IsWindowVisible(HWND handle) {
  Window* window = FindWindow(handle);
  return window != nullptr && window->visible ? TRUE : FALSE;
}

BOOL IsIconic(HWND handle) {
  Window* window = FindWindow(handle);
  return window != nullptr && window->minimized ? TRUE : FALSE;
}

BOOL SetWindowTextW(HWND handle, LPCWSTR text) {
  Window* window = FindWindow(handle);
  if (window == nullptr) {
    return FALSE;
  }
  window->text = text ? text : L"";
  if (window->sdl != nullptr) {
    SDL_SetWindowTitle(window->sdl, WideToUtf8(window->text).c_str());
  }
  return TRUE;
}

int GetWindowTextW(HWND handle, LPWSTR buffer, int capacity) {
  Window* window = FindWindow(handle);
  if (window == nullptr || buffer == nullptr || capacity <= 0) {
    return 0;
  }
  // Text is truncated to fit with its terminator: capacity 5 with 8 characters copies 4, writes
  // L'\0' and returns 4.
  size_t count = std::min(window->text.size(), static_cast<size_t>(capacity - 1));
  std::copy_n(window->text.begin(), count, buffer);
  buffer[count] = L'\0';
  return static_cast<int>(count);
}

LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value) {
  Window* window = FindWindow(handle);
  if (window == nullptr) {
    return 0;
  }
  LONG_PTR previous = 0;
  // Unknown indices change nothing and return 0.
  switch (index) {
    case GWLP_USERDATA:
      previous = window->userData;
      window->userData = value;
      break;
    case GWL_STYLE:
      previous = static_cast<LONG_PTR>(window->style);
      window->style = static_cast<DWORD>(value);
      break;
    case GWL_EXSTYLE:
      previous = static_cast<LONG_PTR>(window->exStyle);
      window->exStyle = static_cast<DWORD>(value);
      break;
    default:
      break;
  }
  return previous;
}

LONG_PTR GetWindowLongPtrW(HWND handle, int index) {
  Window* window = FindWindow(handle);
  if (window == nullptr) {
    return 0;
  }
  switch (index) {
    case GWLP_USERDATA: return window->userData;
    case GWL_STYLE: return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(window->exStyle);
    default: return 0;
  }
}

// The 32-bit variants carry styles only: user data is a pointer and needs the pointer-sized slot.
LONG SetWindowLongW(HWND handle, int index, LONG value) {
  if (index != GWL_STYLE && index != GWL_EXSTYLE) {
    return 0;
  }
  // The value passes through DWORD so a negative LONG does not sign-extend. WS_POPUP (0x80000000)
  // stays 0x80000000 in the pointer-sized slot.
  return static_cast<LONG>(SetWindowLongPtrW(handle, index, static_cast<LONG_PTR>(static_cast<DWORD>(value))));
}

LONG GetWindowLongW(HWND handle, int index) {
  if (index != GWL_STYLE && index != GWL_EXSTYLE) {
    return 0;
  }
  return static_cast<LONG>(GetWindowLongPtrW(handle, index));
}

// The rectangle is left unchanged; only a null pointer fails.
BOOL AdjustWindowRectEx(RECT* rect, DWORD, BOOL, DWORD) { return rect != nullptr ? TRUE : FALSE; }

BOOL GetWindowRect(HWND handle, RECT* rect) {
  Window* window = FindWindow(handle);
  if (window == nullptr || rect == nullptr) {
    return FALSE;
  }
  *rect = window->rect;
  return TRUE;
}

BOOL GetClientRect(HWND handle, RECT* rect) {
  Window* window = FindWindow(handle);
  if (window == nullptr || rect == nullptr) {
    return FALSE;
  }
  *rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
  return TRUE;
}

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  Window* window = FindWindow(handle);
  if (window == nullptr) {
    return FALSE;
  }
  if (!(flags & SWP_NOMOVE)) {
    // A move keeps the current size, and a resize then measures from the possibly new top-left.
    // The record updates even without an SDL window.
    window->rect = RECT{x, y, x + (window->rect.right - window->rect.left), y + (window->rect.bottom - window->rect.top)};
  }
  if (!(flags & SWP_NOSIZE)) {
    window->rect.right = window->rect.left + width;
    window->rect.bottom = window->rect.top + height;
  }
  if (window->sdl == nullptr) {
    return TRUE;
  }
  // Bordering is re-derived from WS_CAPTION, so a style changed with SetWindowLongW takes effect
  // here.
  if (flags & SWP_FRAMECHANGED) {
    SDL_SetWindowBordered(window->sdl, (window->style & WS_CAPTION) == WS_CAPTION ? SDL_TRUE : SDL_FALSE);
  }
  if (!(flags & SWP_NOSIZE)) {
    SDL_SetWindowSize(window->sdl, std::max(width, 1), std::max(height, 1));
  }
  if (!(flags & SWP_NOMOVE)) {
    SDL_SetWindowPosition(window->sdl, x, y);
  }
  // Only HWND_TOPMOST and HWND_NOTOPMOST affect order; other insertAfter values, and
  // SWP_NOACTIVATE and SWP_NOREDRAW, are not consulted.
  if (!(flags & SWP_NOZORDER) && (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)) {
    bool topmost = insertAfter == HWND_TOPMOST;
    SDL_SetWindowAlwaysOnTop(window->sdl, topmost ? SDL_TRUE : SDL_FALSE);
    window->exStyle = topmost ? (window->exStyle | WS_EX_TOPMOST) : (window->exStyle & ~WS_EX_TOPMOST);
  }
  // When both flags are given, show wins over hide.
  if (flags & SWP_SHOWWINDOW) {
    ShowWindow(handle, SW_SHOW);
  } else if (flags & SWP_HIDEWINDOW) {
    ShowWindow(handle, SW_HIDE);
  }
  return TRUE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL) {
  // The repaint flag is ignored, and z-order is left untouched.
  return SetWindowPos(handle, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL ClientToScreen(HWND handle, POINT* point) {
  Window* window = FindWindow(handle);
  if (window == nullptr || point == nullptr) {
    return FALSE;
  }
  // Client and screen differ only by the window rectangle's top-left, since windows here have no
  // frame.
  point->x += window->rect.left;
  point->y += window->rect.top;
  return TRUE;
}

BOOL ScreenToClient(HWND handle, POINT* point) {
  Window* window = FindWindow(handle);
  if (window == nullptr || point == nullptr) {
    return FALSE;
  }
  point->x -= window->rect.left;
  point->y -= window->rect.top;
  return TRUE;
}

LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_CLOSE:
      // The default close destroys the window immediately.
      DestroyWindow(handle);
      return 0;
    case WM_SETCURSOR: {
      Window* window = FindWindow(handle);
      // Without a class cursor this returns FALSE and leaves the pointer as it is.
      if (window != nullptr && window->classCursor != nullptr) {
        SetCursor(window->classCursor);
        return TRUE;
      }
      return FALSE;
    }
    case WM_SYSKEYDOWN:
      // Alt+F4 asks the window to close.
      if (wparam == static_cast<WPARAM>(VK_F4)) {
        PostMessageW(handle, WM_CLOSE, 0, 0);
      }
      return 0;
    default:
      return 0;
  }
}
