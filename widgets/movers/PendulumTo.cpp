#include "widgets/movers/PendulumTo.h"

#include <cmath>

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"

namespace zs {

PendulumTo::PendulumTo() { SetName(L"PendulumTo"); }

PendulumTo::PendulumTo(int32_t duration, const std::wstring& cueTarget, const zs::Point& destination)
    : Mover(duration, cueTarget, destination) {
  SetName(L"PendulumTo");
}

PendulumTo::PendulumTo(XmlData* xml) : Mover(xml) {
  if (xml != nullptr) xml->GetDouble(L"numSwings", swings_, 1.5);
}

bool PendulumTo::IsKindOf(int32_t typeId) const { return typeId == kTypePendulumTo || Mover::IsKindOf(typeId); }

void PendulumTo::Start() {
  Mover::Start();
  swingAmplitude_ = currentAmplitude_ = delta_.x;
}

void PendulumTo::Apply(double t, double shiftedT) {
  Item* owner = GetOwner();
  if (t >= 1.0) {
    if (owner) owner->SetPosition(destination_);
    Finish();
    return;
  }
  if (!owner) return;
  currentAmplitude_ = (1.0 - shiftedT) * swingAmplitude_;
  const double wave = std::sin(6.283 * (t * swings_ + 0.25));
  // The swing is measured in x; a destination straight above or below the source has no x
  // distance to divide by, so its factor is the wave under the falling amplitude itself.
  const double k = swingAmplitude_ != 0.0 ? std::trunc(wave * currentAmplitude_) / swingAmplitude_
                                          : wave * (1.0 - shiftedT);
  owner->SetPosition(
      destination_ + zs::Point(static_cast<int>(delta_.x * k), static_cast<int>(delta_.y * k)));
}

void PendulumTo::SetSwings(double swings) { swings_ = swings; }

}  // namespace zs
