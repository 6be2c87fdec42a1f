/*
 * Registers the Flash control's window class, preferring a control image read whole from
 * flash9b.ocx and falling back to the installed Flash on any open, size or read failure. The
 * destructor unregisters it; CreateFlashCommunicator is the exported factory.
 */
#include "zuvoflash/src/zuvoflash.h"

#include "platform/flashctl/FlashPlayerControl.h"
#include "platform/win32/files/FileApi.h"
#include "zuvoflash/src/FailedCheck.h"
#include "zuvoflash/src/flashwndimpl.h"

namespace {

constexpr const wchar_t* kUnit = L"zuvoflash";
constexpr const wchar_t* kControlImage = L"flash9b.ocx";
// A control image is a few megabytes; anything far larger is not one.
constexpr DWORD kMaxControlImage = 256u * 1024 * 1024;
constexpr DWORD kMinimumMajorVersion = 8;

}  // namespace

FlashCommunicatorImpl::FlashCommunicatorImpl() {
  // A relative name, resolved against the current directory.
  HANDLE file = CreateFileW(kControlImage, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    RegisterFlashWindowClass();
    return;
  }
  DWORD high = 0;
  const DWORD size = GetFileSize(file, &high);
  // high != 0 means 4 GiB or more; an empty file falls back without logging.
  if (size == 0 || size == INVALID_FILE_SIZE || high != 0 || size > kMaxControlImage) {
    if (size != 0) PlatformLog(L"zuvoflash: the control image \"flash9b.ocx\" has no usable size; using the installed Flash");
    RegisterFlashWindowClass();
    CloseHandle(file);
    return;
  }
  std::vector<BYTE> buffer(size);
  DWORD readed = 0;
  // A failed read zeroes the count, so RegisterControl falls back.
  if (!ReadFile(file, buffer.data(), size, &readed, nullptr)) readed = 0;
  CloseHandle(file);
  RegisterControl(buffer, readed);
}

void FlashCommunicatorImpl::RegisterControl(const std::vector<BYTE>& buffer, DWORD readed) {
  // Registering a partly read image would hand the control garbage.
  if (!ZF_CHECK(readed == buffer.size(), kUnit) || buffer.empty()) {
    RegisterFlashWindowClass();
    return;
  }
  RegisterFlashWindowClassEx(const_cast<BYTE*>(buffer.data()), static_cast<DWORD>(buffer.size()));
}

FlashCommunicatorImpl::~FlashCommunicatorImpl() { UnregisterFlashWindowClass(); }

FlashWnd* FlashCommunicatorImpl::CreateWnd() { return new FlashWndImpl(); }

void FlashCommunicatorImpl::Release() { delete this; }

// Major version is the top byte: 0x0A000000 >> 24 is 10, passing the minimum 8.
bool FlashCommunicatorImpl::IsFlashAvailable() { return (GetUsingFlashVersion() >> 24) >= kMinimumMajorVersion; }

// The argument is ignored; the caller frees the result through Release.
FlashCommunicator* CreateFlashCommunicator(int) { return new FlashCommunicatorImpl(); }
