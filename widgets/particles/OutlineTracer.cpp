/*
 * Marching squares runs on a grid of points lying between pixels. Each point's case comes from
 * which of its four neighbouring pixels fall below the threshold on one channel, and points mixing
 * both sides are boundary points. TraceOutlines scans the grid row by row and starts TraceContour
 * at each boundary point not yet visited; both share one visited map, so each outline is traced
 * once. TraceContour follows the edge tables from point to point and places each crossing by
 * linear interpolation in the image's 0..1 space. SimplifyOutline and LerpPoint work on the
 * finished point lists.
 */
#include "widgets/particles/OutlineTracer.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace zs {

namespace {

struct Grid {
  const uint8_t* pixels;
  int32_t width, height, bytesPerPixel, stride, channel;
  const uint8_t* border;

  int32_t At(int32_t x, int32_t y) const {
    // Positions outside the image read the border pixel's channel, and the outer grid points
    // always read them. So borderPixel must hold at least channel + 1 bytes.
    if (x < 0 || y < 0 || x >= width || y >= height) return border[channel];
    // stride is the byte step between rows. The 64-bit products keep large images from overflowing
    // int.
    return pixels[static_cast<int64_t>(y) * stride + static_cast<int64_t>(x) * bytesPerPixel + channel];
  }
  // The visited map holds (width + 1) x (height + 1) grid points, one row each.
  size_t Index(int32_t x, int32_t y) const {
    return static_cast<size_t>(x) + static_cast<size_t>(width + 1) * static_cast<size_t>(y);
  }
};

// The four pixels around a grid point: p00, p10, p01, p11.
struct Corners {
  int32_t v[4];
};

Corners CornersAt(const Grid& grid, int32_t x, int32_t y) {
  return {{grid.At(x - 1, y - 1), grid.At(x, y - 1), grid.At(x - 1, y), grid.At(x, y)}};
}

int32_t CaseOf(const Corners& c, int32_t threshold) {
  // Bit 0 is p00, bit 1 p10, bit 2 p01 and bit 3 p11. Example: only p00 below the threshold gives
  // case 1, which exits on edge 0 (the top pair) and steps (0, -1).
  return 8 * (c.v[3] < threshold) + 4 * (c.v[2] < threshold) + 2 * (c.v[1] < threshold) + (c.v[0] < threshold);
}

// Cases 0 and 15 have no exit. Cases 6 and 9 are the diagonal saddles, whose table entries
// TraceContour adjusts by direction.
constexpr int32_t kExitEdge[16] = {-1, 0, 1, 1, 3, 0, 0, 1, 2, 3, 2, 2, 3, 0, 3, -1};
constexpr int32_t kStep[16][2] = {{0, 0}, {0, -1}, {1, 0},  {1, 0},  {-1, 0}, {0, -1}, {0, 0}, {1, 0},
                                  {0, 1}, {0, 0},  {0, 1},  {0, 1},  {-1, 0}, {0, -1}, {-1, 0}, {0, 0}};
// Corner indices (into Corners) joined by each edge, A then B, and each corner's offset.
constexpr int32_t kEdgeCorners[4][2] = {{1, 0}, {3, 1}, {2, 3}, {0, 2}};
constexpr int32_t kCornerOffset[4][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}};

OutlinePoint Crossing(const Grid& grid, const Corners& c, int32_t x, int32_t y, int32_t edge, int32_t threshold) {
  const int32_t a = kEdgeCorners[edge][0];
  const int32_t b = kEdgeCorners[edge][1];
  const double dA = std::abs(c.v[a] - threshold);
  const double dB = std::abs(c.v[b] - threshold);
  // Example: corners of 200 (A) and 100 (B) at threshold 128 give dA 72, dB 28 and f 0.28, so the
  // point lies 0.72 of the way toward B, the corner nearer the threshold. When both corners equal
  // the threshold, the midpoint is used.
  const double f = dA + dB > 0.0 ? dB / (dA + dB) : 0.5;
  const double px = x + f * kCornerOffset[a][0] + (1.0 - f) * kCornerOffset[b][0];
  const double py = y + f * kCornerOffset[a][1] + (1.0 - f) * kCornerOffset[b][1];
  // Adding 0.5 moves from pixel index to pixel centre before the division. With width 100, px -0.5
  // maps to 0 and px 99.5 maps to 1.
  return {px / grid.width + 0.5 / grid.width, py / grid.height + 0.5 / grid.height};
}

bool IsBoundary(const Corners& c, int32_t threshold) {
  const int32_t kind = CaseOf(c, threshold);
  return kind != 0 && kind != 15;
}

}  // namespace

