// The camera flashes of the stage: the score, the score above which the scripts flash and how
// often, kept for the scripts.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "scoring/show/ShowProperty.h"

class CameraFlashAnimation : public zs::Actor {
 public:
  CameraFlashAnimation();
  ~CameraFlashAnimation() override;

  // "threshold" (not "scoreThreshold") and "_ScoreThreshold" set ScoreThreshold.
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;

  SHOW_PROPERTY(int32_t, Score, score_)
  SHOW_PROPERTY(int32_t, ScoreThreshold, scoreThreshold_)
  SHOW_PROPERTY(int32_t, Frequency, frequency_)

 private:
  zs::ObservableValue<int32_t> score_{0};
  zs::ObservableValue<int32_t> scoreThreshold_{0};
  zs::ObservableValue<int32_t> frequency_{0};
};
