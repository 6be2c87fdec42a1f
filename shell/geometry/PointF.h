// A float point, for positions between pixels (animations, scaling).
#pragma once

#include "shell/geometry/Point.h"

namespace zs {

struct PointF {
  float x = 0.0f;
  float y = 0.0f;

  constexpr PointF() = default;
  constexpr PointF(float px, float py) : x(px), y(py) {}

  constexpr PointF operator*(float f) const { return {x * f, y * f}; }
  constexpr bool operator==(const PointF&) const = default;
  // Truncates toward zero.
  constexpr Point ToPoint() const { return {static_cast<int>(x), static_cast<int>(y)}; }
};

}  // namespace zs
