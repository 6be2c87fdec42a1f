#include "platform/window/MessageQueue.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/window/InputState.h"
#include "platform/window/SdlEventTranslator.h"
#include "platform/window/WindowRegistry.h"

namespace winlayer {

namespace {

struct Timer {
  HWND window;
  UINT_PTR id;
  UINT period;
  DWORD due;
  TIMERPROC callback;
};

struct Queue {
  std::mutex lock;  // other threads may post
  std::deque<MSG> messages;
  bool quitPosted = false;
  int quitCode = 0;
  std::vector<Timer> timers;  // main thread only
};

Queue& TheQueue() {
  static auto* queue = new Queue();  // outlives static destructors that destroy windows
  return *queue;
}

MSG MakeMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return MSG{window, message, wparam, lparam, TickCount(), {}};
}

void WakePump() {
  if (WakeEventType() != 0 && SDL_WasInit(SDL_INIT_EVENTS) != 0) {
    SDL_Event wake{};
    wake.type = WakeEventType();
    SDL_PushEvent(&wake);
  }
}

bool Due(DWORD due, DWORD now) { return static_cast<int32_t>(now - due) >= 0; }

// Timer messages are made only when nothing else waits, as the system does.
void PostDueTimers(DWORD now) {
  for (Timer& timer : TheQueue().timers) {
    if (Due(timer.due, now)) {
      timer.due = now + timer.period;
      PostToQueue(timer.window, WM_TIMER, timer.id, reinterpret_cast<LPARAM>(timer.callback));
    }
  }
}

// Milliseconds until the next timer or hover notice, or -1 when none is pending.
int MsUntilNextDeadline(DWORD now) {
  int64_t best = -1;
  for (const Timer& timer : TheQueue().timers) {
    int64_t left = std::max<int64_t>(0, static_cast<int32_t>(timer.due - now));
    best = best < 0 ? left : std::min(best, left);
  }
  int64_t hover = HoverMsLeft(now);
  if (hover >= 0) {
    best = best < 0 ? hover : std::min(best, hover);
  }
  return static_cast<int>(best);
}

bool HasMessages();

// Translates SDL events one at a time until one gives a message: the keyboard and button state
// then moves in step with the messages taken, as the system's does.
void PumpSdlEvents() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
    return;
  }
  SDL_Event event;
  while (!HasMessages() && SDL_PollEvent(&event) != 0) {
    TranslateSdlEvent(event);
  }
}

bool TakeMessage(MSG* out, bool remove) {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> guard(queue.lock);
  if (!queue.messages.empty()) {
    *out = queue.messages.front();
    if (remove) {
      queue.messages.pop_front();
    }
    return true;
  }
  if (queue.quitPosted) {
    *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0, TickCount(), {}};
    if (remove) {
      queue.quitPosted = false;
    }
    return true;
  }
  return false;
}

bool HasMessages() {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> guard(queue.lock);
  return !queue.messages.empty() || queue.quitPosted;
}

}  // namespace

DWORD TickCount() { return static_cast<DWORD>(SDL_GetTicks64()); }

void PostToQueue(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  MSG msg = MakeMessage(window, message, wparam, lparam);
  std::lock_guard<std::mutex> guard(TheQueue().lock);
  TheQueue().messages.push_back(msg);
}

void PostToFront(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  MSG msg = MakeMessage(window, message, wparam, lparam);
  std::lock_guard<std::mutex> guard(TheQueue().lock);
  TheQueue().messages.push_front(msg);
}

void ForgetWindow(HWND window) {
  Queue& queue = TheQueue();
  {
    std::lock_guard<std::mutex> guard(queue.lock);
    std::erase_if(queue.messages, [window](const MSG& msg) { return msg.hwnd == window; });
  }
  std::erase_if(queue.timers, [window](const Timer& timer) { return timer.window == window; });
}

}  // namespace winlayer

using namespace winlayer;

