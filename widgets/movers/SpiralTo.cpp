/*
 * Spirals the owner into destination_ using Orbit's radii and start angle. Start puts the owner
 * one y radius from the centre. Apply then shrinks both radii with the eased progress while the
 * angle turns with the raw progress.
 */
#include "widgets/movers/SpiralTo.h"

#include <cmath>

#include "framework/TypeIds.h"

namespace zs {

SpiralTo::SpiralTo(int32_t duration, const std::wstring& cueTarget, const zs::Point& center, int32_t radius,
                   int32_t turns, int32_t direction)
    : Orbit(duration, cueTarget, center, radius, turns, direction),
      currentXRadius_(radius),
      currentYRadius_(radius),
      turns_(turns) {
  SetName(L"SpiralTo");
}

bool SpiralTo::IsKindOf(int32_t typeId) const { return typeId == kTypeSpiralTo || Orbit::IsKindOf(typeId); }

void SpiralTo::Start() {
  if (Item* owner = GetOwner()) {
    owner->SetPosition(zs::Point(destination_.x, destination_.y + static_cast<int>(currentYRadius_)));
  }
  Modifier::Start();
}

// The turns run on the raw progress; only the shrinking radii follow the curve.
void SpiralTo::Apply(double t, double shiftedT) {
  if (t >= 1.0) {
    Finish();
    return;
  }
  Item* owner = GetOwner();
  if (!owner) return;
  currentXRadius_ = (1.0 - shiftedT) * xRadius_;
  currentYRadius_ = (1.0 - shiftedT) * yRadius_;
  // With turns 2 and a start angle of 0, t 0.5 gives one full turn. At t 0 the offset is (0, y
  // radius), the spot Start placed the owner on.
  const double angle = t * turns_ * 6.283 + startAngle_;
  owner->SetPosition(destination_ + zs::Point(static_cast<int>(std::sin(angle) * currentXRadius_),
                                              static_cast<int>(std::cos(angle) * currentYRadius_)));
}

}  // namespace zs
