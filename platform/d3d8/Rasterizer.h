// Turns screen-space triangles and lines into spans, following Direct3D's rules: pixel
// centres at integer coordinates, top-left fill convention, clipping to the viewport.
#pragma once

#include "platform/d3d8/RasterState.h"

namespace d3d8 {

struct SpanSetup;

struct Point {
  double x, y;
};

class Rasterizer {
 public:
  explicit Rasterizer(const RasterState& state) : state_(state) {}

  void DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) const;
  // The two triangles of a strip a, b, c, d: (a, b, c) and (c, b, d).
  void DrawStripQuad(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const ScreenVertex& d) const;
  void DrawLine(const ScreenVertex& a, const ScreenVertex& b) const;
  void DrawPoint(const ScreenVertex& a) const;

 private:
  bool Setup(const ScreenVertex* const v[3], Point p[3], SpanSetup& setup) const;

  const RasterState& state_;
};

}  // namespace d3d8
