// Swings its owner about a destination along the line from where it started, dying down.
#pragma once

#include "framework/modifiers/Mover.h"

namespace zs {

class XmlData;

class PendulumTo : public Mover {
 public:
  PendulumTo();
  PendulumTo(int32_t duration, const std::wstring& cueTarget, const zs::Point& destination);
  // Also "numSwings".
  explicit PendulumTo(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  void Start() override;
  void Apply(double t, double shiftedT) override;

  virtual void SetSwings(double swings);

 protected:
  double currentAmplitude_ = 0.0;
  double swings_ = 1.5;
  double swingAmplitude_ = 0.0;
};

}  // namespace zs
