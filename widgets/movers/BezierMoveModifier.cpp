/*
 * Moves the owner along a cubic Bezier curve from a_ to d_, pulled toward b_ and c_. The control
 * points are set by the constructor or by the SetProperty keys "a" to "d". Apply evaluates the
 * curve at the eased progress on each call. When t reaches 1, it snaps to d_ and calls Finish,
 * which also removes and deletes this modifier.
 */
#include "widgets/movers/BezierMoveModifier.h"

#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"
#include "widgets/modifiers/ModifierEnd.h"

namespace zs {

BezierMoveModifier::BezierMoveModifier(int32_t duration, const std::wstring& cueTarget, const zs::Point& a,
                                       const zs::Point& b, const zs::Point& c, const zs::Point& d)
    : Modifier(duration, cueTarget), a_(FromPoint(a)), b_(FromPoint(b)), c_(FromPoint(c)), d_(FromPoint(d)) {}

BezierMoveModifier::BezierMoveModifier(XmlData* xml) : Modifier(xml) { SetProperties(xml, this); }

BezierMoveModifier::ControlPoint BezierMoveModifier::FromPoint(const zs::Point& p) {
  return ControlPoint{static_cast<double>(p.x), static_cast<double>(p.y)};
}

bool BezierMoveModifier::SetProperty(const std::wstring& name, const std::wstring& value) {
  ControlPoint* target = name == L"a" ? &a_ : name == L"b" ? &b_ : name == L"c" ? &c_ : name == L"d" ? &d_ : nullptr;
  if (!target) return Modifier::SetProperty(name, value);
  *target = FromPoint(TextToPoint(value));
  return true;
}

void BezierMoveModifier::Apply(double t, double shiftedT) {
  Item* owner = GetOwner();
  if (t >= 1.0) {
    // Ends exactly on d_, whatever point the curve gave last.
    if (owner) owner->SetPosition(zs::Point(static_cast<int>(d_.x), static_cast<int>(d_.y)));
    // Finish runs even without an owner, so the modifier still ends.
    Finish();
    return;
  }
  if (!owner) return;
  const double s = shiftedT;
  const double u = 1.0 - s;
  // Bernstein weights summing to 1: at s 0.5 they are 0.125, 0.375, 0.375 and 0.125, so a (0,0), b
  // (0,100), c (100,100) and d (100,0) give the point (50, 75).
  const double wa = u * u * u;
  const double wb = 3.0 * s * u * u;
  const double wc = 3.0 * s * s * u;
  const double wd = s * s * s;
  const double x = a_.x * wa + b_.x * wb + c_.x * wc + d_.x * wd;
  const double y = a_.y * wa + b_.y * wb + c_.y * wc + d_.y * wd;
  // Truncated toward zero to whole pixels.
  owner->SetPosition(zs::Point(static_cast<int>(x), static_cast<int>(y)));
}

void BezierMoveModifier::Finish() {
  Modifier::Finish();
  // Apply returns straight after calling Finish, so no member is read once this runs.
  RemoveAndDeleteModifier(this);
}

BezierMoveModifier::ControlPoint BezierMoveModifier::GetControlPoint(int index) const {
  switch (index) {
    case 0:
      return a_;
    case 1:
      return b_;
    case 2:
      return c_;
    default:
      // Any index other than 0-2, negative ones included, gives d_.
      return d_;
  }
}

}  // namespace zs
