/*
 * Animates the owner actor's X and Y scale between the scales read at Start and
 * endScaleX_/endScaleY_, in one of four cycle types. SetScales blends both axes by one factor k.
 * Apply picks k per cycle type: rising, falling, or out and back; the fourth type makes a random
 * pick between start and end after each full pass. When t reaches 1 and NextLoop declines another
 * pass, Apply sets the closing scales and calls Finish.
 */
#include "widgets/modifiers/Scaler.h"

#include <cstdlib>

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "platform/win32/CrtRandom.h"
#include "shell/system/TextConvert.h"

namespace zs {

Scaler::Scaler() { SetName(L"Scaler"); }

Scaler::Scaler(int32_t duration, const std::wstring& cueTarget, int32_t cycleType, double endScaleX,
               double endScaleY, int32_t loops)
    : Deformer(duration, cueTarget, cycleType, loops), endScaleX_(endScaleX), endScaleY_(endScaleY) {
  SetName(L"Scaler");
}

Scaler::Scaler(XmlData* xml) : Deformer(xml) {
  if (xml == nullptr) return;
  // Missing attributes leave both end scales at 1.0.
  xml->GetDouble(L"endScaleX", endScaleX_, 1.0);
  xml->GetDouble(L"endScaleY", endScaleY_, 1.0);
}

bool Scaler::IsKindOf(int32_t typeId) const { return typeId == kTypeScaler || Deformer::IsKindOf(typeId); }

bool Scaler::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"endScaleX") {
    SetEndScaleX(TextToFloat(value));
  } else if (name == L"endScaleY") {
    SetEndScaleY(TextToFloat(value));
  } else {
    return Deformer::SetProperty(name, value);
  }
  return true;
}

void Scaler::Start() {
  Deformer::Start();
  // Only startScaleX_ being 0 marks the start as untaken; both axes are then read together.
  if (startScaleX_ != 0.0) return;
  if (Actor* actor = GetOwnerActor()) {
    startScaleX_ = actor->GetScaleX();
    startScaleY_ = actor->GetScaleY();
  }
}

void Scaler::SetScales(Actor* actor, double k) {
  // k 0 gives the start scales and k 1 the end scales: start 1.0, end 1.5 and k 0.5 give 1.25.
  actor->SetScaleXY(startScaleX_ + k * (endScaleX_ - startScaleX_), startScaleY_ + k * (endScaleY_ - startScaleY_));
}

double Scaler::RandomBetween(double start, double end) {
  // Truncated to whole hundredths: start 1.0 and end 1.5 give spread 50; a difference under 0.01
  // gives 0 and returns start unchanged.
  const int spread = static_cast<int>((end - start) * 100.0);
  if (spread == 0) return start;
  const int pick = crt_rand() % std::abs(spread);
  // A negative spread steps down from start, so an end below the start still yields values between
  // them: start 1.5 and end 1.0 give 1.5 down to 1.01.
  return start + (spread < 0 ? -pick : pick) / 100.0;
}

void Scaler::Apply(double t, double shiftedT) {
  Actor* actor = GetOwnerActor();
  if (!actor || cycleType_ < 1 || cycleType_ > 4) return;
  switch (cycleType_) {
    case 1:
      if (t < 1.0) {
        SetScales(actor, shiftedT);
      } else if (!NextLoop()) {
        SetScales(actor, 1.0);
        Finish();
      }
      break;
    case 2:
      if (t < 1.0) {
        SetScales(actor, 1.0 - shiftedT);
      } else if (!NextLoop()) {
        SetScales(actor, 0.0);
        Finish();
      }
      break;
    case 3: {
      if (t >= 1.0) {
        if (!NextLoop()) {
          SetScales(actor, 0.0);
          Finish();
        }
        break;
      }
      const double k = phase_ == 1 ? shiftedT : 1.0 - shiftedT;
      // Doubling means k 0.5 already reaches the end scales; after t passes 0.5, phase_ is -1 and
      // k falls as 1 - shiftedT back toward the start.
      SetScales(actor, 2.0 * k);
      if (t >= 0.5) phase_ = -1;
      break;
    }
    default:
      if (t < 1.0) break;
      // Each axis draws its own value.
      actor->SetScaleXY(RandomBetween(startScaleX_, endScaleX_), RandomBetween(startScaleY_, endScaleY_));
      if (!NextLoop()) Finish();
      break;
  }
}

void Scaler::SetEndScaleX(double scale) { endScaleX_ = scale; }
void Scaler::SetEndScaleY(double scale) { endScaleY_ = scale; }

}  // namespace zs