// The window is not looked up here: other threads may post while the main thread changes the
// window table. A message for a window gone by then is dropped when dispatched.
BOOL PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  PostToQueue(window, message, wparam, lparam);
  WakePump();
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  {
    std::lock_guard<std::mutex> guard(TheQueue().lock);
    TheQueue().quitPosted = true;
    TheQueue().quitCode = exitCode;
  }
  WakePump();
}

BOOL PeekMessageW(MSG* message, HWND, UINT, UINT, UINT removeFlags) {
  PumpSdlEvents();
  bool remove = (removeFlags & PM_REMOVE) != 0;
  bool found = TakeMessage(message, remove);
  if (!found) {
    DWORD now = TickCount();
    CheckHover(now);
    PostDueTimers(now);
    found = TakeMessage(message, remove);
  }
  // The pointer position is read here, on the main thread, not by whoever posted.
  if (found) {
    GetCursorPos(&message->pt);
  }
  return found ? TRUE : FALSE;
}

BOOL WaitMessage() {
  for (;;) {
    PumpSdlEvents();
    DWORD now = TickCount();
    CheckHover(now);
    PostDueTimers(now);
    if (HasMessages()) {
      return TRUE;
    }
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
      SDL_Delay(1);
      continue;
    }
    // Sleep in bounded slices: a message posted without waking SDL still gets seen.
    int wait = MsUntilNextDeadline(now);
    wait = wait < 0 ? 250 : std::min(wait, 250);
    SDL_WaitEventTimeout(nullptr, std::max(wait, 1));
  }
}

BOOL GetMessageW(MSG* message, HWND window, UINT filterMin, UINT filterMax) {
  while (!PeekMessageW(message, window, filterMin, filterMax, PM_REMOVE)) {
    WaitMessage();
  }
  return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* message) {
  if (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN) {
    return FALSE;
  }
  // Printable characters come from the desktop's text input; control characters (Return,
  // Backspace, Escape, Tab, Ctrl+letter) are made here from the key, as the system does.
  BYTE state[256];
  GetKeyboardState(state);
  WORD ch = 0;
  UINT scan = (static_cast<uintptr_t>(message->lParam) >> 16) & 0xFF;
  if (ToAsciiEx(static_cast<UINT>(message->wParam), scan, state, &ch, 0, GetKeyboardLayout(0)) == 1 &&
      (ch < 0x20 || ch == 0x7F)) {
    UINT charMessage = message->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    PostToFront(message->hwnd, charMessage, ch, message->lParam);
    return TRUE;
  }
  return FALSE;
}

LRESULT DispatchMessageW(const MSG* message) {
  if (message->message == WM_TIMER && message->lParam != 0) {
    auto callback = reinterpret_cast<TIMERPROC>(message->lParam);
    callback(message->hwnd, WM_TIMER, message->wParam, message->time);
    return 0;
  }
  Window* window = FindWindow(message->hwnd);
  if (window == nullptr || window->proc == nullptr) {
    return 0;
  }
  return window->proc(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* record = FindWindow(window);
  if (record == nullptr || record->proc == nullptr) {
    return 0;
  }
  return record->proc(window, message, wparam, lparam);
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC callback) {
  if (window != nullptr && FindWindow(window) == nullptr) {
    return 0;
  }
  UINT period = std::max<UINT>(elapseMs, 10);  // the system's minimum timer period
  DWORD due = TickCount() + period;
  for (Timer& timer : TheQueue().timers) {
    if (timer.window == window && timer.id == id) {
      timer = Timer{window, id, period, due, callback};
      return id == 0 ? 1 : id;
    }
  }
  TheQueue().timers.push_back(Timer{window, id, period, due, callback});
  return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  auto& timers = TheQueue().timers;
  auto removed = std::erase_if(timers, [&](const Timer& t) { return t.window == window && t.id == id; });
  return removed > 0 ? TRUE : FALSE;
}
