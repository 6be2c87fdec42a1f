#include "platform/flashctl/FlashControl.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/win32/WinDebug.h"
#include "platform/win32/WinTickCount.h"

namespace {

// Larger frames are refused rather than allocated: no movie window is that big.
constexpr int kMaxFrameSide = 4096;
// SWF allows a rate of 0; it plays here as the authoring tools' default rate.
constexpr uint16_t kDefaultRate256 = 12 * 256;

template <class Record>
Record* As(LPARAM record) {
  return reinterpret_cast<Record*>(record);
}

VARIANT_BOOL ToVariant(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace

bool FlashControl::HandleMessage(UINT message, LPARAM record, LRESULT* result) {
  *result = 0;
  if (message == FPCM_GET_FRAME_BITMAP) {
    *result = reinterpret_cast<LRESULT>(FrameBitmap());
    return true;
  }
  if (record == 0) {
    const bool known = message >= FPCM_PLAY && message <= FPCM_PUT_SCRIPTACCESS;
    if (known) *result = FPC_FAIL;
    return known;
  }
  return HandleCommand(message, record) || HandleQuery(message, record) || HandleProperty(message, record);
}

bool FlashControl::HandleCommand(UINT message, LPARAM record) {
  Advance();
  const bool loaded = movie_.has_value();
  const HRESULT status = loaded ? FPC_OK : FPC_FAIL;
  switch (message) {
    case FPCM_PLAY:
      // Play on the last frame of a finished movie starts it again.
      if (loaded && !playing_ && !loop_ && frame_ == FrameCount() - 1) Seek(0);
      if (loaded) SetPlaying(true);
      As<FpcPlayRecord>(record)->result = status;
      return true;
    case FPCM_STOP:
      if (loaded) SetPlaying(false);
      As<FpcStopRecord>(record)->result = status;
      return true;
    case FPCM_REWIND:
      if (loaded) Seek(0);
      As<FpcRewindRecord>(record)->result = status;
      return true;
    case FPCM_FORWARD:
      if (loaded) Seek(frame_ + 1);
      As<FpcForwardRecord>(record)->result = status;
      return true;
    case FPCM_BACK:
      if (loaded) Seek(frame_ - 1);
      As<FpcBackRecord>(record)->result = status;
      return true;
    case FPCM_GOTOFRAME:
      if (loaded) Seek(As<FpcGotoFrameRecord>(record)->frame);
      As<FpcGotoFrameRecord>(record)->result = status;
      return true;
    default:
      return false;
  }
}

bool FlashControl::HandleQuery(UINT message, LPARAM record) {
  Advance();
  const HRESULT status = movie_ ? FPC_OK : FPC_FAIL;
  switch (message) {
    case FPCM_GET_FRAMENUM:
      As<FpcGetFrameNumRecord>(record)->frame = frame_;
      As<FpcGetFrameNumRecord>(record)->result = status;
      return true;
    case FPCM_GET_TOTALFRAMES:
      As<FpcGetTotalFramesRecord>(record)->frames = movie_ ? FrameCount() : 0;
      As<FpcGetTotalFramesRecord>(record)->result = status;
      return true;
    case FPCM_ISPLAYING:
      As<FpcIsPlayingRecord>(record)->playing = ToVariant(playing_);
      As<FpcIsPlayingRecord>(record)->result = FPC_OK;
      return true;
    case FPCM_GET_LOOP:
      As<FpcGetLoopRecord>(record)->loop = ToVariant(loop_);
      As<FpcGetLoopRecord>(record)->result = FPC_OK;
      return true;
    case FPCM_GET_BACKGROUNDCOLOR:
      As<FpcGetBackgroundColorRecord>(record)->color = background_;
      As<FpcGetBackgroundColorRecord>(record)->result = FPC_OK;
      return true;
    default:
      return false;
  }
}

bool FlashControl::HandleProperty(UINT message, LPARAM record) {
  switch (message) {
    case FPCM_PUT_MOVIE:
      As<FpcPutMovieRecord>(record)->result = PutMovie(As<FpcPutMovieRecord>(record)->path);
      return true;
    case FPCM_PUT_BASE: {
      LPCWSTR base = As<FpcPutBaseRecord>(record)->base;
      base_ = base ? base : L"";
      As<FpcPutBaseRecord>(record)->result = FPC_OK;
      return true;
    }
    case FPCM_PUT_SCRIPTACCESS: {
      LPCWSTR access = As<FpcPutScriptAccessRecord>(record)->access;
      scriptAccess_ = access ? access : L"";
      As<FpcPutScriptAccessRecord>(record)->result = FPC_OK;
      return true;
    }
    case FPCM_PUT_QUALITY: {
      const int quality = As<FpcPutQualityRecord>(record)->quality;
      const bool valid = quality >= 0 && quality <= 3;
      if (valid) quality_ = quality;
      As<FpcPutQualityRecord>(record)->result = valid ? FPC_OK : FPC_FAIL;
      return true;
    }
    case FPCM_PUT_LOOP:
      Advance();
      loop_ = As<FpcPutLoopRecord>(record)->loop != VARIANT_FALSE;
      As<FpcPutLoopRecord>(record)->result = FPC_OK;
      return true;
    case FPCM_PUT_BACKGROUNDCOLOR:
      background_ = As<FpcPutBackgroundColorRecord>(record)->color & 0xFFFFFF;
      As<FpcPutBackgroundColorRecord>(record)->result = FPC_OK;
      return true;
    default:
      return false;
  }
}

HRESULT FlashControl::PutMovie(LPCWSTR path) {
  std::wstring error;
  std::optional<SwfHeader> movie = path ? SwfHeader::Read(path, &error) : std::nullopt;
  if (!movie) {
    PlatformLog(L"FlashPlayerControl: refused the movie \"" + std::wstring(path ? path : L"") + L"\": " + error);
    return FPC_FAIL;
  }
  if (movie->frameRate256 == 0) {
    PlatformLog(L"FlashPlayerControl: the movie \"" + std::wstring(path) + L"\" has frame rate 0; playing at 12");
    movie->frameRate256 = kDefaultRate256;
  }
  movie_ = movie;
  if (movie_->backgroundColor >= 0) background_ = movie_->backgroundColor;
  playing_ = false;
  frame_ = 0;
  return FPC_OK;
}

int FlashControl::FrameCount() const { return movie_ ? std::max<int>(1, movie_->frameCount) : 1; }

void FlashControl::Advance() {
  if (!movie_ || !playing_) return;
  const DWORD elapsed = GetTickCount() - playStartTick_;  // wraps like the counter
  const int64_t passed = int64_t{elapsed} * movie_->frameRate256 / (256 * 1000);
  const int64_t target = playStartFrame_ + passed;
  const int count = FrameCount();
  if (target < count) {
    frame_ = static_cast<int>(target);
  } else if (loop_) {
    frame_ = static_cast<int>(target % count);
  } else {
    frame_ = count - 1;
    playing_ = false;
  }
}

void FlashControl::Seek(int frame) {
  frame_ = std::clamp(frame, 0, FrameCount() - 1);
  playStartFrame_ = frame_;
  playStartTick_ = GetTickCount();
}

void FlashControl::SetPlaying(bool playing) {
  if (playing && !playing_) {
    playStartFrame_ = frame_;
    playStartTick_ = GetTickCount();
  }
  playing_ = playing;
}

void FlashControl::SetListener(FpcEventListener listener, LPARAM user) {
  listener_ = listener;
  listenerUser_ = user;
}

bool FlashControl::FrameSize(int* width, int* height) const {
  RECT client{};
  if (!movie_ || !GetClientRect(window_, &client)) return false;
  *width = client.right - client.left;
  *height = client.bottom - client.top;
  if (*width <= 0 || *height <= 0 || *width > kMaxFrameSide || *height > kMaxFrameSide) return false;
  return true;
}

HBITMAP FlashControl::FrameBitmap() {
  Advance();
  int width = 0, height = 0;
  if (!FrameSize(&width, &height)) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) return nullptr;
  Paint(static_cast<BYTE*>(bits), width, height);
  return bitmap;
}

bool FlashControl::NotifyFrame() {
  Advance();
  int width = 0, height = 0;
  if (listener_ == nullptr || !FrameSize(&width, &height)) return false;
  notified_.assign(static_cast<size_t>(width) * height * 4, 0);
  Paint(notified_.data(), width, height);
  FpcPaintNotify notify{{window_, 0, FPCN_PAINT}, notified_.data()};
  listener_(window_, listenerUser_, &notify.hdr);
  return true;
}

// The placeholder picture: the background, a square that crosses the stage once over the movie
// and a progress bar along the bottom, both in the background's inverse colour.
void FlashControl::Paint(BYTE* pixels, int width, int height) const {
  const uint32_t back = 0xFF000000u | static_cast<uint32_t>(background_);
  const uint32_t mark = back ^ 0x00FFFFFFu;
  const int count = FrameCount();
  const int barHeight = std::max(1, height / 10);
  const int barWidth = static_cast<int>(int64_t{frame_ + 1} * width / count);
  const int side = std::max(1, std::min(width, height) / 5);
  const int squareX = count > 1 ? static_cast<int>(int64_t{frame_} * (width - side) / (count - 1)) : 0;
  const int squareY = std::max(0, (height - barHeight - side) / 2);
  for (int row = 0; row < height; ++row) {
    auto* line = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(height - 1 - row) * width * 4);
    const bool inBar = row >= height - barHeight;
    const bool inSquareRows = row >= squareY && row < squareY + side;
    for (int x = 0; x < width; ++x) {
      const bool marked = (inBar && x < barWidth) || (inSquareRows && x >= squareX && x < squareX + side);
      line[x] = marked ? mark : back;
    }
  }
}
