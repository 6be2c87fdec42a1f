// Shades one horizontal run of pixels: samples the stage textures, runs the texture stage
// cascade, the alpha test and the blend, in chunks with specialised loops per case.
#pragma once

#include <cstdint>

#include "platform/d3d8/RasterState.h"

namespace d3d8 {

// A screen-space linear attribute: value(x, y) = origin + dx * x + dy * y.
struct AttributePlane {
  double origin = 0, dx = 0, dy = 0;
  double At(double x, double y) const { return origin + dx * x + dy * y; }
};

struct SpanSetup {
  AttributePlane u, v;
  bool flatColor = true;
  uint32_t color = 0xFFFFFFFFu;
  AttributePlane a, r, g, b;  // used when the colour is not flat
  bool linear[D3D8_STAGE_COUNT] = {};  // filter chosen for this primitive per stage
};

// Turns the shortcuts for common states off, so tests can compare them with the general path.
void SetFastPathsDisabled(bool disabled);

class SpanShader {
 public:
  explicit SpanShader(const RasterState& state);
  // Shades pixels x0 .. x1 - 1 of row y of the target (already clipped).
  void Shade(const SpanSetup& setup, int y, int x0, int x1) const;

 private:
  const RasterState& state_;
  bool alphaTestNeeded_ = false;
  int blendKind_ = 0;
  bool fastPaths_ = true;
  // One stage giving texture x diffuse in colour and alpha: with a flat diffuse, the span is
  // the sampled texels times one colour.
  bool textureTimesColor_ = false;
};

}  // namespace d3d8
