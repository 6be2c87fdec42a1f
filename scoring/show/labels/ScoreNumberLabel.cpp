/*
 * Names the label; its properties pass unchanged to the scoring label.
 */
#include "scoring/show/labels/ScoreNumberLabel.h"

ScoreNumberLabel::ScoreNumberLabel() { SetName(L"ScoreNumberLabel"); }

bool ScoreNumberLabel::SetProperty(const std::wstring& name, const std::wstring& value) {
  return ScoringLabel::SetProperty(name, value);
}
