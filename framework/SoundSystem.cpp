/*
 * Keeps the process-wide sound system in an atomic pointer and forwards interface sounds to it.
 * With no pointer set, PlaySystemSound plays nothing.
 */
#include "framework/SoundSystem.h"

#include <atomic>

namespace zs {

namespace {
std::atomic<SoundSystem*> gSoundSystem{nullptr};
}  // namespace

SoundSystem* GetSoundSystem() { return gSoundSystem.load(); }

void SetSoundSystem(SoundSystem* soundSystem) { gSoundSystem.store(soundSystem); }

void PlaySystemSound(const std::wstring& id) {
  if (SoundSystem* sound = GetSoundSystem()) sound->PlaySound(id.c_str());
}

}  // namespace zs
