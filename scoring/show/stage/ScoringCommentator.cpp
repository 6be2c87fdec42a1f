/*
 * Keeps "level" or "_Level" as the level name; every property also goes on to the response actor
 * base.
 */
#include "scoring/show/stage/ScoringCommentator.h"

ScoringCommentator::ScoringCommentator() { SetName(L"ScoringCommentator"); }

bool ScoringCommentator::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"level" || name == L"_Level") SetLevel(value);
  return ScoringResponseActor::SetProperty(name, value);
}
