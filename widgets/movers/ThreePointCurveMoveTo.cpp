/*
 * Turns a start point, a next point and a final point into the four control points of the base
 * Bezier move. The next and final points come from the constructor, SetPoints or the nextPoint and
 * finalPoint properties. Start derives the control points from wherever the owner stands at that
 * moment.
 */
#include "widgets/movers/ThreePointCurveMoveTo.h"

#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"

namespace zs {

ThreePointCurveMoveTo::ThreePointCurveMoveTo(const zs::Point& nextPoint, const zs::Point& finalPoint)
    : nextPoint_(nextPoint), finalPoint_(finalPoint) {}

// The base applied the attributes before this part existed; its own keys are applied again here.
ThreePointCurveMoveTo::ThreePointCurveMoveTo(XmlData* xml) : BezierMoveModifier(xml) { SetProperties(xml, this); }

bool ThreePointCurveMoveTo::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"nextPoint") {
    nextPoint_ = TextToPoint(value);
  } else if (name == L"finalPoint") {
    finalPoint_ = TextToPoint(value);
  } else {
    return BezierMoveModifier::SetProperty(name, value);
  }
  return true;
}

// Integer arithmetic throughout, each division truncating toward zero.
void ThreePointCurveMoveTo::Start() {
  const Item* owner = GetOwner();
  const zs::Point p0 = owner ? owner->GetPosition() : zs::Point(0, 0);
  // On x alone, start 0, next 30 and final 60 give centroid 30, m1 30, m2 45, s 37 (75/2
  // truncated) and r 67. The control points a_ to d_ then come from 0, 67, 82 and 60.
  const zs::Point centroid = (p0 + nextPoint_ + finalPoint_) / 3;
  const zs::Point m1 = (p0 + finalPoint_) / 2;
  const zs::Point m2 = (finalPoint_ + nextPoint_) / 2;
  const zs::Point s = (m1 + m2) / 2;
  const zs::Point r = s - centroid + finalPoint_;
  a_ = FromPoint(p0);
  b_ = FromPoint(r - centroid + m1);
  c_ = FromPoint(r - centroid + m2);
  d_ = FromPoint(finalPoint_);
  Modifier::Start();
}

void ThreePointCurveMoveTo::SetPoints(const zs::Point& nextPoint, const zs::Point& finalPoint) {
  nextPoint_ = nextPoint;
  finalPoint_ = finalPoint;
}

}  // namespace zs
