// Traces the outlines of the opaque areas of an image with marching squares, in the image's
// 0..1 space, and thins them out; the outline particle effects run along the result.
#pragma once

#include <cstdint>
#include <vector>

namespace zs {

struct OutlinePoint {
  double x = 0.0;
  double y = 0.0;
};

using Outline = std::vector<OutlinePoint>;

// Appends one outline per boundary; false when channel is not below bytesPerPixel or a trace fails.
bool TraceOutlines(const uint8_t* pixels, int32_t width, int32_t height, int32_t bytesPerPixel,
                   const uint8_t* borderPixel, int32_t channel, std::vector<Outline>& outlines, int32_t threshold,
                   int32_t stride);
// One closed outline from a boundary point; false when it does not close.
bool TraceContour(const uint8_t* pixels, int32_t width, int32_t height, int32_t bytesPerPixel,
                  std::vector<uint8_t>& visited, int32_t startX, int32_t startY, const uint8_t* borderPixel,
                  int32_t channel, Outline& outline, int32_t threshold, int32_t turnSide, int32_t stride);
// Drops points where the direction hardly turns, treating the outline as closed; keeps 3 at least.
void SimplifyOutline(Outline& outline, double angleThreshold);
OutlinePoint LerpPoint(const OutlinePoint& a, const OutlinePoint& b, double f);

}  // namespace zs
