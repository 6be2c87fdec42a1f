// Registration of the "FlashPlayerControl" window class, the version, the event listener and the
// window procedure that hands control messages to each window's FlashControl.
#include "platform/flashctl/FlashPlayerControl.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/flashctl/FlashControl.h"
#include "platform/flashctl/FlashCtlTestHooks.h"

namespace {

// The stand-in plays the part of Flash 9.
constexpr DWORD kStandInVersion = 0x09000000u;

// Process-wide state shared by the registration calls, the window procedure and the test hooks;
// from and image describe the last registration only.
struct ControlLibrary {
  int registrations = 0;
  flashctl::Registration from = flashctl::Registration::None;
  std::vector<BYTE> image;
  DWORD versionOverride = 0;
  // Live controls by window: a handle of any other window finds none.
  std::map<HWND, std::unique_ptr<FlashControl>> controls;
};

// Created on first use and lives for the rest of the process.
ControlLibrary& Library() {
  static ControlLibrary library;
  return library;
}

FlashControl* ControlOf(HWND window) {
  auto it = Library().controls.find(window);
  return it == Library().controls.end() ? nullptr : it->second.get();
}

// WM_CREATE makes the control before any control message arrives, and WM_NCDESTROY destroys it
// with the window.
LRESULT ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      Library().controls[window] = std::make_unique<FlashControl>(window);
      return 0;
    case WM_NCDESTROY:
      Library().controls.erase(window);
      return 0;
    default:
      break;
  }
  LRESULT result = 0;
  FlashControl* control = ControlOf(window);
  // Messages the control does not take, and messages for windows without a control, get default
  // processing.
  if (control != nullptr && control->HandleMessage(message, lparam, &result)) return result;
  return DefWindowProcW(window, message, wparam, lparam);
}

// Only the first registration registers the class with the system; if that fails, the count stays
// 0. Two registrations followed by one unregistration keep the class.
BOOL Register(flashctl::Registration from) {
  ControlLibrary& library = Library();
  if (library.registrations == 0) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &ControlProc;
    windowClass.lpszClassName = kFlashPlayerControlClass;
    if (RegisterClassExW(&windowClass) == 0) return FALSE;
  }
  ++library.registrations;
  library.from = from;
  return TRUE;
}

}  // namespace

BOOL RegisterFlashWindowClass() {
  // Drops any image copied by an earlier Ex registration, so RegisteredImageSize reads 0.
  Library().image.clear();
  return Register(flashctl::Registration::Installed);
}

BOOL RegisterFlashWindowClassEx(LPVOID image, DWORD size) {
  // A refused image is not counted as a registration.
  if (image == nullptr || size == 0) return FALSE;
  const auto* bytes = static_cast<const BYTE*>(image);
  Library().image.assign(bytes, bytes + size);
  return Register(flashctl::Registration::Image);
}

BOOL UnregisterFlashWindowClass() {
  ControlLibrary& library = Library();
  // Unbalanced calls return FALSE and leave the count at 0.
  if (library.registrations == 0) return FALSE;
  if (--library.registrations == 0) {
    UnregisterClassW(kFlashPlayerControlClass, nullptr);
    library.from = flashctl::Registration::None;
    library.image.clear();
  }
  return TRUE;
}

DWORD GetUsingFlashVersion() {
  const ControlLibrary& library = Library();
  // Reports 0 while nothing is registered; 0x09000000 puts 9 in bits 24 to 31.
  if (library.registrations == 0) return 0;
  return library.versionOverride != 0 ? library.versionOverride : kStandInVersion;
}

void FPCSetEventListener(HWND window, FpcEventListener listener, LPARAM user) {
  // A window without a control, such as one of another class or one already destroyed, is ignored.
  if (FlashControl* control = ControlOf(window)) control->SetListener(listener, user);
}

namespace flashctl {

Registration CurrentRegistration() { return Library().from; }
size_t RegisteredImageSize() { return Library().image.size(); }
void SetReportedVersion(DWORD version) { Library().versionOverride = version; }
bool NotifyFrame(HWND window) {
  FlashControl* control = ControlOf(window);
  return control != nullptr && control->NotifyFrame();
}

}  // namespace flashctl
