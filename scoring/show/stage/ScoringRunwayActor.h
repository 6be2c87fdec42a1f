// The runway of the show's stage.
#pragma once

#include <string>

#include "scoring/show/stage/ScoringResponseActor.h"

class ScoringRunwayActor : public ScoringResponseActor {
 public:
  ScoringRunwayActor();

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
};
