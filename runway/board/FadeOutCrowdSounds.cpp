/*
 * Fades five crowd-reaction effects out over 500 ms on the effects player; nothing happens when
 * there is no effects player.
 */
#include "runway/board/FadeOutCrowdSounds.h"

#include "sound/SoundPlayer.h"
#include "sound/SoundSystemZS.h"

void FadeOutCrowdSounds() {
  constexpr int kFadeMs = 500;
  zs::SoundPlayer* effects = zs::GetSfxPlayer();
  if (!effects) return;
  for (const wchar_t* id : {L"sfx_ElationCheersCameras2", L"sfx_ApplauseExcitementCheers", L"sfx_ElationCheersCameras",
                            L"sfx_StandingOvationCheersCamera", L"sfx_TerribleScoreAw1"}) {
    effects->FadeOutSound(id, kFadeMs);
  }
}
