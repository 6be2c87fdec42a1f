/*
 * Base of the timed modifiers attached to items. On each cycle while running, it measures elapsed
 * ticks from its owner's clock and turns them into progress against the duration. That progress
 * passes through an optional easing curve, and both values go to Apply. Start arms the modifier
 * and clears the start time, which the first running cycle fills in. Finish cues a named target
 * found from the root, optionally queues the owner for deletion, and marks the modifier finished.
 */
#include "framework/modifiers/Modifier.h"

#include <sstream>

#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/modifiers/TimeShift.h"
#include "framework/resources/XmlData.h"
#include "shell/system/DebugStream.h"

namespace zs {

Modifier::Modifier() : Item(L"Modifier") {}

Modifier::Modifier(int32_t duration, const std::wstring& cueTarget) : Item(L"Modifier"), duration_(duration) {
  SetCueTarget(cueTarget);
}

Modifier::Modifier(XmlData* xml) : Item(L"Modifier") {
  if (xml == nullptr) return;
  std::wstring text;
  // A cue is set only when the attribute exists. The name and duration fall back to Modifier and
  // 0.
  if (xml->GetString(L"cue", text, std::wstring())) SetCueTarget(text);
  xml->GetString(L"name", text, L"Modifier");
  SetName(text);
  int duration = 0;
  xml->GetInt(L"duration", duration, 0);
  duration_ = duration;
}

// The curve is cloned, not shared, because each modifier deletes its own curve in its destructor.
Modifier::Modifier(const Modifier& other)
    : Item(other),
      removeTargetWhenDone_(other.removeTargetWhenDone_),
      finished_(other.finished_),
      running_(other.running_),
      duration_(other.duration_),
      startTime_(other.startTime_),
      timeShift_(other.timeShift_ ? other.timeShift_->Clone() : nullptr) {}

Modifier::~Modifier() { delete timeShift_; }

bool Modifier::IsKindOf(int32_t typeId) const { return typeId == kTypeModifier || Item::IsKindOf(typeId); }

std::wstring Modifier::ToString() const {
  std::wostringstream out;
  out << L"(Modifier: _name=" << GetName() << L" duration=" << duration_;
  if (!GetCueTarget().empty()) out << L" cue=" << GetCueTarget();
  if (timeShift_) out << L" _pTimeShift \"" << timeShift_->ToString() << L"\"";
  out << L")";
  return out.str();
}

void Modifier::SetOwner(Item* owner) { Item::SetOwner(owner); }

Modifier* Modifier::Clone() const { return nullptr; }

void Modifier::Cycle() {
  Item::Cycle();
  if (!running_) return;
  Item* owner = GetOwner();
  if (!owner) return;
  // A start time of 0 marks a modifier that has not started, so the first running cycle takes the
  // owner's current ticks as the start.
  if (startTime_ == 0) startTime_ = owner->GetTicks();
  const int32_t now = owner->GetTicks();
  // A zero duration has no finite progress; it counts as complete.
  const int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(startTime_));
  // The difference above is taken modulo 2^32, so it stays right across a clock wrap. t is not
  // clamped: 1500 ticks into a 1000-tick duration gives 1.5.
  const double t = duration_ > 0 ? static_cast<double>(elapsed) / static_cast<double>(duration_) : 1.0;
  const double shifted = timeShift_ ? timeShift_->Apply(t) : t;
  Apply(t, shifted);
}

int32_t Modifier::GetDuration() const { return duration_; }
int32_t Modifier::GetStartTime() const { return startTime_; }
void Modifier::SetDuration(int32_t ms) { duration_ = ms; }
void Modifier::SetStartTime(int32_t tick) { startTime_ = tick; }

void Modifier::SetTimeShiftByName(const std::wstring& name) {
  delete timeShift_;
  // The pointer is cleared before SetTimeShift, so that call does not delete the old curve a
  // second time.
  timeShift_ = nullptr;
  SetTimeShift(CreateTimeShiftByName(name));
}

void Modifier::SetTimeShift(TimeShift* shift) {
  // The modifier owns its curve: one that is replaced would otherwise be lost.
  if (timeShift_ != shift) delete timeShift_;
  timeShift_ = shift;
}

void Modifier::Apply(double, double) {}

void Modifier::Finish() {
  const std::wstring target = GetCueTarget();
  if (!target.empty()) {
    RootItem* root = GetRootItem();
    // The target is searched for from the root. With no root or no match, a debug message is
    // written and nothing is cued.
    Item* found = root ? root->FindItem(target) : nullptr;
    if (found) {
      found->Cue(this, 0, 0);
    } else {
      DebugStream() << L"Cue target not found! " << GetName() << L" is trying to cue " << target;
    }
  }
  if (removeTargetWhenDone_) {
    // The owner is only queued for deletion, since this call runs inside one of the owner's own
    // modifiers.
    if (Item* owner = GetOwner()) owner->DeleteLater();
  }
  finished_ = true;
}

void Modifier::SetRemoveTargetWhenDone(bool flag) { removeTargetWhenDone_ = flag; }

void Modifier::Start() {
  finished_ = false;
  running_ = true;
  // Clearing the start time makes the next running Cycle re-read the owner's ticks, so a restarted
  // modifier begins again from zero progress.
  startTime_ = 0;
}

}  // namespace zs
