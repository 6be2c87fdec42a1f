/*
 * Drives an actor's alpha from the value it has at Start towards endAlpha_ over the modifier's
 * time, one period per loop. Start reads the owner's alpha, derives the signed range and forces
 * cycle type 1 or 2 to match its sign. Apply computes each step's alpha from the shifted time;
 * once the end is reached it hands over to EndPeriod or, for type 3, turns back by making the
 * start the new end. When loops_ runs out, Finish detaches the fader from its parent and deletes
 * it, so nothing may touch the object after that call.
 */
#include "widgets/Fader.h"

#include <sstream>

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "framework/XmlData.h"
#include "shell/DebugStream.h"
#include "shell/TextConvert.h"

namespace zs {

Fader::Fader() { SetName(L"Fader"); }

Fader::Fader(int32_t duration, const std::wstring& cueTarget, int32_t endAlpha, int32_t cycleType, int32_t loops)
    : Modifier(duration, cueTarget), cycleType_(cycleType), loops_(loops), endAlpha_(endAlpha) {
  SetName(L"Fader");
}

// endAlpha_ starts at 128, so a null element still leaves that value; the other fields keep their
// class defaults and the name stays as the base constructor set it.
Fader::Fader(XmlData* xml) : Modifier(xml), endAlpha_(128) {
  if (xml == nullptr) return;
  xml->GetInt(L"loops", loops_, 1);
  xml->GetInt(L"cycleType", cycleType_, 1);
  xml->GetInt(L"endAlpha", endAlpha_, 128);
  std::wstring name;
  xml->GetString(L"name", name, L"Cycler");
  SetName(name);
}

// Answers for the fader and deformer ids as well as for every kind the base modifier reports.
bool Fader::IsKindOf(int32_t typeId) const {
  return typeId == kTypeFader || typeId == kTypeDeformer || Modifier::IsKindOf(typeId);
}

std::wstring Fader::ToString() const {
  std::wostringstream out;
  out << L"(Fader: " << L" endAlpha=" << endAlpha_;
  return out.str();
}

// The property "type" sets the cycle type; names not handled here go to the base modifier and its
// answer is returned.
bool Fader::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"endAlpha") {
    endAlpha_ = TextToInt(value);
  } else if (name == L"loops") {
    SetLoops(TextToInt(value));
  } else if (name == L"type") {
    SetCycleType(TextToInt(value));
  } else {
    return Modifier::SetProperty(name, value);
  }
  return true;
}

// The copy keeps the current loops_ countdown and start values, not the element's initial ones.
Fader* Fader::Clone() const { return new Fader(*this); }

void Fader::Start() {
  Modifier::Start();
  const Actor* actor = dynamic_cast<const Actor*>(GetOwner());
  // Without an actor owner the previous start alpha (128 at first) stays.
  startAlpha_ = actor ? actor->GetAlpha() : startAlpha_;
  alphaRange_ = static_cast<double>(endAlpha_ - startAlpha_);
  // Example: start 200 and end 128 give range -72, so type 1 turns into 2 (falling); type 3 is
  // never changed here.
  if (alphaRange_ > 0 && cycleType_ == 2) cycleType_ = 1;
  if (alphaRange_ <= 0 && cycleType_ == 1) cycleType_ = 2;
}

void Fader::SetOwnerAlpha(int32_t alpha) {
  if (Actor* actor = dynamic_cast<Actor*>(GetOwner())) actor->SetAlpha(alpha);
}

void Fader::Apply(double, double shiftedT) {
  if (cycleType_ < 1 || cycleType_ > 3) {
    DebugStream() << L"Invalid deformer type";
    return;
  }
  // Example: start 0, range 128 and shiftedT 0.5 give alpha 64; the product is truncated toward
  // zero.
  const int32_t v = startAlpha_ + static_cast<int32_t>(shiftedT * alphaRange_);
  if (cycleType_ == 3) {
    const bool ended = (alphaRange_ > 0 && v >= endAlpha_) || (alphaRange_ < 0 && v <= endAlpha_);
    if (!ended) {
      SetOwnerAlpha(v);
      return;
    }
    SetOwnerAlpha(endAlpha_);
    // Each one-way trip of type 3 uses one loop: the next Start reads the owner's alpha, now the
    // old end, as its start, so the fade heads back to the old start.
    if (--loops_ > 0) {
      endAlpha_ = startAlpha_;
      Start();
    } else {
      Finish();
    }
    return;
  }
  // Type 1 keeps moving while below the end and type 2 while above it; reaching or passing the end
  // closes the period without setting v.
  const bool moving = cycleType_ == 1 ? v < endAlpha_ : v > endAlpha_;
  if (moving) {
    SetOwnerAlpha(v);
  } else {
    EndPeriod();
  }
}

void Fader::EndPeriod() {
  if (--loops_ > 0) {
    // A further period jumps back to the start alpha, which Start then reads again as the new
    // start.
    SetOwnerAlpha(startAlpha_);
    Start();
    return;
  }
  SetOwnerAlpha(endAlpha_);
  Finish();
}

void Fader::Finish() {
  Modifier::Finish();
  if (Item* owner = GetParent()) owner->RemoveModifier(this);
  // The object is gone after this line; callers such as Apply return at once.
  delete this;
}

}  // namespace zs
