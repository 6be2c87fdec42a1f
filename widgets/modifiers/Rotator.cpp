/*
 * Drives the owner actor's rotation from the progress handed to Apply, in one of four cycle types:
 * forward to endRotation_, backward to the start, out and back, or a random angle after each pass.
 * Start records the starting rotation once. Apply writes the rotation on each call. Once t reaches
 * 1, Apply asks NextLoop for another pass; if none is left, it sets the closing angle and calls
 * Finish.
 */
#include "widgets/modifiers/Rotator.h"

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "platform/win32/CrtRandom.h"
#include "shell/system/TextConvert.h"

namespace zs {

Rotator::Rotator() { SetName(L"Rotator"); }

Rotator::Rotator(int32_t duration, const std::wstring& cueTarget, int32_t cycleType, double endRotation,
                 int32_t loops)
    : Deformer(duration, cueTarget, cycleType, loops), endRotation_(endRotation) {
  SetName(L"Rotator");
}

Rotator::Rotator(XmlData* xml) : Deformer(xml) {}

bool Rotator::IsKindOf(int32_t typeId) const { return typeId == kTypeRotator || Deformer::IsKindOf(typeId); }

bool Rotator::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name != L"endRotation") return Deformer::SetProperty(name, value);
  SetEndRotation(TextToFloat(value));
  return true;
}

void Rotator::Start() {
  Deformer::Start();
  // A start of exactly 0 counts as not yet taken, so a later Start on an actor turned to 0 reads
  // it again; a nonzero start is kept across restarts.
  if (startRotation_ == 0.0) {
    if (Actor* actor = GetOwnerActor()) startRotation_ = actor->GetRotation();
  }
}

void Rotator::Apply(double t, double shiftedT) {
  Actor* actor = GetOwnerActor();
  // Cycle types outside 1-4 leave the actor untouched.
  if (!actor || cycleType_ < 1 || cycleType_ > 4) return;
  const double range = endRotation_ - startRotation_;
  switch (cycleType_) {
    case 1:
      if (t < 1.0) {
        actor->SetRotation(startRotation_ + shiftedT * range);
      } else if (!NextLoop()) {
        actor->SetRotation(endRotation_);
        Finish();
      }
      break;
    case 2:
      if (t < 1.0) {
        actor->SetRotation(startRotation_ + (1.0 - shiftedT) * range);
      } else if (!NextLoop()) {
        actor->SetRotation(startRotation_);
        Finish();
      }
      break;
    case 3: {
      if (t >= 1.0) {
        if (!NextLoop()) {
          actor->SetRotation(startRotation_);
          Finish();
        }
        break;
      }
      // Phase 1 rises with shiftedT and phase -1 falls back, and the factor 2 covers the whole
      // range by the middle: with start 0, end 90 and shiftedT 0.5 both phases give 90, and phase
      // -1 returns to 0 at shiftedT 1.
      const double k = phase_ == 1 ? shiftedT : 1.0 - shiftedT;
      actor->SetRotation(startRotation_ + 2.0 * k * range);
      if (t >= 0.5) phase_ = -1;
      break;
    }
    default:
      if (t < 1.0) break;
      // Hundredths of a degree: a draw of 12345 gives 123.45 degrees.
      actor->SetRotation((crt_rand() % 36000) / 100.0);
      if (!NextLoop()) Finish();
      break;
  }
}

void Rotator::SetEndRotation(double degrees) { endRotation_ = degrees; }

}  // namespace zs
