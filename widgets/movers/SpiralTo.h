// Spirals its owner into a centre: an orbit whose radii shrink to nothing over the duration.
#pragma once

#include "widgets/movers/Orbit.h"

namespace zs {

class SpiralTo : public Orbit {
 public:
  SpiralTo(int32_t duration, const std::wstring& cueTarget, const zs::Point& center, int32_t radius, int32_t turns,
           int32_t direction);

  bool IsKindOf(int32_t typeId) const override;
  void Start() override;
  void Apply(double t, double shiftedT) override;

 protected:
  double currentXRadius_;
  double currentYRadius_;
  double turns_;
};

}  // namespace zs
