/*
 * Counts a shown number towards a target score, frame by frame. Cycle measures the frame's elapsed
 * milliseconds and asks StepTowardsScore for the change, which grows with how long the count has
 * lasted, is capped by the remaining distance, eased by a coefficient and bounded per frame. The
 * label's text follows DisplayScore through its change signal, and its scale eases towards a
 * counting or a resting size. countingStart_ holds when the current count began and is cleared on
 * arrival.
 */
#include "scoring/show/panels/AnimatingScoreActor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "scoring/show/labels/ScoreNumberLabel.h"
#include "shell/system/TextConvert.h"

namespace {

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

// a * b held within +-(2^63 - 1) instead of overflowing.
int64_t SaturatingProduct(int64_t a, int64_t b) {
  if (a == 0 || b == 0) return 0;
  const bool negative = (a < 0) != (b < 0);
  // Magnitudes are unsigned so that the lowest int64 still negates, giving 2^63.
  const uint64_t ua = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
  const uint64_t ub = b < 0 ? 0 - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
  // With ub nonzero, ua above max/ub means ua*ub would pass the maximum, e.g. 2^62 times 4.
  if (ua > static_cast<uint64_t>(kInt64Max) / ub) return negative ? -kInt64Max : kInt64Max;
  const auto product = static_cast<int64_t>(ua * ub);
  return negative ? -product : product;
}

}  // namespace

AnimatingScoreActor::AnimatingScoreActor() : Actor(L"AnimatingScoreActor") {
  label_ = new ScoreNumberLabel();
  AddChild(label_);
  AddOwnedItem(label_);
  // From here on, each change of DisplayScore rewrites the label's text, and each change of
  // LabelProperties applies that XML to the label.
  ConnectDisplayScore([this](const int32_t&, const int32_t&) { ShowNumber(); });
  ConnectLabelProperties([this](const std::wstring& id, const std::wstring&) { ApplyLabelProperties(id); });
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    label_->SetFont(resources->ResolveText(L"#LARGER_GAME_FONT"));
  }
  SetDisplayScore(GetScore());
  ShowNumber();  // the display already holds the score: the setter told nobody
}

AnimatingScoreActor::~AnimatingScoreActor() = default;

void AnimatingScoreActor::ShowNumber() { label_->SetText(zs::FormatThousands(GetDisplayScore(), nullptr, nullptr)); }

void AnimatingScoreActor::ApplyLabelProperties(const std::wstring& id) {
  // An empty id, as after ResetLabelProperties, applies nothing. Without a resource manager a null
  // XML is passed on.
  if (id.empty()) return;
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::XmlData* xml = resources ? resources->GetXml(id) : nullptr;
  SetProperties(xml, label_);
  // The properties may carry a text of their own; the label always shows the number.
  ShowNumber();
}

bool AnimatingScoreActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  struct IntKey {
    const wchar_t* lower;
    const wchar_t* underscored;
    void (AnimatingScoreActor::*set)(const int32_t&);
  };
  // Each name is accepted both in lower camel case and with an underscore prefix. A matching key
  // is set here, and the call still goes on to Actor::SetProperty, whose result is returned.
  static const IntKey kIntKeys[] = {
      {L"score", L"_Score", &AnimatingScoreActor::SetScore},
      {L"displayScore", L"_DisplayScore", &AnimatingScoreActor::SetDisplayScore},
      {L"pointsPerTick", L"_PointsPerTick", &AnimatingScoreActor::SetPointsPerTick},
      {L"perCycleDenominator", L"_PerCycleDenominator", &AnimatingScoreActor::SetPerCycleDenominator},
      {L"minDeltaPerCycle", L"_MinDeltaPerCycle", &AnimatingScoreActor::SetMinDeltaPerCycle},
      {L"maxDeltaPerCycle", L"_MaxDeltaPerCycle", &AnimatingScoreActor::SetMaxDeltaPerCycle},
      {L"ticksPerShiftMultiplierIncrease", L"_TicksPerShiftMultiplierIncrease",
       &AnimatingScoreActor::SetTicksPerShiftMultiplierIncrease},
      {L"minTimeShiftMultiplier", L"_MinTimeShiftMultiplier", &AnimatingScoreActor::SetMinTimeShiftMultiplier},
      {L"maxTimeShiftMultiplier", L"_MaxTimeShiftMultiplier", &AnimatingScoreActor::SetMaxTimeShiftMultiplier},
  };
  struct DoubleKey {
    const wchar_t* lower;
    const wchar_t* underscored;
    void (AnimatingScoreActor::*set)(const double&);
  };
  static const DoubleKey kDoubleKeys[] = {
      {L"updatingTargetScale", L"_UpdatingTargetScale", &AnimatingScoreActor::SetUpdatingTargetScale},
      {L"staticTargetScale", L"_StaticTargetScale", &AnimatingScoreActor::SetStaticTargetScale},
      {L"maxChangeCoefficient", L"_MaxChangeCoefficient", &AnimatingScoreActor::SetMaxChangeCoefficient},
  };
  for (const IntKey& key : kIntKeys) {
    if (name == key.lower || name == key.underscored) (this->*key.set)(zs::TextToInt(value));
  }
  for (const DoubleKey& key : kDoubleKeys) {
    if (name == key.lower || name == key.underscored) (this->*key.set)(zs::TextToFloat(value));
  }
  if (name == L"labelProperties" || name == L"_LabelProperties") SetLabelProperties(value);
  return Actor::SetProperty(name, value);
}

