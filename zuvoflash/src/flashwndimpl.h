// One movie: a hidden "FlashPlayerControl" window driven by control messages, whose frames go to
// the game's FrameCallback.
#pragma once

#include "platform/flashctl/FlashPlayerControl.h"
#include "zuvoflash/src/FlashCommunicator.h"

// Owns one hidden player-control window for a movie and turns the FlashWnd calls into control
// messages. Create makes the window and loads the movie, and the playback and query calls do
// nothing while no window exists. Frames reach the callback through UpdateFrame polling or the
// control's paint notification.
class FlashWndImpl final : public FlashWnd {
 public:
  FlashWndImpl() = default;
  ~FlashWndImpl();
  FlashWndImpl(const FlashWndImpl&) = delete;
  FlashWndImpl& operator=(const FlashWndImpl&) = delete;

  void Release() override;
  bool Create(HWND parent, int width, int height, LPCWSTR moviePath, LPCWSTR basePath, FrameCallback callback,
              void* user) override;
  void Play() override;
  void Stop() override;
  void UpdateFrame() override;
  void Rewind() override;
  void GoForward() override;
  void GoBackward() override;
  void GotoFrame(int frame) override;
  void GetBackgroundColor(int* red, int* green, int* blue) override;
  int GetIntValue() override;
  bool GetFlag() override;
  int GetIntValue2() override;
  bool IsPlaying() override;
  void SetFlag(bool flag) override;
  void SetBackgroundColor(int red, int green, int blue) override;
  void SetMode(int mode) override;
  void SetDimension(int width, int height) override;

  HWND Window() const { return window_; }
  // This is static so it can be registered as the control's listener; the object arrives as the
  // user value.
  static void OnControlEvent(HWND window, LPARAM user, NMHDR* notification);

 private:
  template <class Record>
  HRESULT Send(UINT message, Record* record);
  void SendBase(LPCWSTR basePath);
  void DestroyControl();
  void Deliver(const BYTE* bottomRow, int width, int height);

  // Created by Create and destroyed by DestroyControl or the destructor.
  HWND window_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  // The tick of the last bitmap request; it only counts once grabbed_ is true.
  DWORD lastGrab_ = 0;
  bool grabbed_ = false;
  FrameCallback callback_ = nullptr;
  void* user_ = nullptr;
};
