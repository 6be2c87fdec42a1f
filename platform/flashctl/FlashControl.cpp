/*
 * Answers the player control's window messages: most carry in LPARAM a record whose outputs and
 * result get filled in, and a frame bitmap is requested without one. Playback follows the tick
 * counter. Advance runs before most commands and queries, turns the milliseconds since tickBase_
 * into frame steps at rate256_ and runs the steps not yet done through the player. Loading,
 * seeking and starting from stopped rebase that clock through Rephase. Pictures are redrawn into
 * picture_ only on a reported change or a new size or background, then handed out as a 32-bit DIB
 * or to the listener.
 */
#include "platform/flashctl/FlashControl.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/WinDebug.h"
#include "platform/win32/time/WinTickCount.h"

namespace {

// Larger frames are refused rather than allocated: no movie window is that big.
constexpr int kMaxFrameSide = 4096;
// SWF allows a rate of 0; it plays here as the authoring tools' default rate.
constexpr uint16_t kDefaultRate256 = 12 * 256;
// A control that was not asked for frames for a long time catches up at most this many frame
// times; the rest of the time passes without steps.
constexpr uint64_t kMaxStepsPerAdvance = 1000;

// Nothing is checked here: the message alone decides which record type the LPARAM is read as.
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
  // With no record, messages in the FPCM_PLAY to FPCM_PUT_SCRIPTACCESS range get FPC_FAIL and
  // count as handled. Others return false so the caller can pass them on.
  if (record == 0) {
    const bool known = message >= FPCM_PLAY && message <= FPCM_PUT_SCRIPTACCESS;
    if (known) *result = FPC_FAIL;
    return known;
  }
  // Each handler returns false for messages it does not own. The first two run Advance before
  // looking at the message, so every record message brings playback up to date first.
  return HandleCommand(message, record) || HandleQuery(message, record) || HandleProperty(message, record);
}