int64_t AnimatingScoreActor::StepTowardsScore(int32_t now, int32_t elapsed) {
  // The first step of a count fixes its start; Cycle clears it once the display arrives.
  if (!countingStart_) countingStart_ = now;
  // 1. The speed exponent grows by one per TicksPerShiftMultiplierIncrease of counting.
  const int32_t ticksPerIncrease = GetTicksPerShiftMultiplierIncrease();
  // A zero ticksPerIncrease keeps the exponent at 1. For example, 2500 ms into a count at 1000 per
  // increase gives 2500/1000+1 = 3.
  int64_t exponent = ticksPerIncrease == 0
                         ? 1
                         : (static_cast<int64_t>(now) - *countingStart_) / ticksPerIncrease + 1;
  // The multiplier range applies only when min is below max. Either way the exponent ends within
  // 0..kMaxSpeedExponent, which keeps the shift below defined.
  if (GetMinTimeShiftMultiplier() < GetMaxTimeShiftMultiplier()) {
    exponent = std::clamp<int64_t>(exponent, GetMinTimeShiftMultiplier(), GetMaxTimeShiftMultiplier());
  }
  exponent = std::clamp<int64_t>(exponent, 0, kMaxSpeedExponent);
  // 2. The time-based step, at least the base points, divided over the frame.
  const int64_t pointsPerTick = GetPointsPerTick();
  // With the defaults, exponent 3 and 16 ms elapsed, perMs is 1*8 = 8 and step is 16*8 = 128, then
  // 128/4 = 32. The division never leaves less than 1.
  const int64_t perMs = pointsPerTick * (int64_t{1} << exponent);
  int64_t step = SaturatingProduct(elapsed, perMs);
  step = std::max(step, pointsPerTick);
  if (GetPerCycleDenominator() > 0) step = std::max<int64_t>(step / GetPerCycleDenominator(), 1);
  // 3. Never past the target.
  const int64_t remaining = static_cast<int64_t>(GetScore()) - GetDisplayScore();
  // A negative remaining counts down with the same step size; for example, 500 left with step 32
  // gives 32.
  int64_t delta = remaining > 0 ? std::min(step, remaining) : std::max(-step, remaining);
  // 4. Ease in: no step above the coefficient's share of what is left.
  const double coefficient = GetMaxChangeCoefficient();
  // With coefficient 0.15 and 100 left, 15 is below 32, so delta becomes 15. With 5 left, 0.75
  // truncates to 0 and the capped 5 stands, so the count still arrives instead of stalling.
  if (coefficient != 0.0 && coefficient * std::abs(remaining) < static_cast<double>(std::abs(delta))) {
    const auto share = static_cast<int64_t>(std::trunc(coefficient * static_cast<double>(remaining)));
    if (share != 0) delta = share;
  }
  // 5. The per-frame bounds limit the size of a step, never its direction, and never carry it
  // past the target.
  if (GetMinDeltaPerCycle() < GetMaxDeltaPerCycle()) {
    // The defaults (min 1, max -1) leave these bounds off. When they are on, a step raised to the
    // minimum is still cut back to what is left.
    const int64_t size = std::clamp<int64_t>(std::abs(delta), GetMinDeltaPerCycle(), GetMaxDeltaPerCycle());
    const int64_t bounded = std::min(size, std::abs(remaining));
    delta = delta < 0 ? -bounded : bounded;
  }
  return delta;
}

void AnimatingScoreActor::Cycle() {
  // 1. This frame's time; a second frame at the same time changes nothing.
  const int32_t now = GetTicks();
  int32_t elapsed = 0;
  if (lastFrame_) {
    // On a repeated tick the actor still cycles but neither counts nor rescales.
    if (now == *lastFrame_) {
      Actor::Cycle();
      return;
    }
    // The first frame has elapsed 0, so with the defaults the step is floored to 1, 1/4 gives 0,
    // and the division's floor raises it back to 1.
    elapsed = now - *lastFrame_;
  }
  lastFrame_ = now;
  // 2. Count.
  if (GetDisplayScore() == GetScore()) {
    // Clearing the start makes the next count begin again at the low exponent.
    countingStart_.reset();
  } else {
    const int64_t delta = StepTowardsScore(now, elapsed);
    if (delta != 0) SetDisplayScore(static_cast<int32_t>(GetDisplayScore() + delta));
  }
  // 3, 4. The number grows while it counts and settles when it has arrived, a tenth of the way
  // per frame, about its centre.
  const double target = GetDisplayScore() == GetScore() ? GetStaticTargetScale() : GetUpdatingTargetScale();
  label_->SetRotationPoint(zs::Point(label_->GetWidth() / 2, label_->GetHeight() / 2));
  // labelScale_ moves a tenth of the gap each frame. While the label keeps the scale last set,
  // going from 1.0 towards 1.25 gives 1.025, then 1.0475.
  labelScale_ += (target - label_->GetScaleX()) * 0.1;
  label_->SetScale(labelScale_);
  // 5.
  Actor::Cycle();
}
