// A score shown as a number that counts towards its target (Score) instead of jumping: the shown
// value (DisplayScore) moves every frame, faster the longer the count lasts, never past the
// target, with each step at most a fraction of what is left so the count eases in. The number
// grows while it counts and shrinks back when it arrives. Every tuning value is a property.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/Actor.h"
#include "scoring/show/ShowProperty.h"

class ScoreNumberLabel;

class AnimatingScoreActor : public zs::Actor {
 public:
  AnimatingScoreActor();
  ~AnimatingScoreActor() override;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Cycle() override;

  SHOW_PROPERTY(int32_t, Score, score_)
  SHOW_PROPERTY(int32_t, DisplayScore, displayScore_)
  SHOW_PROPERTY(int32_t, PointsPerTick, pointsPerTick_)
  SHOW_PROPERTY(int32_t, PerCycleDenominator, perCycleDenominator_)
  SHOW_PROPERTY(int32_t, MinDeltaPerCycle, minDeltaPerCycle_)
  SHOW_PROPERTY(int32_t, MaxDeltaPerCycle, maxDeltaPerCycle_)
  SHOW_PROPERTY(int32_t, TicksPerShiftMultiplierIncrease, ticksPerShiftMultiplierIncrease_)
  SHOW_PROPERTY(int32_t, MinTimeShiftMultiplier, minTimeShiftMultiplier_)
  SHOW_PROPERTY(int32_t, MaxTimeShiftMultiplier, maxTimeShiftMultiplier_)
  SHOW_PROPERTY(std::wstring, LabelProperties, labelProperties_)
  SHOW_PROPERTY(double, UpdatingTargetScale, updatingTargetScale_)
  SHOW_PROPERTY(double, StaticTargetScale, staticTargetScale_)
  SHOW_PROPERTY(double, MaxChangeCoefficient, maxChangeCoefficient_)

  // The speed exponent never goes above this: 2^30 points per millisecond is beyond any score.
  static constexpr int32_t kMaxSpeedExponent = 30;

  ScoreNumberLabel* GetLabel() const { return label_; }

 private:
  // The change of this frame, never past the target; elapsed and now in clock milliseconds.
  int64_t StepTowardsScore(int32_t now, int32_t elapsed);
  void ShowNumber();
  void ApplyLabelProperties(const std::wstring& id);

  zs::ObservableValue<int32_t> score_{0};
  zs::ObservableValue<int32_t> displayScore_{0};
  zs::ObservableValue<int32_t> pointsPerTick_{1};
  zs::ObservableValue<int32_t> perCycleDenominator_{4};
  zs::ObservableValue<int32_t> minDeltaPerCycle_{1};
  zs::ObservableValue<int32_t> maxDeltaPerCycle_{-1};
  zs::ObservableValue<int32_t> ticksPerShiftMultiplierIncrease_{1000};
  zs::ObservableValue<int32_t> minTimeShiftMultiplier_{0};
  zs::ObservableValue<int32_t> maxTimeShiftMultiplier_{12};
  zs::ObservableValue<std::wstring> labelProperties_;
  zs::ObservableValue<double> updatingTargetScale_{1.25};
  zs::ObservableValue<double> staticTargetScale_{1.0};
  zs::ObservableValue<double> maxChangeCoefficient_{0.15};

  ScoreNumberLabel* label_ = nullptr;  // a child this actor owns
  std::optional<int32_t> lastFrame_;
  std::optional<int32_t> countingStart_;
  double labelScale_ = 1.0;
};