bool FlashControl::HandleCommand(UINT message, LPARAM record) {
  Advance();
  // Without a movie every command is still handled, and its record gets FPC_FAIL.
  const bool loaded = player_ != nullptr;
  const HRESULT status = loaded ? FPC_OK : FPC_FAIL;
  switch (message) {
    case FPCM_PLAY:
      // Play on the last frame of a finished movie starts it again.
      if (loaded && !Playing() && !loop_ && Frame() == FrameCount() - 1) Seek(0);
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
      if (loaded) Seek(Frame() + 1);
      As<FpcForwardRecord>(record)->result = status;
      return true;
    case FPCM_BACK:
      // From frame 0 this asks for -1, which Seek clamps back to 0. In the same way, forward from
      // the last frame stays where it is.
      if (loaded) Seek(Frame() - 1);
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
  const HRESULT status = player_ ? FPC_OK : FPC_FAIL;
  switch (message) {
    case FPCM_GET_FRAMENUM:
      As<FpcGetFrameNumRecord>(record)->frame = Frame();
      As<FpcGetFrameNumRecord>(record)->result = status;
      return true;
    case FPCM_GET_TOTALFRAMES:
      As<FpcGetTotalFramesRecord>(record)->frames = player_ ? FrameCount() : 0;
      As<FpcGetTotalFramesRecord>(record)->result = status;
      return true;
    case FPCM_ISPLAYING:
      As<FpcIsPlayingRecord>(record)->playing = ToVariant(Playing());
      // These report state the control keeps itself, so they succeed without a movie.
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
      // Steps already due are played under the old loop setting before it changes, because Tick
      // takes loop_ as it runs.
      Advance();
      loop_ = As<FpcPutLoopRecord>(record)->loop != VARIANT_FALSE;
      As<FpcPutLoopRecord>(record)->result = FPC_OK;
      return true;
    case FPCM_PUT_BACKGROUNDCOLOR:
      // Only the low 24 bits are kept: 0xFF336699 becomes 0x336699.
      background_ = As<FpcPutBackgroundColorRecord>(record)->color & 0xFFFFFF;
      As<FpcPutBackgroundColorRecord>(record)->result = FPC_OK;
      return true;
    default:
      return false;
  }
}

HRESULT FlashControl::PutMovie(LPCWSTR path) {
  std::wstring error;
  std::shared_ptr<const SwfMovie> movie = path ? SwfMovie::Read(path, &error) : nullptr;
  // A null path or an unreadable movie leaves the current movie, player and settings as they were.
  if (!movie) {
    PlatformLog(L"FlashPlayerControl: refused the movie \"" + std::wstring(path ? path : L"") + L"\": " + error);
    return FPC_FAIL;
  }
  path_ = path;
  // What could not be read is left out of the pictures; each fault is told once.
  for (const std::string& problem : movie->Problems())
    PlatformLog(L"FlashPlayerControl: the movie \"" + path_ + L"\": " + Utf8ToWide(problem));
  // Rates are frames per second times 256.
  rate256_ = movie->Header().frameRate256;
  if (rate256_ == 0) {
    PlatformLog(L"FlashPlayerControl: the movie \"" + path_ + L"\" has frame rate 0; playing at 12");
    rate256_ = kDefaultRate256;
  }
  // A negative header colour leaves the background already set.
  if (movie->Header().backgroundColor >= 0) background_ = movie->Header().backgroundColor;
  player_ = std::make_unique<SwfPlayer>(movie);
  pictureBackground_ = -1;
  // This keeps the time before the load from turning into steps.
  Rephase();
  LogNotes();
  return FPC_OK;
}

void FlashControl::Rephase() {
  tickBase_ = GetTickCount();
  ticksDone_ = 0;
}

void FlashControl::Advance() {
  if (!player_) return;
  // At 24 frames per second rate256_ is 6144, so 1000 ms gives 1000 * 6144 / 256000 = 24 steps due
  // since the base.
  const DWORD elapsed = GetTickCount() - tickBase_;  // wraps like the counter
  const uint64_t due = uint64_t{elapsed} * rate256_ / (256 * 1000);
  if (due < ticksDone_) {  // the counter wrapped past the base
    Rephase();
    return;
  }
  // ticksDone_ takes the full count even when capped, so skipped steps are dropped rather than
  // played later. At 12 frames per second, 10 minutes without polling runs 1000 of 7200 steps.
  const uint64_t steps = std::min(due - ticksDone_, kMaxStepsPerAdvance);
  for (uint64_t i = 0; i < steps; ++i) player_->Tick(loop_);
  ticksDone_ = due;
  if (steps > 0) LogNotes();
}

// Callers check for a player first. Rephasing makes the steps count from the moment of the seek.
void FlashControl::Seek(int frame) {
  player_->Goto(std::clamp(frame, 0, FrameCount() - 1));
  Rephase();
  LogNotes();
}

void FlashControl::SetPlaying(bool playing) {
  // Only a start from stopped rebases the clock. Time spent stopped is therefore not played back,
  // and a repeated play keeps its pending time.
  if (playing && !player_->Playing()) Rephase();
  player_->SetPlaying(playing);
}

void FlashControl::LogNotes() {
  if (!player_) return;
  for (const std::string& note : player_->TakeNotes())
    PlatformLog(L"FlashPlayerControl: the movie \"" + path_ + L"\": " + Utf8ToWide(note));
  for (const std::string& note : renderer_.TakeNotes())
    PlatformLog(L"FlashPlayerControl: the movie \"" + path_ + L"\": " + Utf8ToWide(note));
}

void FlashControl::SetListener(FpcEventListener listener, LPARAM user) {
  listener_ = listener;
  listenerUser_ = user;
}

// The frame takes the window's client size, not the movie's. Sides above 4096 are refused, which
// caps a picture at 64 MiB.
bool FlashControl::FrameSize(int* width, int* height) const {
  RECT client{};
  if (!player_ || !GetClientRect(window_, &client)) return false;
  *width = client.right - client.left;
  *height = client.bottom - client.top;
  if (*width <= 0 || *height <= 0 || *width > kMaxFrameSide || *height > kMaxFrameSide) return false;
  return true;
}

const std::vector<BYTE>& FlashControl::Picture(int width, int height) {
  // The change flag is taken on every call, even when size or background alone forces the redraw.
  const bool changed = player_->TakeChanged();
  if (changed || width != pictureWidth_ || height != pictureHeight_ || background_ != pictureBackground_) {
    picture_.assign(static_cast<size_t>(width) * height * 4, 0);
    renderer_.Draw(*player_, background_, width, height, picture_.data());
    pictureWidth_ = width;
    pictureHeight_ = height;
    pictureBackground_ = background_;
    LogNotes();
  }
  return picture_;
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
  if (bitmap == nullptr) return nullptr;
  if (bits == nullptr) {
    DeleteObject(bitmap);
    return nullptr;
  }
  const std::vector<BYTE>& picture = Picture(width, height);
  // Rows of 32-bit pixels need no padding, so the packed picture is exactly the DIB's size. Rows
  // are copied as they are, so the picture's first row becomes the bitmap's bottom row.
  std::memcpy(bits, picture.data(), picture.size());
  return bitmap;
}

bool FlashControl::NotifyFrame() {
  Advance();
  int width = 0, height = 0;
  if (listener_ == nullptr || !FrameSize(&width, &height)) return false;
  // A copy: the listener may ask for frames again while it looks at this one.
  notified_ = Picture(width, height);
  // The notify header carries the window, id 0 and FPCN_PAINT, then a pointer into notified_,
  // which stays valid until the next NotifyFrame.
  FpcPaintNotify notify{{window_, 0, FPCN_PAINT}, notified_.data()};
  listener_(window_, listenerUser_, &notify.hdr);
  return true;
}
