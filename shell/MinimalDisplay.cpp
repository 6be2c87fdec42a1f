/*
 * Runs the game's window for a display that draws nothing. The constructor registers a window
 * class that routes to ApplicationWindowProc. Init creates a window whose client area is the
 * logical size, centres and shows it, and then stores this object in its user data. Colour setters
 * pack values into ARGB. FinishFrame paints the whole client area in the last clear colour, and
 * the destructor detaches the object before destroying the window.
 */
#include "shell/MinimalDisplay.h"

#include "platform/window/SdlWindow.h"
#include "platform/window/WinUser.h"
#include "shell/Log.h"

LRESULT ApplicationWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

namespace zs {

namespace {

constexpr wchar_t kClassName[] = L"ZuvoShell";
constexpr DWORD kWindowedStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Each part keeps only its low byte. For example, Argb(255, 0, 0, 255) gives 0xFFFF0000.
uint32_t Argb(int r, int g, int b, int a) {
  return (static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(r & 0xFF) << 16) |
         (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}

}  // namespace

MinimalDisplay::MinimalDisplay() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = ApplicationWindowProc;
  windowClass.lpszClassName = kClassName;
  // A second display in the process (tests) finds the class already there.
  RegisterClassExW(&windowClass);
}

MinimalDisplay::~MinimalDisplay() {
  if (window_ != nullptr) {
    // The user data is cleared first, so the window no longer points at this object while it is
    // destroyed.
    SetWindowLongPtrW(window_, GWL_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void MinimalDisplay::GetScreenSize(int& width, int& height) const {
  // Reports 0 by 0 whatever the monitor.
  width = 0;
  height = 0;
}

void MinimalDisplay::SetColorRGBA(int rgba) {
  // Red is the low byte and alpha the high byte. For example, 0x80FF0000 gives r 0, g 0, b 255, a
  // 128.
  SetColor(rgba & 0xFF, (rgba >> 8) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 24) & 0xFF);
}

void MinimalDisplay::SetColor(int r, int g, int b, int a) { color_ = Argb(r, g, b, a); }

// Only recorded; the colour reaches the window at FinishFrame.
void MinimalDisplay::Clear(int r, int g, int b, int a) { clearColor_ = Argb(r, g, b, a); }

bool MinimalDisplay::SetFullScreen(int width, int height, bool) {
  width_ = width;
  height_ = height;
  if (window_ != nullptr) {
    // Resizes the outer window to width by height without moving it, unlike Init, which sizes the
    // client area.
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return true;
}

void MinimalDisplay::FinishFrame() {
  if (window_ == nullptr) {
    return;
  }
  shownColor_ = clearColor_;
  // Red, green and blue come from bits 16, 8 and 0, and alpha is not used.
  FillWindowClient(window_, static_cast<BYTE>(clearColor_ >> 16), static_cast<BYTE>(clearColor_ >> 8),
                   static_cast<BYTE>(clearColor_));
}

bool MinimalDisplay::Init(int width, int height, bool, bool, bool) {
  width_ = width;
  height_ = height;
  // A second Init resizes the existing window instead of making another.
  if (window_ != nullptr) {
    return SetFullScreen(width, height, false);
  }
  RECT rect{0, 0, width, height};
  // The rectangle grows by the caption and borders of this style, so the client area comes out
  // exactly width by height.
  AdjustWindowRectEx(&rect, kWindowedStyle, FALSE, 0);
  window_ = CreateWindowExW(0, kClassName, L"", kWindowedStyle, CW_USEDEFAULT, 0, rect.right - rect.left,
                            rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
  if (window_ == nullptr) {
    LogLine(L"display: the window could not be created\n");
    return false;
  }
  CenterOnMonitor();
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  // The pointer is stored last, so messages sent during creation, showing and the first paint find
  // no display in the user data.
  SetWindowLongPtrW(window_, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return true;
}

void MinimalDisplay::CenterOnMonitor() {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  RECT rect;
  // If either query fails, the window stays where it was created.
  if (!GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &info) ||
      !GetWindowRect(window_, &rect)) {
    return;
  }
  const RECT& work = info.rcWork;
  // For example, a work area 1920 wide and a window 816 wide give x = (1920 - 816) / 2 = 552.
  int x = work.left + ((work.right - work.left) - (rect.right - rect.left)) / 2;
  int y = work.top + ((work.bottom - work.top) - (rect.bottom - rect.top)) / 2;
  SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace zs
