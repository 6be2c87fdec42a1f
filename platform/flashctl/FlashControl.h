// One "FlashPlayerControl" window's movie: the parsed header, the play position driven by the
// tick count, the properties the control messages set and read, and the placeholder frames.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/flashctl/FlashPlayerControl.h"
#include "platform/flashctl/SwfHeader.h"

class FlashControl {
 public:
  explicit FlashControl(HWND window) : window_(window) {}

  // Handles one control message with its record; false for a message that is not the control's.
  bool HandleMessage(UINT message, LPARAM record, LRESULT* result);
  void SetListener(FpcEventListener listener, LPARAM user);
  // Paints the current frame and hands it to the listener as a paint notification.
  bool NotifyFrame();

 private:
  bool HandleCommand(UINT message, LPARAM record);
  bool HandleQuery(UINT message, LPARAM record);
  bool HandleProperty(UINT message, LPARAM record);
  HRESULT PutMovie(LPCWSTR path);
  // Brings the position up to the tick count; a movie that is not looping stops on its last frame.
  void Advance();
  void Seek(int frame);
  void SetPlaying(bool playing);
  int FrameCount() const;
  HBITMAP FrameBitmap();
  bool FrameSize(int* width, int* height) const;
  void Paint(BYTE* bottomUpPixels, int width, int height) const;

  HWND window_;
  std::optional<SwfHeader> movie_;
  bool playing_ = false;
  bool loop_ = false;
  int frame_ = 0;
  int playStartFrame_ = 0;
  DWORD playStartTick_ = 0;
  int background_ = 0xFFFFFF;
  int quality_ = 1;
  std::wstring base_;
  std::wstring scriptAccess_;
  FpcEventListener listener_ = nullptr;
  LPARAM listenerUser_ = 0;
  std::vector<BYTE> notified_;  // the pixels of the last paint notification
};
