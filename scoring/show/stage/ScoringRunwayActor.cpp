/*
 * Names the actor and leaves every property to the response actor base.
 */
#include "scoring/show/stage/ScoringRunwayActor.h"

ScoringRunwayActor::ScoringRunwayActor() { SetName(L"ScoringRunwayActor"); }

bool ScoringRunwayActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  return ScoringResponseActor::SetProperty(name, value);
}
