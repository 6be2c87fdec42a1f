// The show's crowd: the actor its members stand in.
#pragma once

#include <string>

#include "scoring/show/stage/ScoringResponseActor.h"

class ScoringCrowd : public ScoringResponseActor {
 public:
  ScoringCrowd();

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
};
