/*
 * Fades the owner actor's alpha from its value at Start to endAlpha_, following the curved
 * progress. Type 1 rises and type 2 falls, and Start swaps them to fit the range's sign. Type 3
 * turns the end into the old start after each period, so periods go back and forth. Periods
 * restart through NextLoop, and the last one ends through Finish.
 */
#include "widgets/modifiers/Fader.h"

#include <sstream>

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace zs {

Fader::Fader() { SetName(L"Fader"); }

Fader::Fader(int32_t duration, const std::wstring& cueTarget, int32_t endAlpha, int32_t cycleType, int32_t loops)
    : Deformer(duration, cueTarget, cycleType, loops), endAlpha_(endAlpha) {
  SetName(L"Fader");
}

// An element-made fader defaults to an end alpha of 128, while the field itself starts at 0.
Fader::Fader(XmlData* xml) : Deformer(xml), endAlpha_(128) {
  if (xml != nullptr) xml->GetInt(L"endAlpha", endAlpha_, 128);
}

bool Fader::IsKindOf(int32_t typeId) const { return typeId == kTypeFader || Deformer::IsKindOf(typeId); }

std::wstring Fader::ToString() const {
  std::wostringstream out;
  out << L"(Fader: " << L" endAlpha=" << endAlpha_;
  return out.str();
}

bool Fader::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name != L"endAlpha") return Deformer::SetProperty(name, value);
  endAlpha_ = TextToInt(value);
  return true;
}

Fader* Fader::Clone() const { return new Fader(*this); }

void Fader::Start() {
  Deformer::Start();
  if (Actor* actor = GetOwnerActor()) startAlpha_ = actor->GetAlpha();
  // Example: start 200 and end 50 give a range of -150, so type 1 becomes type 2; a zero range
  // also takes the falling branch.
  alphaRange_ = endAlpha_ - startAlpha_;
  if (alphaRange_ > 0) {
    if (cycleType_ == 2) cycleType_ = 1;
  } else if (cycleType_ == 1) {
    cycleType_ = 2;
  }
}

void Fader::EndPeriod(Actor* actor) {
  // Resets alpha only when another period follows (loops_ above 1), because the Start inside
  // NextLoop reads the actor's alpha as the new start.
  if (loops_ - 1 > 0) actor->SetAlpha(startAlpha_);
  if (NextLoop()) return;
  actor->SetAlpha(endAlpha_);
  Finish();
}

void Fader::Apply(double, double shiftedT) {
  Actor* actor = GetOwnerActor();
  if (!actor) return;
  if (cycleType_ < 1 || cycleType_ > 3) {
    DebugStream() << L"Invalid deformer type";
    return;
  }
  // Example: start 100, range 100 and shiftedT 0.4 give 140.
  const int32_t v = startAlpha_ + static_cast<int32_t>(shiftedT * alphaRange_);
  if (cycleType_ == 1) {
    if (v < endAlpha_) {
      actor->SetAlpha(v);
    } else {
      EndPeriod(actor);
    }
    return;
  }
  if (cycleType_ == 2) {
    if (v > endAlpha_) {
      actor->SetAlpha(v);
    } else {
      EndPeriod(actor);
    }
    return;
  }
  // The test follows the range's sign; a zero range never counts as over here.
  const bool over = (alphaRange_ > 0 && v >= endAlpha_) || (alphaRange_ < 0 && v <= endAlpha_);
  if (!over) {
    actor->SetAlpha(v);
    return;
  }
  actor->SetAlpha(endAlpha_);
  // The next period fades back to where this one began.
  const int32_t previousStart = startAlpha_;
  if (loops_ - 1 > 0) endAlpha_ = previousStart;
  // The Start inside NextLoop reads the actor's alpha, now the old end, as the new start.
  if (!NextLoop()) Finish();
}

}  // namespace zs
