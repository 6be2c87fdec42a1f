/*
 * Builds the soft outline of an atlas. Each destination pixel is the source alpha summed over a
 * square window, weighted by a disc-shaped kernel, and written in the one colour given. MakeKernel
 * builds the weights once per call, and ApplyOutlineFilter then walks every destination pixel.
 */
#include "render/fonts/OutlineFilter.h"

#include <cstddef>
#include <vector>

#include "render/pixels/PixelFormat.h"

namespace zs {
namespace {

// Kernel weights: the share of 36 sample points of each cell that fall inside the disc.
std::vector<float> MakeKernel(int p, float r, const Color& color) {
  const int size = 2 * p + 1;
  const float centre = static_cast<float>(p) + 0.5f;
  // The small tolerance lets sample points lying exactly on the radius count as inside.
  const float limit = r * r + 0.0001f;
  std::vector<float> kernel(static_cast<size_t>(size) * size);
  for (int j = 0; j < size; ++j) {
    for (int i = 0; i < size; ++i) {
      int count = 0;
      for (int a = 0; a <= 5; ++a)
        for (int b = 0; b <= 5; ++b) {
          const float dx = static_cast<float>(i) + 0.2f * a - centre;
          const float dy = static_cast<float>(j) + 0.2f * b - centre;
          if (dx * dx + dy * dy < limit) ++count;
        }
      kernel[static_cast<size_t>(j) * size + i] = static_cast<float>(count) / 25.0f * (color.a / 255.0f);
    }
  }
  return kernel;
}

}  // namespace

void ApplyOutlineFilter(const PixelView& source, const PixelView& destination, const Color& color, float width) {
  if (source.format != A8R8G8B8 || destination.format != A8R8G8B8 || source.bytesPerPixel != 4 ||
      destination.bytesPerPixel != 4 || source.width != destination.width || source.height != destination.height ||
      source.bits == nullptr || destination.bits == nullptr)
    return;
  // Also keeps a width from the data (any float) away from the integer conversion.
  if (!(width >= 0.0f && width < 15.0f)) return;
  // p is the kernel's reach, the width rounded up plus one. Width 2.0 gives p = 3 and a 7 x 7
  // kernel. Width 0 gives a 3 x 3 kernel whose weights are all zero, since the nearest sample lies
  // 0.1 from the centre on each axis, 0.02 squared, past the limit.
  const int p = static_cast<int>(width + 0.99999f) + 1;
  const int size = 2 * p + 1;
  const std::vector<float> kernel = MakeKernel(p, width, color);
  for (int y = 0; y < destination.height; ++y) {
    uint8_t* out = destination.bits + static_cast<std::ptrdiff_t>(y) * destination.pitch;
    for (int x = 0; x < destination.width; ++x) {
      float s = 0.0f;
      for (int j = 0; j < size; ++j) {
        const int sy = y + j - p;
        // Window cells outside the source count as transparent, so glyphs at the atlas edge still
        // get an outline.
        if (sy < 0 || sy >= source.height) continue;
        const uint8_t* row = source.bits + static_cast<std::ptrdiff_t>(sy) * source.pitch;
        for (int i = 0; i < size; ++i) {
          const int sx = x + i - p;
          if (sx < 0 || sx >= source.width) continue;
          const uint8_t alpha = row[sx * 4 + 3];
          if (alpha) s += alpha / 255.0f * kernel[static_cast<size_t>(j) * size + i];
        }
      }
      // The sum can pass 1 where several covered pixels overlap the disc, hence the clamp to 255.
      const int alpha = static_cast<int>(255.0f * s);
      uint8_t* px = out + x * 4;
      // In memory the bytes are blue, green, red, alpha, the little-endian order of A8R8G8B8.
      px[0] = color.b;
      px[1] = color.g;
      px[2] = color.r;
      px[3] = static_cast<uint8_t>(alpha > 255 ? 255 : alpha);
    }
  }
}

}  // namespace zs
