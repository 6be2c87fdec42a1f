// The crowd's reactions to a scored model, as the real game plays them on its effects player and
// the manual audio clock: when the runway takes the results back they fade out over half a
// second, and the other effects play on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundRunFixture.h"
#include "game/GameSoundDirector.h"
#include "platform/audio/AudioTestHooks.h"
#include "runway/board/FadeOutCrowdSounds.h"
#include "shell/system/Clock.h"
#include "sound/Channel.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundSystemZS.h"

namespace {

using zs::apptest::BootStep;
using zs::apptest::EffectSlot;

const wchar_t* const kCrowd[] = {L"sfx_ElationCheersCameras2", L"sfx_ApplauseExcitementCheers",
                                 L"sfx_ElationCheersCameras", L"sfx_StandingOvationCheersCamera",
                                 L"sfx_TerribleScoreAw1"};
constexpr const wchar_t* kOther = L"sfx_pair_0";

class CrowdSoundsRun : public zs::apptest::SoundRun {};

bool AnyCrowdPlays() {
  for (const wchar_t* id : kCrowd) {
    if (EffectSlot(id)) return true;
  }
  return false;
}

TEST_F(CrowdSoundsRun, TheCrowdFadesOutOverHalfASecondAndOtherEffectsPlayOn) {
  std::vector<bool> crowdFading;
  bool otherFading = true, otherPlaysOn = false;
  uint32_t fadeStarted = 0, fadeEnded = 0;
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); },
       [] {
         const GameSoundDirector& sound = GetGameSoundDirector();
         ASSERT_TRUE(sound.play);
         for (const wchar_t* id : kCrowd) sound.play(id, -1.0f, std::wstring());
         sound.play(kOther, -1.0f, std::wstring());
       }},
      {"the crowd and the other effect play",
       [] {
         for (const wchar_t* id : kCrowd) {
           if (!EffectSlot(id)) return false;
         }
         return EffectSlot(kOther) != nullptr;
       },
       [&] {
         FadeOutCrowdSounds();
         fadeStarted = zs::GetTimeMs();
         for (const wchar_t* id : kCrowd) crowdFading.push_back(EffectSlot(id)->channel->IsFading());
         otherFading = EffectSlot(kOther)->channel->IsFading();
       }},
      {"the crowd has faded out", [] { return !AnyCrowdPlays(); },
       [&] {
         fadeEnded = zs::GetTimeMs();
         otherPlaysOn = EffectSlot(kOther) != nullptr;
       }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_EQ(crowdFading, std::vector<bool>(std::size(kCrowd), true));
  EXPECT_FALSE(otherFading);
  EXPECT_TRUE(otherPlaysOn);
  // Nothing renders on the manual clock, so only the fade ends them, about its length after it began.
  EXPECT_GE(fadeEnded - fadeStarted, 400u);
  EXPECT_LT(fadeEnded - fadeStarted, 5000u);
}

}  // namespace
