// A bonus shown on the stage: an outlineable actor that keeps the bonus score the scripts give it.
#pragma once

#include <cstdint>
#include <string>

#include "model/OutlineableActor.h"
#include "scoring/show/ShowProperty.h"

class ScoringBonusDisplay : public OutlineableActor {
 public:
  ScoringBonusDisplay();
  ~ScoringBonusDisplay() override;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;

  SHOW_PROPERTY(int32_t, Score, score_)

 private:
  zs::ObservableValue<int32_t> score_{0};
};
