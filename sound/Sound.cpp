#include "sound/Sound.h"

#include "platform/win32/Utf8.h"

namespace zs {

Sound::Sound(const wchar_t* name) : name_(name ? name : L"") { Load(); }

Sound::~Sound() = default;

std::wstring Sound::GetName() const { return name_; }

int Sound::GetVolume() const { return volume_; }

// Names go to the audio library in the file layer's UTF-8, so a name beyond Latin-1 still
// finds its file.
void Sound::Load() {
  if (source_) return;
  try {
    source_ = audiere::OpenSampleSource(WideToUtf8(name_).c_str(), audiere::FF_AUTODETECT);
  } catch (...) {
    source_ = nullptr;
  }
  ApplyVolume(volume_);
}

bool Sound::IsLoaded() const { return static_cast<bool>(source_); }

void Sound::SetVolume(int volume) { volume_ = volume; }

void Sound::ApplyVolume(int volume) { volume_ = volume; }

}  // namespace zs
