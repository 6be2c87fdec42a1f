/*
 * Shows a Flash movie as an actor. LoadMovie gets the communicator, builds a path under the
 * current directory, creates the movie window with OnFrame as its frame callback and leaves it
 * stopped. Play and Stop drive the movie, and started_ makes the end of a played run cue the named
 * target once, whether the run ends through Stop or Cycle sees that playback ended. Draw remembers
 * the display, rebuilds the surface when the dimension or format changed, then updates the frame;
 * OnFrame copies each 32-bit frame into that surface.
 */
#include "widgets/movie/MovieActor.h"

#include <algorithm>

#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "platform/win32/files/FileApi.h"
#include "render/Display.h"
#include "render/pixels/PixelFormat.h"
#include "render/pixels/PixelOps.h"
#include "render/pixels/PixelView.h"
#include "shell/files/FileNames.h"
#include "shell/system/Log.h"
#include "shell/system/TextConvert.h"
#include "widgets/movie/FlashHostBinding.h"

namespace zs {

namespace {
constexpr DWORD kMaxCurrentDirectory = 512;
}  // namespace

MovieActor::MovieActor() : Actor(L"MovieActor") {}

MovieActor::~MovieActor() { ReleaseMovie(); }

bool MovieActor::IsKindOf(int32_t typeId) const { return typeId == kTypeMovieActor || Actor::IsKindOf(typeId); }

// A movie name loads at once, using the dimension set so far; a dimension set later also resizes
// the live movie.
bool MovieActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"movie") {
    ReloadMovie(value, 0);
    return true;
  }
  if (name == L"dimension") {
    SetDimension(TextToPoint(value));
    return true;
  }
  if (name == L"backcolor") {
    SetBackColor(TextToColor(value));
    return true;
  }
  return Actor::SetProperty(name, value);
}

bool MovieActor::HandleCommand(const std::wstring& name, XmlData* xml) {
  if (name == L"FlashPlay") {
    if (Item* target = GetTargetItem(xml, L"cue", nullptr)) SetCueTarget(target->GetName());
    Play(1.0f);
  } else if (name == L"FlashStop") {
    Stop();
  } else if (name == L"FlashRewind") {
    Rewind();
  } else if (name == L"FlashGoBackward") {
    GoBackward();
  } else if (name == L"FlashGoForward") {
    GoForward();
  } else if (name == L"FlashGotoFrame") {
    int frame = 0;
    // A missing framenum attribute or a missing element goes to frame 0.
    if (xml != nullptr) xml->GetInt(L"framenum", frame, 0);
    GotoFrame(frame);
  } else {
    return Actor::HandleCommand(name, xml);
  }
  return true;
}

void MovieActor::Cycle() {
  Actor::Cycle();
  // Stop cues the target and clears started_, so a finished movie cues once and Cycle leaves it
  // alone from then on.
  if (movie_ != nullptr && active_ && started_ && cueOnEnd_ && !IsPlaying()) Stop();
}

void MovieActor::Draw(const DrawContext& context) {
  // The display is kept so that Play can rebuild the surface outside drawing. The rebuild comes
  // before the frame update and before the actor's own draw.
  if (context.display != nullptr) display_ = context.display;
  if (surfaceStale_) ReCreateSurface();
  UpdateFrame();
  Actor::Draw(context);
}

zs::Point MovieActor::GetDimension() const { return dimension_; }
void MovieActor::SetCueOnEnd(bool cueOnEnd) { cueOnEnd_ = cueOnEnd; }

void MovieActor::SetDimension(const zs::Point& dimension) {
  if (movie_ != nullptr) movie_->SetDimension(dimension.x, dimension.y);
  dimension_ = dimension;
  // The surface is rebuilt on the next Draw or Play.
  surfaceStale_ = true;
}

void MovieActor::SetBackColor(const zs::Color& color) { backColor_ = color; }

void MovieActor::SetSurfaceFormat(int32_t format) {
  surfaceFormat_ = format;
  surfaceStale_ = true;
}

bool MovieActor::IsActive() const { return active_; }
void MovieActor::SetActive(bool active) { active_ = active; }
bool MovieActor::TestOption(int32_t, int32_t, int32_t) { return false; }
bool MovieActor::TestState(int32_t, int32_t) { return false; }

bool MovieActor::Play(float) {
  if (movie_ == nullptr) return false;
  movie_->Play();
  SetActive(true);
  // This marks a run, so the next Stop cues the target.
  started_ = true;
  if (surfaceStale_) ReCreateSurface();
  UpdateFrame();
  return true;
}

void MovieActor::Stop() {
  if (movie_ == nullptr) return;
  movie_->Stop();
  // LoadMovie calls Stop while started_ is false, so loading a movie never cues.
  if (started_) CueTarget();
  started_ = false;
}

void MovieActor::CueTarget() {
  const std::wstring name = GetCueTarget();
  if (name.empty()) return;
  RootItem* root = GetRootItem();
  Item* target = root != nullptr ? root->FindItem(name) : nullptr;
  if (target == nullptr) {
    LogLine(L"Cue target not found! " + ToString() + L" is trying to cue " + name);
    return;
  }
  LogLine(L"--> " + ToString() + L" is cuing " + target->GetName());
  target->Cue(this, 0, 0);
}

void MovieActor::ReleaseMovie() {
  if (movie_ == nullptr) return;
  // A playing run is stopped first, so its cue fires before the movie is released; both the
  // destructor and ReloadMovie come through here.
  Stop();
  movie_->Release();
  movie_ = nullptr;
}

