#include "platform/d3d8/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/d3d8/SpanShader.h"

namespace d3d8 {
namespace {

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

// ceil, kept inside int range for coordinates far off screen.
int CeilToInt(double v) { return static_cast<int>(std::clamp(std::ceil(v), -1.0e9, 1.0e9)); }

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

void SetColorPlanes(SpanSetup& setup, const ScreenVertex* const v[3], const Point p[3], double det) {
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

// Sets up the attribute planes of the triangle v; false when it is degenerate or culled.
bool Rasterizer::Setup(const ScreenVertex* const v[3], Point p[3], SpanSetup& setup) const {
  for (int i = 0; i < 3; ++i) p[i] = {Snap(v[i]->x), Snap(v[i]->y)};
  const double det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
  if (det == 0 || !std::isfinite(det)) return false;
  // With y down, a positive determinant is a clockwise triangle on screen.
  if ((state_.cull == D3DCULL_CW && det > 0) || (state_.cull == D3DCULL_CCW && det < 0)) return false;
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
  return true;
}

void Rasterizer::DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) const {
  const ScreenVertex* const v[3] = {&a, &b, &c};
  Point p[3];
  SpanSetup setup;
  if (!Setup(v, p, setup)) return;

  // Sort by y (then x) so each edge is always walked from the same end.
  std::sort(p, p + 3, [](const Point& l, const Point& r) { return l.y < r.y || (l.y == r.y && l.x < r.x); });
  const double cross = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
  const bool longEdgeLeft = cross > 0;

  const ClipRect& clip = state_.clip;
  const int yStart = std::max(CeilToInt(p[0].y), clip.top);
  const int yEnd = std::min(CeilToInt(p[2].y), clip.bottom);
  const SpanShader shader(state_);
  const Edge longEdge(p[0], p[2]), upper(p[0], p[1]), lower(p[1], p[2]);
  for (int y = yStart; y < yEnd; ++y) {
    const double yc = y;
    const double xLong = longEdge.X(yc);
    const double xShort = yc < p[1].y ? upper.X(yc) : lower.X(yc);
    const double xl = longEdgeLeft ? xLong : xShort, xr = longEdgeLeft ? xShort : xLong;
    // Left edges include the pixel centres on them, right edges do not.
    const int x0 = std::max(CeilToInt(xl), clip.left);
    const int x1 = std::min(CeilToInt(xr), clip.right);
    if (x0 < x1) shader.Shade(setup, y, x0, x1);
  }
}

void Rasterizer::DrawStripQuad(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                               const ScreenVertex& d) const {
  // The display draws every image as such a quad; when it is an axis-aligned rectangle with
  // one flat colour and linear texture coordinates, the two triangles together cover exactly
  // the rectangle, so it is shaded one full row at a time.
  const double ax = Snap(a.x), ay = Snap(a.y), bx = Snap(b.x), by = Snap(b.y);
  const double cx = Snap(c.x), cy = Snap(c.y), dx = Snap(d.x), dy = Snap(d.y);
  const bool rows = ay == by && cy == dy && ax == cx && bx == dx;
  const bool columns = ax == bx && cx == dx && ay == cy && by == dy;
  auto linear = [](double v0, double v1, double v2, double v3) {
    return std::fabs(v3 - (v1 + v2 - v0)) <= 1e-6 * (1.0 + std::fabs(v3));
  };
  const bool flat = a.color == b.color && a.color == c.color && a.color == d.color;
  if (!(rows || columns) || !flat || !linear(a.u, b.u, c.u, d.u) || !linear(a.v, b.v, c.v, d.v)) {
    DrawTriangle(a, b, c);
    DrawTriangle(c, b, d);
    return;
  }
  const ScreenVertex* const v[3] = {&a, &b, &c};
  Point p[3];
  SpanSetup setup;
  if (!Setup(v, p, setup)) return;
  const ClipRect& clip = state_.clip;
  const int x0 = std::max(CeilToInt(std::min(ax, dx)), clip.left);
  const int x1 = std::min(CeilToInt(std::max(ax, dx)), clip.right);
  const int y0 = std::max(CeilToInt(std::min(ay, dy)), clip.top);
  const int y1 = std::min(CeilToInt(std::max(ay, dy)), clip.bottom);
  if (x0 >= x1) return;
  const SpanShader shader(state_);
  for (int y = y0; y < y1; ++y) shader.Shade(setup, y, x0, x1);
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
  const int start = CeilToInt(std::floor((xMajor ? ax : ay) + 0.5));
  const int end = CeilToInt(std::floor((xMajor ? bx : by) + 0.5));
  const int step = end >= start ? 1 : -1;
  const int last = state_.lastPixel ? end + step : end;
  const ClipRect& clip = state_.clip;
  // Only steps inside the clip rectangle along the major axis can light anything.
  const int low = xMajor ? clip.left : clip.top, high = xMajor ? clip.right : clip.bottom;
  const int first = step > 0 ? std::max(start, low) : std::min(start, high - 1);
  const int stop = step > 0 ? std::min(last, high) : std::max(last, low - 1);
  const SpanShader shader(state_);
  for (int m = first; step > 0 ? m < stop : m > stop; m += step) {
    const double minor = xMajor ? ay + (m - ax) * dy / dx : ax + (m - ay) * dx / dy;
    const int n = CeilToInt(std::floor(minor + 0.5));
    const int x = xMajor ? m : n, y = xMajor ? n : m;
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) shader.Shade(setup, y, x, x + 1);
  }
}

void Rasterizer::DrawPoint(const ScreenVertex& a) const {
  const int x = CeilToInt(std::floor(Snap(a.x) + 0.5)), y = CeilToInt(std::floor(Snap(a.y) + 0.5));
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
