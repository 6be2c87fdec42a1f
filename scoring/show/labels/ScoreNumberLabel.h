// The scoring label that draws the number of a counting score actor.
#pragma once

#include <string>

#include "scoring/show/labels/ScoringLabel.h"

class ScoreNumberLabel : public ScoringLabel {
 public:
  ScoreNumberLabel();

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
};
