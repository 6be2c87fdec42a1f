// What the game asks of its sound director (play a table sound, apply the volume options,
// advance the music cross-fade). The sound library installs the real director here; with nothing
// installed the game runs silent.
#pragma once

#include <cstdint>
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
  // The options panel's live changes: mute flags (heard at the next volume setting), volumes in
  // percent, and whether a sound of a category (0 effects, 1 music, 2 voice) plays. (Initialised
  // here so that a director written as a list of its first members stays complete.)
  std::function<void(bool muted)> setMusicMuted = nullptr;
  std::function<void(bool muted)> setSoundMuted = nullptr;
  std::function<void(float percent)> setMusicVolume = nullptr;
  std::function<void(float percent)> setSoundVolume = nullptr;
  std::function<bool(int category)> isCategoryPlaying = nullptr;
  // The effects player: fades out every effect over the ms; the file of the last effect started.
  std::function<void(int32_t ms)> fadeOutEffects = nullptr;
  std::function<std::wstring()> lastEffectName = nullptr;
  // Stops every sound of the category (0 effects, 1 music, 2 voice).
  std::function<void(int category)> stopCategory = nullptr;
};

// Replaces the installed director; an empty one removes it.
void InstallGameSoundDirector(const GameSoundDirector& director);
const GameSoundDirector& GetGameSoundDirector();
bool HasGameSoundDirector();

// The screen scripts' "GameModeSFX" command (attributes "sound" and "cue"): plays the sound when
// a director exists and the sound is named. Always handled, whether or not anything plays.
void PlayGameModeSfx(zs::XmlData* xml);
