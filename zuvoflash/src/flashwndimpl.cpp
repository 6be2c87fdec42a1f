/*
 * Carries out FlashWnd on a hidden player-control window. Create checks that the movie file
 * exists, builds the window, registers the event listener and loads the movie. Every other request
 * is a control message that carries a record, and the control writes its result into that record.
 * Frames reach the game's callback in two ways: UpdateFrame asks for a bitmap at most once per
 * period, and the control's paint notification delivers pixels through the static listener. Both
 * paths go through Deliver, which flips the bottom-up rows.
 */
#include "zuvoflash/src/flashwndimpl.h"

#include "platform/gdi/Gdi.h"
#include "platform/win32/files/FileApi.h"
#include "platform/win32/time/WinTickCount.h"
#include "zuvoflash/src/FailedCheck.h"

namespace {

constexpr const wchar_t* kUnit = L"flashwndimpl";
constexpr DWORD kGrabPeriodMs = 40;
constexpr DWORD kControlStyle = 0x40000001u;

}  // namespace

FlashWndImpl::~FlashWndImpl() { DestroyControl(); }

void FlashWndImpl::Release() { delete this; }

void FlashWndImpl::DestroyControl() {
  if (window_ != nullptr) DestroyWindow(window_);
  window_ = nullptr;
}

// The result is set to failure first, so a message the control leaves unanswered reads as a
// negative result.
template <class Record>
HRESULT FlashWndImpl::Send(UINT message, Record* record) {
  record->result = FPC_FAIL;
  SendMessageW(window_, message, 0, reinterpret_cast<LPARAM>(record));
  return record->result;
}

