/*
 * Keeps one process-wide sound director in a function-local static, replaced by copy on each
 * install, and plays a screen script's sound through it.
 */
#include "game/GameSoundDirector.h"

#include "framework/resources/XmlData.h"

namespace {

// Built on first use with every function empty, so nothing plays until a director is installed.
GameSoundDirector& Installed() {
  static GameSoundDirector director;
  return director;
}

}  // namespace

void InstallGameSoundDirector(const GameSoundDirector& director) { Installed() = director; }

const GameSoundDirector& GetGameSoundDirector() { return Installed(); }

// Only the play member decides.
bool HasGameSoundDirector() { return static_cast<bool>(Installed().play); }

void PlayGameModeSfx(zs::XmlData* xml) {
  const GameSoundDirector& director = GetGameSoundDirector();
  if (!director.play || !xml) return;
  std::wstring sound;
  xml->GetString(L"sound", sound, L"");
  if (sound.empty()) return;
  std::wstring cue;
  xml->GetString(L"cue", cue, L"");
  director.play(sound, -1.0f, cue);
}
