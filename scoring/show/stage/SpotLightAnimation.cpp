/*
 * Reads score, threshold and frequency (or their underscored names, "_ScoreThreshold" for
 * threshold) as whole numbers, and "colorA"/"colorB" as text. Every property, matched or not, also
 * goes on to the actor base.
 */
#include "scoring/show/stage/SpotLightAnimation.h"

SpotLightAnimation::SpotLightAnimation() : Actor(L"SpotLightAnimation") {}
SpotLightAnimation::~SpotLightAnimation() = default;

bool SpotLightAnimation::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"score" || name == L"_Score") SetScore(zs::TextToInt(value));
  if (name == L"threshold" || name == L"_ScoreThreshold") SetScoreThreshold(zs::TextToInt(value));
  if (name == L"frequency" || name == L"_Frequency") SetFrequency(zs::TextToInt(value));
  if (name == L"colorA" || name == L"_ColorA") SetColorA(value);
  if (name == L"colorB" || name == L"_ColorB") SetColorB(value);
  return Actor::SetProperty(name, value);
}
