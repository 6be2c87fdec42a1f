// What the game asks of its sound director (play a table sound, apply the volume options,
// advance the music cross-fade). The sound library installs the real director here; with nothing
// installed the game runs silent.
#pragma once

#include <functional>
#include <string>

namespace zs {
class XmlData;
}

struct GameSoundDirector {
  // (sound id, volume or -1 for the table's own, cue target name)
  std::function<void(const std::wstring& id, float volume, const std::wstring& cue)> play;
  std::function<void()> applyVolumeOptions;
  // Seconds since the previous frame.
  std::function<void(float seconds)> update;
};

// Replaces the installed director; an empty one removes it.
void InstallGameSoundDirector(const GameSoundDirector& director);
const GameSoundDirector& GetGameSoundDirector();
bool HasGameSoundDirector();

// The screen scripts' "GameModeSFX" command (attributes "sound" and "cue"): plays the sound when
// a director exists and the sound is named. Always handled, whether or not anything plays.
void PlayGameModeSfx(zs::XmlData* xml);
