// The game's own sound director, as the real game installs it, on the manual audio clock: the
// effects player's last started file (of the sounds held in memory, which reach it loaded) and
// its fade-out of every effect, which the scoring show uses for its commentary's lip timing and
// to quieten the crowd.
#include <gtest/gtest.h>

#include <string>

#include "SoundRunFixture.h"
#include "game/GameSoundDirector.h"
#include "platform/audio/AudioTestHooks.h"
#include "shell/system/Clock.h"
#include "sound/Channel.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundSystemZS.h"

namespace {

using zs::apptest::BootStep;
using zs::apptest::EffectSlot;

class GameSoundRun : public zs::apptest::SoundRun {};

std::wstring FileName(const std::wstring& path) {
  const size_t cut = path.find_last_of(L"/\\");
  return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

TEST_F(GameSoundRun, TheEffectsFadeOutTogetherAndTheLastEffectNamesItsFile) {
  std::wstring memoryName, afterStreamedName;
  bool bothFading = false;
  uint32_t fadeStarted = 0, fadeEnded = 0;
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         const GameSoundDirector& sound = GetGameSoundDirector();
         ASSERT_TRUE(sound.play && sound.fadeOutEffects && sound.lastEffectName);
         sound.play(L"sfx_pair_0", -1.0f, std::wstring());
         memoryName = sound.lastEffectName();
         // Read from its file as it starts: the name stays the last loaded one's.
         sound.play(L"sfx_audience_ambient", -1.0f, std::wstring());
         afterStreamedName = sound.lastEffectName();
       }},
      {"both effects play", [] { return EffectSlot(L"sfx_audience_ambient") && EffectSlot(L"sfx_pair_0"); },
       [&] {
         GetGameSoundDirector().fadeOutEffects(400);
         fadeStarted = zs::GetTimeMs();
         const zs::ChannelSlot* crowd = EffectSlot(L"sfx_audience_ambient");
         const zs::ChannelSlot* pair = EffectSlot(L"sfx_pair_0");
         bothFading = crowd && crowd->channel->IsFading() && pair && pair->channel->IsFading();
       }},
      {"the effects have faded out",
       [] { return !EffectSlot(L"sfx_audience_ambient") && !EffectSlot(L"sfx_pair_0"); },
       [&] { fadeEnded = zs::GetTimeMs(); }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_EQ(FileName(memoryName), L"pair_0.wav");
  EXPECT_EQ(afterStreamedName, memoryName);
  EXPECT_TRUE(bothFading);
  // Nothing renders on the manual clock, so only the fade ends them, about its length after it began.
  EXPECT_GE(fadeEnded - fadeStarted, 300u);
  EXPECT_LT(fadeEnded - fadeStarted, 5000u);
}

}  // namespace
