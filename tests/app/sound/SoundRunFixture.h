// Real-game runs that listen to the effects player on the manual audio clock.
#pragma once

#include <string>

#include "platform/audio/AudioTestHooks.h"
#include "sound/Channel.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundSystemZS.h"
#include "tests/app/boot/BootFixture.h"

namespace zs::apptest {

// The slot of the effects player that plays the id, or null.
inline const ChannelSlot* EffectSlot(const std::wstring& id) {
  SoundPlayer* sfx = GetSfxPlayer();
  if (!sfx) return nullptr;
  for (const auto& slot : sfx->GetSlots()) {
    if (slot->request && slot->request->id == id) return slot.get();
  }
  return nullptr;
}

class SoundRun : public BootRun {
 protected:
  void SetUp() override {
    BootRun::SetUp();
    QuickBoot();
    // No render is asked for: a sound ends only when something stops it.
    audiere::test::SetManualClock(true);
  }
  void TearDown() override {
    audiere::test::ResetHooks();
    BootRun::TearDown();
  }
};

}  // namespace zs::apptest
