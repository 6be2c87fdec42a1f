/*
 * Builds a blinker from code, properties or an element and runs it on its owner's visibility.
 * Apply shows stateOnWhenStart_ in the first half of each period and its opposite in the second.
 * At the end of a period it counts loops_ down and restarts through Start. When the count runs
 * out, Finish leaves the owner in stateOnWhenDone_ and removes and deletes the modifier.
 */
#include "widgets/modifiers/Blinker.h"

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"
#include "widgets/modifiers/ModifierEnd.h"

namespace zs {

Blinker::Blinker() { SetName(L"Blinker"); }

Blinker::Blinker(int32_t duration, const std::wstring& cueTarget) : Blinker(duration, 1, true, cueTarget) {}

Blinker::Blinker(int32_t duration, int32_t loops, const std::wstring& cueTarget)
    : Blinker(duration, loops, true, cueTarget) {}

Blinker::Blinker(int32_t duration, int32_t loops, bool stateOnWhenDone, const std::wstring& cueTarget)
    : Modifier(duration, cueTarget), loops_(loops), stateOnWhenDone_(stateOnWhenDone) {
  SetName(L"Blinker");
}

// Missing attributes default to 1 loop and both states on; one int is reused to read each boolean,
// and any nonzero value means on.
Blinker::Blinker(XmlData* xml) : Modifier(xml) {
  if (xml == nullptr) return;
  xml->GetInt(L"loops", loops_, 1);
  int state = 1;
  xml->GetInt(L"stateOnWhenDone", state, 1);
  stateOnWhenDone_ = state != 0;
  xml->GetInt(L"stateOnWhenStart", state, 1);
  stateOnWhenStart_ = state != 0;
}

bool Blinker::IsKindOf(int32_t typeId) const { return typeId == kTypeBlinker || Modifier::IsKindOf(typeId); }

bool Blinker::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"loops") {
    SetLoops(TextToInt(value));
  } else if (name == L"stateOnWhenDone") {
    SetStateOnWhenDone(TextToBool(value));
  } else {
    return Modifier::SetProperty(name, value);
  }
  return true;
}

void Blinker::Apply(double t, double) {
  Item* owner = GetOwner();
  if (t >= 1.0) {
    // Example: loops_ 2 restarts once, and the second period's end brings the count to 0 and
    // finishes; a loops_ of 0 or less finishes at the first end.
    if (--loops_ > 0) {
      Start();
    } else {
      Finish();
    }
    return;
  }
  if (!owner || t < 0.0) return;
  // With stateOnWhenStart_ true, t 0.3 shows the owner and t 0.7 hides it.
  owner->SetVisible(t < 0.5 ? stateOnWhenStart_ : !stateOnWhenStart_);
}

void Blinker::Finish() {
  Modifier::Finish();
  if (Item* owner = GetOwner()) owner->SetVisible(stateOnWhenDone_);
  // Must come last, since after it this object is gone.
  RemoveAndDeleteModifier(this);
}

int32_t Blinker::GetLoops() const { return loops_; }
bool Blinker::GetStateOnWhenDone() const { return stateOnWhenDone_; }
bool Blinker::GetStateOnWhenStart() const { return stateOnWhenStart_; }
void Blinker::SetLoops(int32_t loops) { loops_ = loops; }
void Blinker::SetStateOnWhenDone(bool on) { stateOnWhenDone_ = on; }
void Blinker::SetStateOnWhenStart(bool on) { stateOnWhenStart_ = on; }

}  // namespace zs
