/*
 * Keeps two process-wide tables behind the window layer's handles: window classes keyed by name,
 * and live windows keyed by a numeric id that is also the HWND value. The window table owns each
 * Window, and the lookups map a handle or an SDL window id back to it. EnsureVideo starts SDL once
 * and registers the wake event type, which stays 0 until then.
 */
#include "platform/window/WindowRegistry.h"

#include "platform/window/DisplayLoss.h"

#include <map>
#include <memory>

namespace winlayer {

namespace {

std::map<std::wstring, WindowClass>& Classes() {
  // Never destroyed: windows may be destroyed by static destructors at exit.
  static auto* classes = new std::map<std::wstring, WindowClass>();
  return *classes;
}

std::map<uintptr_t, std::unique_ptr<Window>>& Windows() {
  // Held like the class table, so handle lookups still work while static destructors run at exit.
  static auto* windows = new std::map<uintptr_t, std::unique_ptr<Window>>();
  return *windows;
}

Uint32 g_wakeEvent = 0;

}  // namespace

bool EnsureVideo() {
  // A later call returns here without touching the hints, the wake event or the display-loss
  // handler again.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    return true;
  }
  // Closing the window is a message to the game, not an end of the process.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    SDL_Log("window layer: video start failed: %s", SDL_GetError());
    return false;
  }
  g_wakeEvent = SDL_RegisterEvents(1);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && SDL_strcmp(driver, "x11") == 0) InstallDisplayLossHandler();
  return true;
}

Uint32 WakeEventType() { return g_wakeEvent; }

const WindowClass* FindClass(const std::wstring& name) {
  auto it = Classes().find(name);
  // The pointer stays valid until RemoveClass erases that name, because std::map does not move
  // entries when others are added.
  return it == Classes().end() ? nullptr : &it->second;
}

bool AddClass(const WindowClass& windowClass) {
  // A name already present keeps its first registration, and false is returned.
  return Classes().emplace(windowClass.name, windowClass).second;
}

bool RemoveClass(const std::wstring& name) { return Classes().erase(name) > 0; }

Window* NewWindow() {
  static uintptr_t nextId = 0x100;
  // Each call takes the next id, so no two windows created in this process share a handle.
  uintptr_t id = nextId++;
  auto window = std::make_unique<Window>();
  window->handle = reinterpret_cast<HWND>(id);
  Window* raw = window.get();
  // The table owns the Window. The raw pointer returned stays valid until DeleteWindow is given
  // its handle.
  Windows().emplace(id, std::move(window));
  return raw;
}

// An unknown handle erases nothing. Erasing destroys the Window, so earlier pointers to it must
// not be used afterwards.
void DeleteWindow(HWND handle) { Windows().erase(reinterpret_cast<uintptr_t>(handle)); }

Window* FindWindow(HWND handle) {
  auto it = Windows().find(reinterpret_cast<uintptr_t>(handle));
  return it == Windows().end() ? nullptr : it->second.get();
}

Window* FindWindowBySdlId(Uint32 sdlId) {
  for (auto& [id, window] : Windows()) {
    // Message-only windows have no SDL window, so the sdl check stops them from matching any id.
    if (window->sdl && window->sdlId == sdlId) {
      return window.get();
    }
  }
  return nullptr;
}

std::vector<HWND> AllWindows() {
  // A snapshot in id order, which is creation order. Deleting windows while the caller walks it
  // leaves the vector intact, though FindWindow then gives null for those handles.
  std::vector<HWND> handles;
  for (auto& [id, window] : Windows()) {
    handles.push_back(window->handle);
  }
  return handles;
}

}  // namespace winlayer
