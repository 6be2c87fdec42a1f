// A text block of the scoring show that keeps its rotation point at its centre, so that scaling
// and rotating animations pivot there whatever its text, font or size.
#pragma once

#include "widgets/text/TextBlock.h"

class ScoringLabel : public zs::TextBlock {
 public:
  ScoringLabel() = default;

  void Cycle() override;
};
