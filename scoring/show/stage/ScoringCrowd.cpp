/*
 * Names the actor and leaves every property to the response actor base.
 */
#include "scoring/show/stage/ScoringCrowd.h"

ScoringCrowd::ScoringCrowd() { SetName(L"ScoringCrowd"); }

bool ScoringCrowd::SetProperty(const std::wstring& name, const std::wstring& value) {
  return ScoringResponseActor::SetProperty(name, value);
}
