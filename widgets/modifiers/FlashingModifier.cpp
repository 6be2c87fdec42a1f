/*
 * Pulses an actor between colorA_ and colorB_ and between scale 1 and pulseScale_, timed by the
 * actor's ticks rather than progress. PulseFactor keeps flashState_ (0 not begun, 1 flashing, 2
 * resting) and rising_, giving a factor from 0 to 1. Apply mixes colour and scale with that
 * factor. The colour saved in SetOwner comes back on destruction when restoreColor_ is set.
 */
#include "widgets/modifiers/FlashingModifier.h"

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "widgets/modifiers/ModifierEnd.h"

namespace zs {

// Gives the base a duration of 99; the pulse timing comes from halfPeriod_ instead.
FlashingModifier::FlashingModifier(int32_t halfPeriod, const zs::Color& colorA, const zs::Color& colorB,
                                   float pulseScale, bool useAddColor, bool restoreColor, bool pauseAfterEight)
    : Modifier(99, std::wstring()),
      pauseAfterEight_(pauseAfterEight),
      restoreColor_(restoreColor),
      colorA_(colorA),
      colorB_(colorB),
      pulseScale_(pulseScale),
      halfPeriod_(halfPeriod),
      useAddColor_(useAddColor) {
  SetName(L"FlashingModifier");
}

FlashingModifier::FlashingModifier()
    : FlashingModifier(250, zs::Color(255, 255, 255, 255), zs::Color(255, 255, 255, 255), 1.0f, false, false, false) {}

FlashingModifier::FlashingModifier(XmlData* xml)
    : Modifier(xml),
      pauseAfterEight_(false),
      restoreColor_(false),
      colorA_(255, 255, 255, 255),
      colorB_(255, 255, 255, 255),
      pulseScale_(1.0f),
      halfPeriod_(250),
      useAddColor_(false) {
  // Keeps a name from the element unless it is empty or "Modifier".
  if (GetName() == L"Modifier" || GetName().empty()) SetName(L"FlashingModifier");
}

FlashingModifier::~FlashingModifier() {
  // Runs on deletion, so after Finish it also restores the colour once Finish's own resets are
  // done.
  if (!restoreColor_) return;
  if (Actor* actor = dynamic_cast<Actor*>(GetOwner())) actor->SetColor(savedColor_);
}

bool FlashingModifier::IsKindOf(int32_t typeId) const {
  return typeId == kTypeFlashingModifier || Modifier::IsKindOf(typeId);
}

void FlashingModifier::SetOwner(Item* owner) {
  if (Actor* actor = dynamic_cast<Actor*>(owner)) savedColor_ = actor->GetColor();
  Modifier::SetOwner(owner);
}

void FlashingModifier::Start() {
  finished_ = false;
  running_ = true;
  startTime_ = 0;
}

float FlashingModifier::PulseFactor(int32_t now) {
  if (flashState_ == 2) {
    // Rests 4200 ticks at factor 0 (colour A, scale 1), then flashes again.
    if (now - phaseStart_ > 4200) {
      flashState_ = 1;
      phaseStart_ = now;
    }
    return 0.0f;
  }
  // A half period of 0 or less would divide by nothing: each phase then lasts one millisecond.
  const float half = halfPeriod_ > 0 ? static_cast<float>(halfPeriod_) : 1.0f;
  // Example: half period 250 and 100 ticks into a rise give 0.4; past 250 the factor caps at 1 and
  // the fall begins now.
  float f = static_cast<float>(now - phaseStart_) / half;
  if (rising_) {
    if (f > 1.0f) {
      f = 1.0f;
      rising_ = false;
      phaseStart_ = now;
    }
    return f;
  }
  // A fall counts down from 1; below 0 the flash is complete and the next rise begins.
  f = 1.0f - f;
  if (f < 0.0f) {
    f = 0.0f;
    phaseStart_ = now;
    ++flashCount_;
    rising_ = true;
    // Example: with the pause on, the eighth completed fall sets state 2 and clears the count.
    if (flashCount_ >= 8 && pauseAfterEight_) {
      flashCount_ = 0;
      flashState_ = 2;
    }
  }
  return f;
}

void FlashingModifier::Apply(double, double) {
  Actor* actor = dynamic_cast<Actor*>(GetOwner());
  if (!actor) return;
  const int32_t now = actor->GetTicks();
  if (flashState_ == 0) {
    flashState_ = 1;
    phaseStart_ = now;
  }
  const float f = PulseFactor(now);
  // Truncates: from 255 to 0 at f 0.5 gives 127.
  auto mix = [f](int a, int b) { return static_cast<int>(a + (b - a) * f); };
  const zs::Color c(mix(colorA_.r, colorB_.r), mix(colorA_.g, colorB_.g), mix(colorA_.b, colorB_.b),
                    mix(colorA_.a, colorB_.a));
  if (useAddColor_) {
    actor->SetAddColor(c);
  } else {
    actor->SetColor(c);
  }
  // f 0 gives scale 1 and f 1 gives pulseScale_; pulseScale_ 1.2 at f 0.5 gives 1.1.
  actor->SetScale(1.0 + (pulseScale_ - 1.0) * f);
}

void FlashingModifier::Finish() {
  Modifier::Finish();
  if (Actor* actor = dynamic_cast<Actor*>(GetOwner())) {
    actor->SetScale(1.0);
    // Only the added colour is cleared; the plain colour stays unless restoreColor_ brings back
    // the saved one.
    actor->SetAddColor(zs::Color(0, 0, 0, 255));
  }
  RemoveAndDeleteModifier(this);
}

}  // namespace zs