bool FlashWndImpl::Create(HWND parent, int width, int height, LPCWSTR moviePath, LPCWSTR basePath,
                          FrameCallback callback, void* user) {
  if (moviePath == nullptr) return false;
  // The file is only opened to show it exists, and is closed again at once.
  HANDLE file = CreateFileW(moviePath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  callback_ = callback;
  user_ = user;
  lastGrab_ = 0;
  grabbed_ = false;
  width_ = width;
  height_ = height;
  // Any earlier control is destroyed, so Create can be called again on the same object.
  DestroyControl();
  window_ = CreateWindowExW(0, kFlashPlayerControlClass, nullptr, kControlStyle, 0, 0, width, height,
                            parent != nullptr ? parent : GetDesktopWindow(), nullptr, nullptr, nullptr);
  if (!ZF_CHECK(window_ != nullptr, kUnit)) return false;
  // The listener is given this object's address; the destructor destroys the window, so the
  // listener is not called with a freed object.
  FPCSetEventListener(window_, &FlashWndImpl::OnControlEvent, reinterpret_cast<LPARAM>(this));
  if (basePath != nullptr && basePath[0] != L'\0') SendBase(basePath);
  FpcPutScriptAccessRecord access{L"always", 0};
  const HRESULT accessResult = Send(FPCM_PUT_SCRIPTACCESS, &access);
  // A failure to set script access is only logged, and creation goes on.
  ZF_CHECK(accessResult >= 0, kUnit);
  FpcPutMovieRecord movie{moviePath, 0};
  const HRESULT movieResult = Send(FPCM_PUT_MOVIE, &movie);
  // A movie that fails to load ends Create with false, but the window is kept.
  if (!ZF_CHECK(movieResult >= 0, kUnit)) return false;
  FpcPutQualityRecord quality{1, 0};
  Send(FPCM_PUT_QUALITY, &quality);
  return true;
}

void FlashWndImpl::SendBase(LPCWSTR basePath) {
  FpcPutBaseRecord base{basePath, 0};
  Send(FPCM_PUT_BASE, &base);
}

void FlashWndImpl::Play() {
  if (window_ == nullptr) return;
  FpcPlayRecord record{};
  Send(FPCM_PLAY, &record);
}

void FlashWndImpl::Stop() {
  if (window_ == nullptr) return;
  FpcStopRecord record{};
  Send(FPCM_STOP, &record);
}

void FlashWndImpl::Rewind() {
  if (window_ == nullptr) return;
  FpcRewindRecord record{};
  Send(FPCM_REWIND, &record);
}

void FlashWndImpl::GoForward() {
  if (window_ == nullptr) return;
  FpcForwardRecord record{};
  Send(FPCM_FORWARD, &record);
}

void FlashWndImpl::GoBackward() {
  if (window_ == nullptr) return;
  FpcBackRecord record{};
  Send(FPCM_BACK, &record);
}

void FlashWndImpl::GotoFrame(int frame) {
  if (window_ == nullptr) return;
  FpcGotoFrameRecord record{frame, 0};
  Send(FPCM_GOTOFRAME, &record);
}

void FlashWndImpl::GetBackgroundColor(int* red, int* green, int* blue) {
  if (window_ == nullptr || red == nullptr || green == nullptr || blue == nullptr) return;
  *red = *green = *blue = 0;
  FpcGetBackgroundColorRecord record{};
  if (Send(FPCM_GET_BACKGROUNDCOLOR, &record) < 0) return;
  *red = (record.color >> 16) & 0xFF;
  *green = (record.color >> 8) & 0xFF;
  *blue = record.color & 0xFF;
}

int FlashWndImpl::GetIntValue() {
  if (window_ == nullptr) return 0;
  FpcGetFrameNumRecord record{};
  // The result is 0 when there is no window and -1 when the query fails.
  return Send(FPCM_GET_FRAMENUM, &record) < 0 ? -1 : record.frame;
}

bool FlashWndImpl::GetFlag() {
  if (window_ == nullptr) return false;
  FpcGetLoopRecord record{};
  return Send(FPCM_GET_LOOP, &record) >= 0 && record.loop == VARIANT_TRUE;
}

int FlashWndImpl::GetIntValue2() {
  if (window_ == nullptr) return 0;
  FpcGetTotalFramesRecord record{};
  return Send(FPCM_GET_TOTALFRAMES, &record) < 0 ? -1 : record.frames;
}

bool FlashWndImpl::IsPlaying() {
  if (window_ == nullptr) return false;
  FpcIsPlayingRecord record{};
  return Send(FPCM_ISPLAYING, &record) >= 0 && record.playing == VARIANT_TRUE;
}

void FlashWndImpl::SetFlag(bool flag) {
  if (window_ == nullptr) return;
  FpcPutLoopRecord record{flag ? VARIANT_TRUE : VARIANT_FALSE, 0};
  Send(FPCM_PUT_LOOP, &record);
}

void FlashWndImpl::SetBackgroundColor(int red, int green, int blue) {
  if (window_ == nullptr) return;
  // Each channel takes one byte. For example, red 0x12, green 0x34 and blue 0x56 pack to 0x123456.
  FpcPutBackgroundColorRecord record{(red << 16) | (green << 8) | blue, 0};
  Send(FPCM_PUT_BACKGROUNDCOLOR, &record);
}

void FlashWndImpl::SetMode(int mode) {
  if (window_ == nullptr) return;
  const bool valid = mode >= 0 && mode <= 3;
  // A mode outside 0 to 3 is logged and sent as 0.
  ZF_CHECK(valid, kUnit);
  FpcPutQualityRecord record{valid ? mode : 0, 0};
  Send(FPCM_PUT_QUALITY, &record);
}

// The control window takes the new size, so the bitmaps it returns and the frames it pushes
// have it too.
void FlashWndImpl::SetDimension(int width, int height) {
  width_ = width;
  height_ = height;
  if (window_ != nullptr) MoveWindow(window_, 0, 0, width, height, FALSE);
}

void FlashWndImpl::UpdateFrame() {
  if (window_ == nullptr) return;
  const DWORD now = GetTickCount();
  // The unsigned subtraction still works when the tick count wraps. With lastGrab_ at 1000, a call
  // at 1040 is skipped and a call at 1041 grabs a frame. The first call always grabs, because
  // grabbed_ starts false.
  if (grabbed_ && now - lastGrab_ <= kGrabPeriodMs) return;
  grabbed_ = true;
  lastGrab_ = now;
  auto bitmap = reinterpret_cast<HBITMAP>(SendMessageW(window_, FPCM_GET_FRAME_BITMAP, 0, 0));
  if (bitmap == nullptr) return;
  BITMAP description{};
  const bool described = GetObjectW(bitmap, sizeof(description), &description) == static_cast<int>(sizeof(description));
  // Only a 32-bit bottom-up bitmap with packed rows can be walked as the callback is told.
  if (described && description.bmBits != nullptr && description.bmBitsPixel == 32 && description.bmWidth > 0 &&
      description.bmHeight > 0 && description.bmWidthBytes == description.bmWidth * 4) {
    const auto* bits = static_cast<const BYTE*>(description.bmBits);
    Deliver(bits, description.bmWidth, description.bmHeight);
  }
  // The bitmap is deleted whether or not its pixels were delivered.
  DeleteObject(bitmap);
}

void FlashWndImpl::Deliver(const BYTE* bottomRow, int width, int height) {
  if (callback_ == nullptr || bottomRow == nullptr || width <= 0 || height <= 0) return;
  // For example, with a width of 2 and a height of 3, the top row starts 16 bytes past the bottom
  // row, and the pitch of -8 steps down one row at a time.
  const BYTE* top = bottomRow + static_cast<size_t>(height - 1) * static_cast<size_t>(width) * 4;
  callback_(top, width, height, 4, -4 * width, user_);
}

void FlashWndImpl::OnControlEvent(HWND, LPARAM user, NMHDR* notification) {
  auto* self = reinterpret_cast<FlashWndImpl*>(user);
  if (self == nullptr || notification == nullptr || notification->code != FPCN_PAINT) return;
  const auto* paint = reinterpret_cast<const FpcPaintNotify*>(notification);
  // The paint notification carries no size, so the stored width and height are used; SetDimension
  // keeps them in step with the window.
  self->Deliver(paint->pixels, self->width_, self->height_);
}
