// The spotlights of the stage: the score, the score above which the scripts light up, how often
// and the two colours they swap between, kept for the scripts.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "scoring/show/ShowProperty.h"

class SpotLightAnimation : public zs::Actor {
 public:
  SpotLightAnimation();
  ~SpotLightAnimation() override;

  // "threshold" (not "scoreThreshold") and "_ScoreThreshold" set ScoreThreshold.
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;

  SHOW_PROPERTY(int32_t, Score, score_)
  SHOW_PROPERTY(int32_t, ScoreThreshold, scoreThreshold_)
  SHOW_PROPERTY(int32_t, Frequency, frequency_)
  SHOW_PROPERTY(std::wstring, ColorA, colorA_)
  SHOW_PROPERTY(std::wstring, ColorB, colorB_)

 private:
  zs::ObservableValue<int32_t> score_{0};
  zs::ObservableValue<int32_t> scoreThreshold_{0};
  zs::ObservableValue<int32_t> frequency_{0};
  zs::ObservableValue<std::wstring> colorA_;
  zs::ObservableValue<std::wstring> colorB_;
};
