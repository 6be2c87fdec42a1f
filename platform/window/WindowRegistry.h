// The process-local tables behind window handles: registered classes and live windows. Internal to
// the window layer. Handles are sequence numbers, so a stale handle finds nothing instead of freed
// memory.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/window/WinUser.h"

namespace winlayer {

struct WindowClass {
  std::wstring name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HCURSOR cursor = nullptr;
};

struct Window {
  HWND handle = nullptr;
  std::wstring className;
  UINT classStyle = 0;
  WNDPROC proc = nullptr;
  HCURSOR classCursor = nullptr;
  SDL_Window* sdl = nullptr;  // null for message-only windows
  Uint32 sdlId = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR userData = 0;
  std::wstring text;
  RECT rect{};  // screen coordinates; equals the client area in screen coordinates
  bool visible = false;
  bool minimized = false;
  // Where the presented picture lies in the SDL window (window coordinates) and its size in
  // client pixels: pointer positions are told in the picture's pixels. Empty until presented.
  SDL_Rect picture{0, 0, 0, 0};
  int pictureWidth = 0;
  int pictureHeight = 0;
};

// An SDL window position to the client coordinates the program sees (the picture's pixels).
POINT ToClientPoint(const Window& window, int x, int y);

// Starts SDL's video and event subsystems once; false when no video driver could start.
bool EnsureVideo();
// The event type that only wakes a waiting pump (posted from other threads).
Uint32 WakeEventType();

const WindowClass* FindClass(const std::wstring& name);
bool AddClass(const WindowClass& windowClass);
bool RemoveClass(const std::wstring& name);

Window* NewWindow();
void DeleteWindow(HWND handle);
Window* FindWindow(HWND handle);
Window* FindWindowBySdlId(Uint32 sdlId);
std::vector<HWND> AllWindows();

}  // namespace winlayer