bool TraceContour(const uint8_t* pixels, int32_t width, int32_t height, int32_t bytesPerPixel,
                  std::vector<uint8_t>& visited, int32_t startX, int32_t startY, const uint8_t* borderPixel,
                  int32_t channel, Outline& outline, int32_t threshold, int32_t turnSide, int32_t stride) {
  const Grid grid{pixels, width, height, bytesPerPixel, stride, channel, borderPixel};
  // The visited map must cover every grid point, (width + 1) x (height + 1) entries.
  if (visited.size() < grid.Index(width, height) + 1) return false;
  int32_t x = startX, y = startY, dx = 1, dy = 0;
  // A closed outline visits each grid point at most twice (saddles); more means it never closes.
  const int64_t limit = 2 * static_cast<int64_t>(width + 1) * (height + 1) + 4;
  for (int64_t steps = 0; steps < limit; ++steps) {
    // A step can leave the 0..width, 0..height grid, and that ends the trace as a failure.
    if (x < 0 || y < 0 || x > width || y > height) return false;
    const Corners c = CornersAt(grid, x, y);
    visited[grid.Index(x, y)] = 1;
    const int32_t kind = CaseOf(c, threshold);
    if (kExitEdge[kind] < 0) return false;
    const bool saddle = kind == 6 || kind == 9;
    // At a saddle, the exit edge depends on the incoming direction and turnSide, not only on the
    // case.
    const int32_t edge = saddle ? ((kExitEdge[kind] + 6 - 2 * turnSide + dx + dy) % 4 + 4) % 4 : kExitEdge[kind];
    outline.push_back(Crossing(grid, c, x, y, edge, threshold));
    if (saddle) {
      // The direction turns a quarter. With turnSide 0, (1, 0) becomes (0, 1); with turnSide 1, it
      // becomes (0, -1).
      const int32_t k = 2 * turnSide - 1;
      const int32_t ndx = k * dy;
      dy = -k * dx;
      dx = ndx;
    } else {
      dx = kStep[kind][0];
      dy = kStep[kind][1];
    }
    x += dx;
    y += dy;
    // Success comes only when the walk lands back on the start point. The start's crossing was
    // pushed on the first step, so it is not added twice.
    if (x == startX && y == startY) return true;
  }
  return false;
}

bool TraceOutlines(const uint8_t* pixels, int32_t width, int32_t height, int32_t bytesPerPixel,
                   const uint8_t* borderPixel, int32_t channel, std::vector<Outline>& outlines, int32_t threshold,
                   int32_t stride) {
  if (channel < 0 || channel >= bytesPerPixel || width < 1 || height < 1 || pixels == nullptr) return false;
  const Grid grid{pixels, width, height, bytesPerPixel, stride, channel, borderPixel};
  std::vector<uint8_t> visited(static_cast<size_t>(width + 1) * static_cast<size_t>(height + 1), 0);
  for (int32_t y = 0; y <= height; ++y) {
    for (int32_t x = 0; x <= width; ++x) {
      // Points already walked by an earlier outline are skipped, so one silhouette is not traced
      // twice.
      if (visited[grid.Index(x, y)] || !IsBoundary(CornersAt(grid, x, y), threshold)) continue;
      outlines.emplace_back();
      // Every trace starts with turnSide 0. On failure, outlines keeps the earlier outlines and
      // the partial one just appended.
      if (!TraceContour(pixels, width, height, bytesPerPixel, visited, x, y, borderPixel, channel, outlines.back(),
                        threshold, 0, stride)) {
        return false;
      }
    }
  }
  return true;
}

void SimplifyOutline(Outline& outline, double angleThreshold) {
  bool removed = true;
  // Passes repeat while any point was removed, because dropping a point changes its neighbours'
  // angles. They stop once 3 points remain.
  while (removed && outline.size() > 3) {
    removed = false;
    // The index wraps, so the first and last points are each other's neighbours. i is not advanced
    // after an erase, so the point that moved into slot i is checked next.
    for (size_t i = 0; i < outline.size() && outline.size() > 3;) {
      const size_t n = outline.size();
      const OutlinePoint& a = outline[(i + n - 1) % n];
      const OutlinePoint& p = outline[i];
      const OutlinePoint& b = outline[(i + 1) % n];
      const double in = std::atan2(p.y - a.y, p.x - a.x);
      const double out = std::atan2(b.y - p.y, b.x - p.x);
      const double dx = b.x - p.x, dy = b.y - p.y;
      // The two atan2 angles are compared as they are, without wrapping at plus or minus pi. A
      // point is also dropped when the next point lies on it.
      if (std::fabs(in - out) < angleThreshold || dx * dx + dy * dy < 1e-40) {
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
        removed = true;
      } else {
        ++i;
      }
    }
  }
}

OutlinePoint LerpPoint(const OutlinePoint& a, const OutlinePoint& b, double f) {
  // f is not clamped: 0 gives a, 1 gives b, and values outside 0..1 extrapolate along the line.
  return {a.x * (1.0 - f) + b.x * f, a.y * (1.0 - f) + b.y * f};
}

}  // namespace zs
