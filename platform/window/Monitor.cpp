// Monitors are SDL's video displays; display 0 is the primary one.
#include <SDL.h>

#include "platform/window/WindowRegistry.h"

using namespace winlayer;

namespace {

// Adding 1 keeps display 0 from becoming a null handle; index 0 gives handle 1.
HMONITOR MonitorOfIndex(int index) { return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(index + 1)); }

// A null handle gives -1, which GetMonitorInfoW rejects.
int IndexOfMonitor(HMONITOR monitor) { return static_cast<int>(reinterpret_cast<uintptr_t>(monitor)) - 1; }

// Zero when video cannot be started, so every caller then sees no monitors.
int MonitorCount() { return EnsureVideo() ? SDL_GetNumVideoDisplays() : 0; }

// SDL's width and height become exclusive right and bottom edges: {10,20,100,50} gives
// {10,20,110,70}.
RECT ToRect(const SDL_Rect& r) { return RECT{r.x, r.y, r.x + r.w, r.y + r.h}; }

}  // namespace

int GetSystemMetrics(int index) {
  if (index == SM_CMONITORS) {
    return MonitorCount();
  }
  SDL_Rect bounds{0, 0, 0, 0};
  if (MonitorCount() > 0) {
    SDL_GetDisplayBounds(0, &bounds);
  }
  // Screen size is that of display 0 and is 0 with no displays; any other metric is 0.
  return index == SM_CXSCREEN ? bounds.w : index == SM_CYSCREEN ? bounds.h : 0;
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
  int count = MonitorCount();
  for (int i = 0; i < count; ++i) {
    SDL_Rect bounds;
    // The edges are half-open and the first display that contains the point wins.
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && point.x >= bounds.x && point.x < bounds.x + bounds.w &&
        point.y >= bounds.y && point.y < bounds.y + bounds.h) {
      return MonitorOfIndex(i);
    }
  }
  // Outside every display the primary is chosen, unless the flags ask for null or there are no
  // displays.
  return (flags == MONITOR_DEFAULTTONULL || count == 0) ? nullptr : MonitorOfIndex(0);
}

HMONITOR MonitorFromWindow(HWND handle, DWORD flags) {
  Window* window = FindWindow(handle);
  if (window != nullptr && window->sdl != nullptr) {
    // A negative index means SDL could not place the window, and the fallback below applies.
    int index = SDL_GetWindowDisplayIndex(window->sdl);
    if (index >= 0) {
      return MonitorOfIndex(index);
    }
  }
  return (flags == MONITOR_DEFAULTTONULL || MonitorCount() == 0) ? nullptr : MonitorOfIndex(0);
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info) {
  int index = IndexOfMonitor(monitor);
  SDL_Rect bounds, usable;
  if (info == nullptr || index < 0 || index >= MonitorCount() || SDL_GetDisplayBounds(index, &bounds) != 0) {
    return FALSE;
  }
  if (SDL_GetDisplayUsableBounds(index, &usable) != 0) {
    // Without usable bounds, the work area is the whole display.
    usable = bounds;
  }
  info->rcMonitor = ToRect(bounds);
  info->rcWork = ToRect(usable);
  info->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
  return TRUE;
}

// The HDC and clip rectangle are ignored, and a false return from the callback stops the walk, yet
// the result is TRUE in every case.
BOOL EnumDisplayMonitors(HDC, const RECT*, MONITORENUMPROC callback, LPARAM data) {
  int count = MonitorCount();
  for (int i = 0; i < count; ++i) {
    SDL_Rect bounds;
    SDL_GetDisplayBounds(i, &bounds);
    RECT rect = ToRect(bounds);
    if (!callback(MonitorOfIndex(i), nullptr, &rect, data)) {
      break;
    }
  }
  return TRUE;
}
