#include "platform/d3d8/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/d3d8/SpanShader.h"

namespace d3d8 {
namespace {

struct Point {
  double x, y;
};

// Vertices snap to 1/256 pixel, as hardware does, so shared edges of neighbouring triangles
// are computed from identical values.
double Snap(float v) { return std::nearbyint(static_cast<double>(v) * 256.0) / 256.0; }

// The edge top -> bottom (top.y < bottom.y): the same endpoints always give the same x at a
// height, which keeps edges shared by two triangles watertight.
struct Edge {
  Point top;
  double slope = 0;
  Edge(const Point& t, const Point& b) : top(t), slope(b.y > t.y ? (b.x - t.x) / (b.y - t.y) : 0) {}
  double X(double y) const { return top.x + (y - top.y) * slope; }
};

double Channel(uint32_t color, int shift) { return static_cast<double>((color >> shift) & 255); }

AttributePlane PlaneOf(const Point p[3], const double value[3], double det) {
  AttributePlane plane;
  const double d1 = value[1] - value[0], d2 = value[2] - value[0];
  plane.dx = (d1 * (p[2].y - p[0].y) - d2 * (p[1].y - p[0].y)) / det;
  plane.dy = (d2 * (p[1].x - p[0].x) - d1 * (p[2].x - p[0].x)) / det;
  plane.origin = value[0] - plane.dx * p[0].x - plane.dy * p[0].y;
  return plane;
}

bool Linear(const StageState& st, bool minifying) {
  return (minifying ? st.minFilter : st.magFilter) >= D3DTEXF_LINEAR;
}

void SetColorPlanes(SpanSetup& setup, const ScreenVertex* v[3], const Point p[3], double det) {
  setup.flatColor = v[0]->color == v[1]->color && v[0]->color == v[2]->color;
  setup.color = v[0]->color;
  if (setup.flatColor) return;
  AttributePlane* planes[4] = {&setup.b, &setup.g, &setup.r, &setup.a};
  for (int c = 0; c < 4; ++c) {
    const double value[3] = {Channel(v[0]->color, 8 * c), Channel(v[1]->color, 8 * c), Channel(v[2]->color, 8 * c)};
    *planes[c] = PlaneOf(p, value, det);
  }
}

}  // namespace

void Rasterizer::DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) const {
  const ScreenVertex* v[3] = {&a, &b, &c};
  Point p[3];
  for (int i = 0; i < 3; ++i) p[i] = {Snap(v[i]->x), Snap(v[i]->y)};
  const double det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
  if (det == 0 || !std::isfinite(det)) return;
  // With y down, a positive determinant is a clockwise triangle on screen.
  if ((state_.cull == D3DCULL_CW && det > 0) || (state_.cull == D3DCULL_CCW && det < 0)) return;

  SpanSetup setup;
  const double us[3] = {v[0]->u, v[1]->u, v[2]->u}, vs[3] = {v[0]->v, v[1]->v, v[2]->v};
  setup.u = PlaneOf(p, us, det);
  setup.v = PlaneOf(p, vs, det);
  SetColorPlanes(setup, v, p, det);
  for (int s = 0; s < state_.stageCount; ++s) {
    const StageState& st = state_.stages[s];
    if (!st.texture) continue;
    // Texels covered by one pixel: above one means the texture is minified.
    const double texelArea = std::fabs(setup.u.dx * setup.v.dy - setup.u.dy * setup.v.dx) *
                             st.texture->width * st.texture->height;
    setup.linear[s] = Linear(st, texelArea > 1.0001);
  }

  // Sort by y (then x) so each edge is always walked from the same end.
  std::sort(p, p + 3, [](const Point& l, const Point& r) { return l.y < r.y || (l.y == r.y && l.x < r.x); });
  const double cross = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
  const bool longEdgeLeft = cross > 0;

  const ClipRect& clip = state_.clip;
  const int yStart = std::max(static_cast<int>(std::ceil(p[0].y)), clip.top);
  const int yEnd = std::min(static_cast<int>(std::ceil(p[2].y)), clip.bottom);
  const SpanShader shader(state_);
  const Edge longEdge(p[0], p[2]), upper(p[0], p[1]), lower(p[1], p[2]);
  for (int y = yStart; y < yEnd; ++y) {
    const double yc = y;
    const double xLong = longEdge.X(yc);
    const double xShort = yc < p[1].y ? upper.X(yc) : lower.X(yc);
    const double xl = longEdgeLeft ? xLong : xShort, xr = longEdgeLeft ? xShort : xLong;
    // Left edges include the pixel centres on them, right edges do not.
    const int x0 = std::max(static_cast<int>(std::ceil(xl)), clip.left);
    const int x1 = std::min(static_cast<int>(std::ceil(xr)), clip.right);
    if (x0 < x1) shader.Shade(setup, y, x0, x1);
  }
}

void Rasterizer::DrawLine(const ScreenVertex& a, const ScreenVertex& b) const {
  const double ax = Snap(a.x), ay = Snap(a.y), bx = Snap(b.x), by = Snap(b.y);
  const double dx = bx - ax, dy = by - ay;
  if (dx == 0 && dy == 0) return;
  const bool xMajor = std::fabs(dx) >= std::fabs(dy);
  const double length = xMajor ? dx : dy;

  // Attributes vary along the major axis only; the shader reads them as planes.
  auto along = [&](double va, double vb) {
    AttributePlane plane;
    const double slope = (vb - va) / length;
    (xMajor ? plane.dx : plane.dy) = slope;
    plane.origin = va - slope * (xMajor ? ax : ay);
    return plane;
  };
  SpanSetup setup;
  setup.u = along(a.u, b.u);
  setup.v = along(a.v, b.v);
  setup.flatColor = a.color == b.color;
  setup.color = a.color;
  if (!setup.flatColor) {
    setup.a = along(Channel(a.color, 24), Channel(b.color, 24));
    setup.r = along(Channel(a.color, 16), Channel(b.color, 16));
    setup.g = along(Channel(a.color, 8), Channel(b.color, 8));
    setup.b = along(Channel(a.color, 0), Channel(b.color, 0));
  }
  for (int s = 0; s < state_.stageCount; ++s) setup.linear[s] = Linear(state_.stages[s], false);

  // Each step along the major axis lights the pixel whose centre is nearest the line.
  const int start = static_cast<int>(std::floor((xMajor ? ax : ay) + 0.5));
  const int end = static_cast<int>(std::floor((xMajor ? bx : by) + 0.5));
  const int step = end >= start ? 1 : -1;
  const int last = state_.lastPixel ? end + step : end;
  const ClipRect& clip = state_.clip;
  const SpanShader shader(state_);
  for (int m = start; m != last; m += step) {
    const double minor = xMajor ? ay + (m - ax) * dy / dx : ax + (m - ay) * dx / dy;
    const int n = static_cast<int>(std::floor(minor + 0.5));
    const int x = xMajor ? m : n, y = xMajor ? n : m;
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) shader.Shade(setup, y, x, x + 1);
  }
}

void Rasterizer::DrawPoint(const ScreenVertex& a) const {
  const int x = static_cast<int>(std::floor(Snap(a.x) + 0.5)), y = static_cast<int>(std::floor(Snap(a.y) + 0.5));
  const ClipRect& clip = state_.clip;
  if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
  SpanSetup setup;
  setup.u.origin = a.u;
  setup.v.origin = a.v;
  setup.color = a.color;
  for (int s = 0; s < state_.stageCount; ++s) setup.linear[s] = Linear(state_.stages[s], false);
  SpanShader(state_).Shade(setup, y, x, x + 1);
}

}  // namespace d3d8
