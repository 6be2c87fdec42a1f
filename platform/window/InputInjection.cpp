/*
 * Builds synthetic SDL events for a window and pushes them on SDL's queue, where they are
 * translated like real input. Each function first turns the HWND into the SDL window id through
 * the window registry and gives up on id 0. Push stamps the event with SDL's tick time. The
 * window-event functions share PushWindowEvent and differ only in the event id.
 */
#include "platform/window/InputInjection.h"

#include <SDL.h>

#include <cstring>

#include "platform/window/KeyboardMap.h"
#include "platform/window/WindowRegistry.h"

namespace winlayer {

namespace {

// 0 stands for no usable target: the handle is unknown or its record has no SDL window.
Uint32 SdlIdOf(HWND window) {
  Window* record = FindWindow(window);
  return record != nullptr && record->sdl != nullptr ? record->sdlId : 0;
}

// SDL_PushEvent returns 1 only when the event was queued, so an event dropped by an event filter
// also counts as refused.
bool Push(SDL_Event& event) {
  event.common.timestamp = SDL_GetTicks();
  return SDL_PushEvent(&event) == 1;
}

bool PushWindowEvent(HWND window, SDL_WindowEventID id) {
  Uint32 sdlId = SdlIdOf(window);
  if (sdlId == 0) {
    return false;
  }
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = sdlId;
  event.window.event = static_cast<Uint8>(id);
  return Push(event);
}

}  // namespace

bool InjectKey(HWND window, UINT scanCode, bool extended, bool down) {
  Uint32 sdlId = SdlIdOf(window);
  // The scan code is mapped even when the window is unknown; either failure returns false.
  SDL_Scancode scancode = SdlScancodeOf(scanCode, extended);
  if (sdlId == 0 || scancode == SDL_SCANCODE_UNKNOWN) {
    return false;
  }
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = sdlId;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = scancode;
  // The key symbol comes from SDL's current keymap, so the same scan code can give different
  // symbols under different layouts.
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  return Push(event);
}

bool InjectText(HWND window, const char* utf8) {
  Uint32 sdlId = SdlIdOf(window);
  // The text must fit with its terminator in the event's fixed buffer, which is why strcpy below
  // cannot overrun; longer text is refused, not split.
  if (sdlId == 0 || utf8 == nullptr || std::strlen(utf8) >= SDL_TEXTINPUTEVENT_TEXT_SIZE) {
    return false;
  }
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.windowID = sdlId;
  std::strcpy(event.text.text, utf8);
  return Push(event);
}

bool InjectMouseMove(HWND window, int x, int y) {
  Uint32 sdlId = SdlIdOf(window);
  if (sdlId == 0) {
    return false;
  }
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = sdlId;
  event.motion.x = x;
  event.motion.y = y;
  return Push(event);
}

bool InjectMouseButton(HWND window, int button, bool down, int x, int y) {
  // Maps the header's numbering (1 left, 2 middle, 3 right) to SDL's buttons, where middle and
  // right are numbered the other way round.
  static constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT};
  Uint32 sdlId = SdlIdOf(window);
  if (sdlId == 0 || button < 1 || button > 3) {
    return false;
  }
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = sdlId;
  event.button.button = kButtons[button - 1];
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  // Every injected press counts as a single click, so double clicks are not made here.
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  return Push(event);
}

bool InjectWheel(HWND window, int notches) {
  Uint32 sdlId = SdlIdOf(window);
  if (sdlId == 0) {
    return false;
  }
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = sdlId;
  // Only the vertical axis is set; positive values scroll away from the user as with real wheels.
  event.wheel.y = notches;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return Push(event);
}

bool InjectClose(HWND window) { return PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE); }

bool InjectFocus(HWND window, bool gained) {
  return PushWindowEvent(window, gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

bool InjectMinimized(HWND window, bool minimized) {
  return PushWindowEvent(window, minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

bool InjectPointerLeave(HWND window) { return PushWindowEvent(window, SDL_WINDOWEVENT_LEAVE); }

}  // namespace winlayer
