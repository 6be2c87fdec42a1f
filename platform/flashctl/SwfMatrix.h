// A SWF placement matrix in twips: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#pragma once

#include <cmath>

struct SwfMatrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // This matrix seen from inside outer: outer(this(p)).
  SwfMatrix Within(const SwfMatrix& outer) const {
    return {outer.a * a + outer.c * b,       outer.b * a + outer.d * b,        outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,       outer.a * tx + outer.c * ty + outer.tx, outer.b * tx + outer.d * ty + outer.ty};
  }
  double Determinant() const { return a * d - b * c; }
  // Degenerate or overflowing matrices draw nothing: they cannot be inverted for patterns.
  bool IsDrawable() const {
    const double det = Determinant();
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
           std::isfinite(ty) && std::fabs(det) > 1e-12;
  }
};