bool MovieActor::Rewind() {
  if (movie_ == nullptr) return false;
  movie_->Rewind();
  return true;
}

void MovieActor::SetFlag(bool flag) {
  if (movie_ != nullptr) movie_->SetFlag(flag);
}

bool MovieActor::GetFlag() { return movie_ != nullptr && movie_->GetFlag(); }

void MovieActor::SetBackgroundColor(const zs::Color& color) {
  if (movie_ != nullptr) movie_->SetBackgroundColor(color.r, color.g, color.b);
}

zs::Color MovieActor::GetBackgroundColor() {
  // Without a movie the answer is opaque black, and the two int value getters below return -1.
  if (movie_ == nullptr) return zs::Color(0, 0, 0, 255);
  int red = 0, green = 0, blue = 0;
  movie_->GetBackgroundColor(&red, &green, &blue);
  return zs::Color(red, green, blue, 255);
}

int32_t MovieActor::GetIntValue() { return movie_ != nullptr ? movie_->GetIntValue() : -1; }
int32_t MovieActor::GetIntValue2() { return movie_ != nullptr ? movie_->GetIntValue2() : -1; }

void MovieActor::GoForward() {
  if (movie_ != nullptr) movie_->GoForward();
}

void MovieActor::GoBackward() {
  if (movie_ != nullptr) movie_->GoBackward();
}

void MovieActor::GotoFrame(int32_t frame) {
  if (movie_ != nullptr) movie_->GotoFrame(frame);
}

bool MovieActor::IsPlaying() { return movie_ != nullptr && movie_->IsPlaying(); }

bool MovieActor::ReloadMovie(const std::wstring& name, int32_t unused) {
  ReleaseMovie();
  return LoadMovie(name, unused);
}

void MovieActor::UpdateFrame() {
  if (movie_ != nullptr) movie_->UpdateFrame();
}

void MovieActor::ReCreateSurface() {
  // The old surface is dropped first. If no display is known, a side is not positive or creation
  // fails, surfaceStale_ stays set and the next Draw tries again.
  SetSurface(SurfacePtr());
  if (display_ == nullptr || dimension_.x <= 0 || dimension_.y <= 0) return;
  SurfacePtr surface = display_->CreateTexture(dimension_.x, dimension_.y, display_->GetSupportedFormat(surfaceFormat_));
  if (!surface) return;
  surface->SetName(L"MovieActor::ReCreateSurface");
  SetSurface(surface);
  SetWidth(surface->GetWidth());
  SetHeight(surface->GetHeight());
  surfaceStale_ = false;
}

bool MovieActor::LoadMovie(const std::wstring& name, int32_t) {
  FlashCommunicator* communicator = LoadFlashCommunicator();
  if (communicator == nullptr) return false;
  if (movie_ != nullptr) ReleaseMovie();
  // The name comes from data and is joined to the game folder: it must stay inside it.
  if (!IsContainedRelativeName(name) || NamesTheFolderItself(name)) {
    LogLine(L"MovieActor: refused the movie name \"" + name + L"\"");
    return false;
  }
  // The buffer has room for the terminator. GetCurrentDirectoryW reports the size it needs when
  // the directory does not fit, so any result of 512 or more is rejected.
  wchar_t folder[kMaxCurrentDirectory + 1] = {};
  const DWORD length = GetCurrentDirectoryW(kMaxCurrentDirectory, folder);
  if (length == 0 || length >= kMaxCurrentDirectory) return false;
  const std::wstring path = std::wstring(folder, length) + L"\\" + name;
  movie_ = communicator->CreateWnd();
  // OnFrame receives this actor back through its user pointer, and a failed create releases the
  // window at once.
  if (!movie_->Create(nullptr, dimension_.x, dimension_.y, path.c_str(), nullptr, &MovieActor::OnFrame, this)) {
    ReleaseMovie();
    return false;
  }
  SetBackgroundColor(zs::Color(0, 0, 0, 255));
  if (!communicator->IsFlashAvailable()) {
    // A window whose control cannot play shows nothing; it is not kept in use.
    LogLine(L"MovieActor: no usable Flash for \"" + name + L"\"");
    ReleaseMovie();
    return false;
  }
  movie_->SetMode(1);
  SetFlag(GetFlag());
  // The movie stays stopped until Play is called, and since started_ is still false, no cue fires.
  Stop();
  return true;
}

void MovieActor::OnFrame(const BYTE* pixels, int width, int height, int bytesPerPixel, int pitch, void* user) {
  auto* self = static_cast<MovieActor*>(user);
  SurfacePtr surface = self->GetSurface();
  // Only 4-byte pixels are copied; nothing happens when there is no surface or the frame is empty.
  if (!surface || pixels == nullptr || width <= 0 || height <= 0 || bytesPerPixel != 4) return;
  PixelView destination = LockPixelView(*surface, nullptr, false, true);
  if (destination.bits != nullptr) {
    // A frame of another size than the surface is cut to it, never written past it.
    const int copyWidth = std::min(width, destination.width);
    // A 200 by 100 frame copied into the default 150 by 150 surface fills 150 by 100, starting at
    // the top left.
    const int copyHeight = std::min(height, destination.height);
    const PixelView source(copyWidth, copyHeight, 4, pitch, A8R8G8B8, const_cast<BYTE*>(pixels));
    CopyPixels(source, MakeSubPixelView(destination, 0, 0, copyWidth, copyHeight));
  }
  surface->Unlock();
}

}  // namespace zs
