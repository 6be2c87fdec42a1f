// A Bezier move from where the owner stands through a next point to a final point.
#pragma once

#include "widgets/movers/BezierMoveModifier.h"

namespace zs {

class XmlData;

class ThreePointCurveMoveTo : public BezierMoveModifier {
 public:
  ThreePointCurveMoveTo() = default;
  ThreePointCurveMoveTo(const zs::Point& nextPoint, const zs::Point& finalPoint);
  // Every attribute of the element goes through SetProperty.
  explicit ThreePointCurveMoveTo(XmlData* xml);

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  // Derives the control points from the owner's position, then starts.
  void Start() override;

  virtual void SetPoints(const zs::Point& nextPoint, const zs::Point& finalPoint);

 protected:
  zs::Point nextPoint_;
  zs::Point finalPoint_;
};

}  // namespace zs
