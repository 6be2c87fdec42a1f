// One "FlashPlayerControl" window's movie: the movie read whole, played at its rate on the tick
// count, the properties the control messages set and read, and its frames drawn at the window's
// size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flashctl/FlashPlayerControl.h"
#include "platform/flashctl/SwfPlayer.h"
#include "platform/flashctl/SwfRenderer.h"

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
  // Steps the movie up to the tick count, one step per frame time; the root stops on its last
  // frame unless it loops, its sprites play on.
  void Advance();
  void Seek(int frame);
  void SetPlaying(bool playing);
  // Starts counting frame times afresh from now.
  void Rephase();
  bool Playing() const { return player_ && player_->Playing(); }
  int Frame() const { return player_ ? player_->Frame() : 0; }
  int FrameCount() const { return player_ ? player_->FrameCount() : 1; }
  HBITMAP FrameBitmap();
  bool FrameSize(int* width, int* height) const;
  // The current picture, rows bottom up; drawn again only when it may have changed.
  const std::vector<BYTE>& Picture(int width, int height);
  void LogNotes();

  HWND window_;
  std::unique_ptr<SwfPlayer> player_;
  SwfRenderer renderer_;
  std::wstring path_;
  bool loop_ = false;
  uint16_t rate256_ = 0;
  DWORD tickBase_ = 0;
  uint64_t ticksDone_ = 0;
  std::vector<BYTE> picture_;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  int pictureBackground_ = -1;
  int background_ = 0xFFFFFF;
  int quality_ = 1;
  std::wstring base_;
  std::wstring scriptAccess_;
  FpcEventListener listener_ = nullptr;
  LPARAM listenerUser_ = 0;
  std::vector<BYTE> notified_;  // the pixels of the last paint notification
};
