// The engine's sound interface, reached through one process-wide pointer that the game sets
// when it creates its sound system; without one, interface sounds play nothing.
#pragma once

#include <string>

namespace zs {

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  // Kept for the slot order; no class gives them behaviour and nothing calls them.
  virtual void Reserved1(int, int, int) {}
  virtual void Reserved2(int) {}
  // Plays the sound resource with the id on the effects player; unknown ids play nothing.
  virtual void PlaySound(const wchar_t* id) = 0;
  // Once per frame: reports finished channels to their players.
  virtual void Update() = 0;
};

SoundSystem* GetSoundSystem();
void SetSoundSystem(SoundSystem* soundSystem);
// Plays the id through the process's sound system, when there is one.
void PlaySystemSound(const std::wstring& id);

}  // namespace zs
