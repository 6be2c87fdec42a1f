// Shapes and colour helpers for painted art: rounded rectangles with a soft edge, colour mixes,
// coverage as alpha, the four looks of a button strip's cels, a shaded panel.
#pragma once

#include <algorithm>
#include <cmath>

#include "tools/artpaint/PngPaint.h"

namespace artpaint {

// 1 inside a rounded rectangle of w x h with corner radius r, 0 outside, a one-pixel ramp between.
inline double RoundedCoverage(double x, double y, double w, double h, double r) {
  const double cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
  const double d = std::hypot(x - cx, y - cy);
  const double inside = std::min({x, y, w - x, h - y});
  if (inside < 0) return 0.0;
  return std::clamp(r - d + 0.5, 0.0, 1.0);
}

inline Rgba Blend(Rgba a, Rgba b, double t) {
  return Rgba{Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

inline Rgba Scaled(Rgba c, double k) {
  auto ch = [k](int v) { return static_cast<uint8_t>(std::clamp(v * k, 0.0, 255.0)); };
  return Rgba{ch(c.r), ch(c.g), ch(c.b), c.a};
}

// The colour with its alpha scaled by how much of the pixel a shape covers (clamped to 0..1).
inline Rgba WithCover(Rgba c, double cover) {
  c.a = static_cast<uint8_t>(c.a * std::clamp(cover, 0.0, 1.0));
  return c;
}

// The look of a button cel: 0 normal, 1 pressed (darker), 2 roll-over (lighter), 3 disabled.
inline Rgba CelColour(Rgba base, int cel, Rgba disabled) {
  switch (cel) {
    case 1: return Scaled(base, 0.78);
    case 2: return Blend(base, Rgba{255, 255, 255, 255}, 0.12);
    case 3: return disabled;
    default: return base;
  }
}

// A w x h panel of the fill colour with rounded corners, a border of the other colour and a soft
// inner shade towards the bottom; opaque, so that a panel opened over another hides it.
inline Painter ShadedPanel(int w, int h, Rgba fill, Rgba border) {
  return [=](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, w, h, 22);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    const double inner = RoundedCoverage(px - 6, py - 6, w - 12, h - 12, 16);
    Rgba c = inner < 1.0 ? Blend(border, fill, inner) : Blend(fill, Scaled(fill, 0.9), py / h);
    c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

}  // namespace artpaint
