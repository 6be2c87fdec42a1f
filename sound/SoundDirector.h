// The game's one way to play a sound by name: it owns the two music players and the voice
// player, plays on the sound system's effects player too, reads the sounds table
// ("xml/sounds.xml": each id's category, loop count and cross-fade time), applies the player's
// volume and mute options with the "mus_factor" and "sfx_factor" constants, and cross-fades
// music from one music player to the other.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "sound/SoundPlayer.h"
#include "sound/SoundTableEntry.h"

namespace zs {

class OptionList;

class SoundDirector {
 public:
  static constexpr const wchar_t* kSoundsFile = L"xml/sounds.xml";
  // The options by index: volumes in percent and the two mute flags.
  enum Option : int {
    kMusicVolume = 0,
    kSoundsVolume = 1,
    kVoiceVolume = 2,
    kMusicMuted = 3,
    kSoundMuted = 4,
  };
  // The pool channels of the players.
  static constexpr int kSfxChannels = 29;  // 0 to 28
  static constexpr int kMusicChannels[2] = {29, 30};
  static constexpr int kVoiceChannel = 31;
  // The effects player's queue time; the others keep no pending list.
  static constexpr int kSfxQueueTimeMs = 30000;

  // Assigns the channels and applies the options; the effects player is the published sound
  // system's, when there is one.
  SoundDirector();
  ~SoundDirector();
  SoundDirector(const SoundDirector&) = delete;
  SoundDirector& operator=(const SoundDirector&) = delete;

  // Any thread: asks for the players to enter the item tree, named, configured and at the
  // options' volumes; the next Update does it on the main thread.
  void AttachPlayers();
  // Any thread, once: defines the sound resources and reads the table from the sounds file
  // (its "sound" elements, in file order).
  void LoadSoundDefinitions();
  // The table's first row of the id, or nothing for an id not in it. The cue name (may be null)
  // names the item to cue when the sound has ended.
  void Play(const std::wstring& id, float volumeScale, const std::wstring* cueName);
  void PlayEntry(const SoundTableEntry& row, float volumeScale, const std::wstring* cueName);
  void StopCategory(int category);
  bool IsCategoryPlaying(int category) const;
  // Once a frame, on the main thread, with the seconds since the previous frame.
  void Update(float seconds);

  void ApplyVolumeOptions();
  void SetMusicMuted(bool muted);
  void SetSoundMuted(bool muted);
  void SetMusicVolume(float percent);
  void SetSoundVolume(float percent);
  void SetCategoryVolume(int category, int volume);

  SoundPlayer& GetMusicPlayer(int index) { return music_[index & 1]; }
  SoundPlayer& GetVoicePlayer() { return voice_; }
  int GetCurrentMusicPlayer() const { return currentMusic_; }
  // -1 while no cross-fade runs.
  int GetFadingMusicPlayer() const { return fadingMusic_; }
  std::wstring GetCurrentMusicId() const { return currentMusicId_; }
  std::vector<SoundTableEntry> GetTable() const;

 private:
  std::wstring Option(int index) const;
  // The "musicVolume" option within 0..100; a value outside is logged.
  float MusicVolumeOption();
  void Attach();
  void StepCrossFade(float seconds);

  SoundPlayer music_[2];
  SoundPlayer voice_;
  float soundFactor_ = 1.0f;
  float musicFactor_ = 1.0f;
  int currentMusic_ = 0;
  int fadingMusic_ = -1;
  std::wstring currentMusicId_;
  float crossFadeDuration_ = 0.0f;
  float crossFadeElapsed_ = 0.0f;
  mutable std::mutex tableLock_;
  std::vector<SoundTableEntry> table_;  // under tableLock_
  std::atomic<bool> tableLoaded_{false};
  // Asked from the loader thread, done by Update on the main thread.
  std::atomic<bool> attachAsked_{false};
  std::atomic<bool> optionsAsked_{false};
  bool attached_ = false;
  // The last out-of-range music volume text logged (main thread).
  std::wstring loggedMusicVolume_;
};

// The process's director, published by the game; null while there is none.
SoundDirector* GetSoundDirector();
void SetSoundDirector(SoundDirector* director);
// The player's options the directors read (the game's settings); null reads every option as
// empty.
void SetSoundOptions(OptionList* options);
OptionList* GetSoundOptions();

}  // namespace zs
