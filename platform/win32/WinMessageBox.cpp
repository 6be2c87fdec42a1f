/*
 * Implements MessageBoxW in three steps: each box is recorded under a mutex, then logged through
 * PlatformLog, then shown as an SDL box when HasRealDisplay finds a usable display. The two record
 * functions copy or empty the same list under the same lock.
 */
#include "platform/win32/WinMessageBox.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/win32/Utf8.h"
#include "platform/win32/WinDebug.h"

namespace {

struct Record {
  std::mutex guard;
  std::vector<RecordedMessageBox> boxes;
};

Record& GetRecord() {
  // Never deleted, so calls made while static objects are being destroyed still find a valid
  // record.
  static auto* record = new Record;
  return *record;
}

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// SDL's dummy and offscreen drivers, or no X11 or Wayland display, mean nobody could answer.
bool HasRealDisplay() {
  // Before SDL's video starts, the requested driver is read from the environment variable SDL
  // itself reads.
  const char* driver = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
    return false;
  }
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

Uint32 SdlFlags(UINT type) {
  // Only the icon bits count: MB_ICONWARNING (0x30) must match exactly, and any unlisted icon
  // falls back to information.
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return SDL_MESSAGEBOX_ERROR;
    case MB_ICONWARNING: return SDL_MESSAGEBOX_WARNING;
    default: return SDL_MESSAGEBOX_INFORMATION;
  }
}

}  // namespace

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
  const std::wstring body = text != nullptr ? text : L"";
  const std::wstring title = caption != nullptr ? caption : L"Error";
  {
    Record& record = GetRecord();
    std::lock_guard lock(record.guard);
    // Recorded before the box is shown, so the record holds it even while the SDL box waits for
    // the user.
    record.boxes.push_back({body, title, type});
  }
  PlatformLog(L"message box \"" + title + L"\": " + body);
  if (HasRealDisplay()) {
    SDL_ShowSimpleMessageBox(SdlFlags(type), WideToUtf8(title).c_str(), WideToUtf8(body).c_str(), nullptr);
  }
  return IDOK;
}

std::vector<RecordedMessageBox> GetRecordedMessageBoxes() {
  Record& record = GetRecord();
  std::lock_guard lock(record.guard);
  return record.boxes;
}

void ClearRecordedMessageBoxes() {
  Record& record = GetRecord();
  std::lock_guard lock(record.guard);
  record.boxes.clear();
}
