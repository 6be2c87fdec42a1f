// The game's sound system: it opens the audio device, owns the effects player ("SFX") that the
// widgets' interface sounds play on, reports finished channels once a frame and, when it goes,
// closes the device and frees the channel pool.
#pragma once

#include "framework/SoundSystem.h"
#include "sound/SoundPlayer.h"

namespace zs {

class RootItem;

class SoundSystemZS : public SoundSystem {
 public:
  // The effects player's first channels; the sound director gives it the rest.
  static constexpr int kFirstChannels[] = {3, 4, 5, 6};
  // How long an interface sound fades out from its start, at most.
  static constexpr int kInterfaceFadeMs = 1000;

  SoundSystemZS();
  // Stops the effects player, closes the device and frees the pool.
  ~SoundSystemZS() override;

  // Opens the device, gives the effects player its first channels and adds it to the root;
  // false, doing nothing else, without a device (the game then runs silent).
  bool Initialize(RootItem* root);
  // Plays a sound resource id (not a table row) on the effects player at its volume, fading out
  // from the start.
  void PlaySound(const wchar_t* id) override;
  void Update() override;

  SoundPlayer& GetSfxPlayer() { return sfx_; }

 private:
  SoundPlayer sfx_;
};

// The published sound system's effects player, or null while the process has none.
SoundPlayer* GetSfxPlayer();

}  // namespace zs
