/*
 * Moves the owner around destination_ on an ellipse with radii xRadius_ and yRadius_, one full
 * turn per pass and loops_ passes in all. Start places the owner at the angle-0 point and starts
 * the timing again. Apply sets the position from the angle on each call. When t reaches 1, Apply
 * counts loops_ down and calls either Start again or Finish. SetClockPosition shifts the angle
 * every turn begins from.
 */
#include "widgets/movers/Orbit.h"

#include <cmath>

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"

namespace zs {

Orbit::Orbit() { SetName(L"Orbit"); }

Orbit::Orbit(int32_t duration, const std::wstring& cueTarget, const zs::Point& center, int32_t radius, int32_t loops,
             int32_t direction)
    : Mover(duration, cueTarget, center), direction_(direction), loops_(loops), xRadius_(radius), yRadius_(radius) {
  SetName(L"Orbit");
}

Orbit::Orbit(XmlData* xml) : Mover(xml) {
  if (xml == nullptr) return;
  xml->GetDouble(L"direction", direction_, 1.0);
  int loops = 1;
  xml->GetInt(L"loops", loops, 1);
  loops_ = loops;
  int radius = 100;
  xml->GetInt(L"radius", radius, 100);
  // xradius and yradius fall back to radius, which falls back to 100.
  xml->GetDouble(L"xradius", xRadius_, radius);
  xml->GetDouble(L"yradius", yRadius_, radius);
}

bool Orbit::IsKindOf(int32_t typeId) const { return typeId == kTypeOrbit || Mover::IsKindOf(typeId); }

bool Orbit::SetProperty(const std::wstring& name, const std::wstring& value) {
  // Each value is parsed as an integer, direction included, though direction is stored as a
  // double.
  const int n = TextToInt(value);
  if (name == L"direction") {
    SetDirection(n);
  } else if (name == L"loops") {
    SetLoops(n);
  } else if (name == L"radius") {
    SetRadius(n);
  } else if (name == L"xradius") {
    SetXRadius(n);
  } else if (name == L"yradius") {
    SetYRadius(n);
  } else {
    return Mover::SetProperty(name, value);
  }
  return true;
}

// Each turn begins at the bottom of the ellipse.
void Orbit::Start() {
  if (Item* owner = GetOwner()) {
    // cos 0 is 1, so this is the point Apply gives at angle 0: destination_ shifted by yRadius_ on
    // y.
    owner->SetPosition(zs::Point(destination_.x, destination_.y + static_cast<int>(yRadius_)));
  }
  Modifier::Start();
}

void Orbit::Apply(double t, double shiftedT) {
  if (t >= 1.0) {
    // loops_ 3 restarts twice, at 2 and 1, then finishes at 0, for three turns; 0 or less still
    // gives one turn; the count is used up as it goes.
    if (--loops_ > 0) {
      Start();
    } else {
      Finish();
    }
    return;
  }
  Item* owner = GetOwner();
  if (!owner) return;
  // 6.283 is about 2π, so shiftedT 0 to 1 is one turn; sin on x and cos on y put angle 0 at (0,
  // +yRadius_) and a quarter turn at (+xRadius_, 0).
  const double angle = 6.283 * shiftedT + startAngle_;
  owner->SetPosition(destination_ + zs::Point(static_cast<int>(std::sin(angle) * xRadius_),
                                              static_cast<int>(std::cos(angle) * yRadius_)));
}

void Orbit::SetDirection(int32_t direction) { direction_ = direction; }
void Orbit::SetLoops(int32_t loops) { loops_ = loops; }

void Orbit::SetClockPosition(double hour) {
  while (hour > 12.0) hour -= 12.0;
  // 0.5235833... is 6.283 / 12, one hour in radians: hour 3 gives 9 hours, about 4.71; only hours
  // above 12 wrap, so 0 or negative hours pass through unchanged.
  startAngle_ = (12.0 - hour) * 0.5235833333333334;
}

void Orbit::SetXRadius(int32_t radius) { xRadius_ = radius; }
void Orbit::SetYRadius(int32_t radius) { yRadius_ = radius; }
void Orbit::SetRadius(int32_t radius) { SetRadii(radius, radius); }

void Orbit::SetRadii(int32_t xRadius, int32_t yRadius) {
  SetXRadius(xRadius);
  SetYRadius(yRadius);
}

}  // namespace zs
