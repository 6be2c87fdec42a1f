/*
 * Swaps the arranger's direct placement for a MoveTo glide on actor children, using moveDuration_
 * as the glide's length and moveTimeShift_ as the name of its easing curve. Both are observable
 * values, changed through SetProperty, the setters or the Reset calls. The Trace methods write a
 * new and an old value to the debug stream. PlaceChild falls back to plain placement when the
 * duration is not positive or the child is no actor. It skips a child that is already at the point
 * or heading there, and otherwise replaces any running MoveTo with a new one.
 */
#include "widgets/movers/AnimatedMovementArranger.h"

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/movers/MoveTo.h"

namespace zs {

AnimatedMovementArranger::AnimatedMovementArranger() { SetName(L"AnimatedMovementArranger"); }

AnimatedMovementArranger::AnimatedMovementArranger(int32_t layoutType, bool centerX, bool centerY)
    : Arranger(layoutType, centerX, centerY) {
  SetName(L"AnimatedMovementArranger");
}

AnimatedMovementArranger::AnimatedMovementArranger(XmlData* xml) : Arranger(xml) {}

// Its own keys are handled, then every key goes on to the arranger, whose answer counts.
bool AnimatedMovementArranger::SetProperty(const std::wstring& name, const std::wstring& value) {
  // Two spellings are accepted for each of the two keys.
  if (name == L"moveTimeShift" || name == L"_MoveTimeShift") {
    SetMoveTimeShift(value);
  } else if (name == L"moveDuration" || name == L"_MoveDuration") {
    SetMoveDuration(TextToInt(value));
  }
  return Arranger::SetProperty(name, value);
}

void AnimatedMovementArranger::PlaceChild(Item* child, const zs::Point& point) {
  if (GetMoveDuration() <= 0 || !child->IsKindOf(kTypeActor)) {
    Arranger::PlaceChild(child, point);
    return;
  }
  // A child already in place gets no mover, so a layout repeated every frame adds nothing while
  // nothing moves.
  if (child->GetPosition() == point) return;
  if (auto* running = dynamic_cast<Mover*>(child->GetModifier(kTypeMoveTo))) {
    // A glide already bound for this point is kept; restarting it would reset its progress on
    // every layout.
    if (running->GetDestination() == point) return;
    child->RemoveModifier(running);
    delete running;
    child->SetPosition(child->GetPosition());
  }
  // An empty cue target, so the glide cues nothing as it ends; the curve is passed by name.
  child->AddModifierWithShiftName(new MoveTo(GetMoveDuration(), std::wstring(), point), GetMoveTimeShift());
}

void AnimatedMovementArranger::TraceMoveTimeShift(const std::wstring& newValue, const std::wstring& oldValue) {
  DebugStream() << GetName() << L".MoveTimeShift = " << newValue << L"(was " << oldValue << L")";
}

boost::signals2::connection AnimatedMovementArranger::ConnectMoveTimeShift(const TextSignal::slot_type& slot) {
  return moveTimeShift_.Connect(slot);
}

const std::wstring& AnimatedMovementArranger::GetMoveTimeShift() const { return moveTimeShift_.Get(); }
void AnimatedMovementArranger::SetMoveTimeShift(const std::wstring& value) { moveTimeShift_.Set(value); }
void AnimatedMovementArranger::ResetMoveTimeShift() { moveTimeShift_.Reset(); }

void AnimatedMovementArranger::TraceMoveDuration(int32_t newValue, int32_t oldValue) {
  // Prints, for example, the name followed by ".MoveDuration = 500(was 250)".
  DebugStream() << GetName() << L".MoveDuration = " << newValue << L"(was " << oldValue << L")";
}

boost::signals2::connection AnimatedMovementArranger::ConnectMoveDuration(const IntSignal::slot_type& slot) {
  return moveDuration_.Connect(slot);
}

const int32_t& AnimatedMovementArranger::GetMoveDuration() const { return moveDuration_.Get(); }
void AnimatedMovementArranger::SetMoveDuration(int32_t value) { moveDuration_.Set(value); }
void AnimatedMovementArranger::ResetMoveDuration() { moveDuration_.Reset(); }

}  // namespace zs
