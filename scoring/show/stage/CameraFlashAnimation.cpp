/*
 * Reads "score"/"_Score", "threshold"/"_ScoreThreshold" and "frequency"/"_Frequency" as whole
 * numbers into the flash values. Every property, matched or not, also goes on to the actor base.
 */
#include "scoring/show/stage/CameraFlashAnimation.h"

CameraFlashAnimation::CameraFlashAnimation() : Actor(L"CameraFlashAnimation") {}
CameraFlashAnimation::~CameraFlashAnimation() = default;

bool CameraFlashAnimation::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"score" || name == L"_Score") SetScore(zs::TextToInt(value));
  if (name == L"threshold" || name == L"_ScoreThreshold") SetScoreThreshold(zs::TextToInt(value));
  if (name == L"frequency" || name == L"_Frequency") SetFrequency(zs::TextToInt(value));
  return Actor::SetProperty(name, value);
}
