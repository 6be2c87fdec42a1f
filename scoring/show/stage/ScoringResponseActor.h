// A stage actor of the show that keeps the score the scripts give it and announces its changes;
// the scripts decide what the stage makes of it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "scoring/show/ShowProperty.h"

class ScoringResponseActor : public zs::Actor {
 public:
  ScoringResponseActor();
  ~ScoringResponseActor() override;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;

  SHOW_PROPERTY(int32_t, Score, score_)

 private:
  zs::ObservableValue<int32_t> score_{0};
};
