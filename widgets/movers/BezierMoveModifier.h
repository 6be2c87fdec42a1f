// Moves its owner along a cubic Bezier curve through four control points, then ends itself.
#pragma once

#include "framework/modifiers/Modifier.h"
#include "shell/geometry/Point.h"

namespace zs {

class XmlData;

class BezierMoveModifier : public Modifier {
 public:
  struct ControlPoint {
    double x = 0.0;
    double y = 0.0;
  };

  BezierMoveModifier() = default;
  BezierMoveModifier(int32_t duration, const std::wstring& cueTarget, const zs::Point& a, const zs::Point& b,
                     const zs::Point& c, const zs::Point& d);
  // Every attribute of the element goes through SetProperty.
  explicit BezierMoveModifier(XmlData* xml);

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Apply(double t, double shiftedT) override;
  void Finish() override;

  ControlPoint GetControlPoint(int index) const;

 protected:
  static ControlPoint FromPoint(const zs::Point& p);

  ControlPoint a_;
  ControlPoint b_;
  ControlPoint c_;
  ControlPoint d_;
};

}  // namespace zs
