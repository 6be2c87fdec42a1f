// Turns screen-space triangles and lines into spans, following Direct3D's rules: pixel
// centres at integer coordinates, top-left fill convention, clipping to the viewport.
#pragma once

#include "platform/d3d8/RasterState.h"

namespace d3d8 {

class Rasterizer {
 public:
  explicit Rasterizer(const RasterState& state) : state_(state) {}

  void DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) const;
  void DrawLine(const ScreenVertex& a, const ScreenVertex& b) const;
  void DrawPoint(const ScreenVertex& a) const;

 private:
  const RasterState& state_;
};

}  // namespace d3d8
