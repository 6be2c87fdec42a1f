/*
 * Moves the owner in a straight line from source_ by delta_, interpolated at the eased progress.
 * When t reaches 1, it places the owner exactly at destination_ and calls Finish.
 */
#include "widgets/movers/MoveTo.h"

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"

namespace zs {

MoveTo::MoveTo() { SetName(L"MoveTo"); }

MoveTo::MoveTo(int32_t duration, const std::wstring& cueTarget, const zs::Point& destination)
    : Mover(duration, cueTarget, destination) {
  SetName(L"MoveTo");
}

MoveTo::MoveTo(XmlData* xml) : Mover(xml) {}

bool MoveTo::IsKindOf(int32_t typeId) const { return typeId == kTypeMoveTo || Mover::IsKindOf(typeId); }

MoveTo* MoveTo::Clone() const { return new MoveTo(*this); }

void MoveTo::StepTowards(double shiftedT) {
  Item* owner = GetOwner();
  if (!owner) return;
  const float s = static_cast<float>(shiftedT);
  // Floats keep fractional steps: source (0,0), delta (100,50) and shiftedT 0.25 give (25, 12.5).
  owner->SetPositionF(static_cast<float>(source_.x) + static_cast<float>(delta_.x) * s,
                      static_cast<float>(source_.y) + static_cast<float>(delta_.y) * s);
}

void MoveTo::Apply(double t, double shiftedT) {
  if (t < 1.0) {
    StepTowards(shiftedT);
    return;
  }
  // Setting the exact destination closes any gap left by truncation or by a curve that stopped
  // short of 1.
  if (Item* owner = GetOwner()) owner->SetPosition(destination_);
  Finish();
}

}  // namespace zs
