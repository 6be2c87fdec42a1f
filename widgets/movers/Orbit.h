// Circles its owner around a centre (the destination) on an ellipse, a number of turns.
#pragma once

#include "framework/modifiers/Mover.h"

namespace zs {

class XmlData;

class Orbit : public Mover {
 public:
  Orbit();
  Orbit(int32_t duration, const std::wstring& cueTarget, const zs::Point& center, int32_t radius, int32_t loops,
        int32_t direction);
  // "dest" is the centre; also "direction", "loops", "radius", "xradius", "yradius".
  explicit Orbit(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Start() override;
  void Apply(double t, double shiftedT) override;

  virtual void SetDirection(int32_t direction);
  virtual void SetLoops(int32_t loops);
  // A position on a clock face (12 at the top); hours beyond 12 wrap.
  virtual void SetClockPosition(double hour);
  virtual void SetXRadius(int32_t radius);
  virtual void SetYRadius(int32_t radius);
  virtual void SetRadius(int32_t radius);
  virtual void SetRadii(int32_t xRadius, int32_t yRadius);

  double GetStartAngle() const { return startAngle_; }

 protected:
  double direction_ = 1.0;
  int32_t loops_ = 1;
  double startAngle_ = 0.0;
  double xRadius_ = 100.0;
  double yRadius_ = 100.0;
};

}  // namespace zs
