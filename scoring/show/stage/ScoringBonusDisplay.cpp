/*
 * Reads "score" or "_Score" as a whole number into the bonus score; every property also goes on to
 * the outlineable base.
 */
#include "scoring/show/stage/ScoringBonusDisplay.h"

ScoringBonusDisplay::ScoringBonusDisplay() { SetName(L"ScoringBonusDisplay"); }
ScoringBonusDisplay::~ScoringBonusDisplay() = default;

bool ScoringBonusDisplay::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"score" || name == L"_Score") SetScore(zs::TextToInt(value));
  return OutlineableActor::SetProperty(name, value);
}
