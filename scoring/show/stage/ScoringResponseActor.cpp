/*
 * Reads "score" or "_Score" as a whole number into Score; every property also goes on to the actor
 * base.
 */
#include "scoring/show/stage/ScoringResponseActor.h"

ScoringResponseActor::ScoringResponseActor() : Actor(L"ScoringResponseActor") {}
ScoringResponseActor::~ScoringResponseActor() = default;

bool ScoringResponseActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"score" || name == L"_Score") SetScore(zs::TextToInt(value));
  return Actor::SetProperty(name, value);
}
