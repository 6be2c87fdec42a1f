/*
 * Rasterises a PageLayout into a caller's ARGB buffer at a vertical scroll offset. PaintPage
 * clears the buffer, fills each rectangle with a nonzero alpha in list order, then draws each text
 * run glyph by glyph, so text lies over all rectangles. Canvas clips every write to the buffer,
 * and BlendPixel composites with straight alpha.
 */
#include "platform/web/PagePainter.h"

#include <algorithm>

#include "platform/gdi/FontEngine.h"

namespace web {

namespace {

// Source over destination, both with straight alpha; coverage scales the source alpha.
void BlendPixel(uint32_t& destination, uint32_t color, unsigned coverage) {
  // Example: alpha 255 at coverage 128 gives (32640 + 127) / 255 = 128; a source alpha of 0 leaves
  // the pixel untouched.
  const unsigned sa = ((color >> 24) * coverage + 127) / 255;
  if (sa == 0) return;
  const unsigned da = destination >> 24;
  const unsigned outA = sa + da * (255 - sa) / 255;
  if (outA == 0) return;
  uint32_t result = outA << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned s = (color >> shift) & 0xFF;
    const unsigned d = (destination >> shift) & 0xFF;
    // Each channel is weighted by its alpha and divided back by the output alpha, so an opaque
    // source over anything yields the source colour.
    const unsigned value = (s * sa + d * da * (255 - sa) / 255) / outA;
    result |= std::min(value, 255u) << shift;
  }
  destination = result;
}

struct Canvas {
  uint32_t* pixels;
  int width, height;

  void Plot(int x, int y, uint32_t color, unsigned coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    BlendPixel(pixels[static_cast<size_t>(y) * width + x], color, coverage);
  }

  void Fill(int x, int y, int w, int h, uint32_t color) {
    const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    for (int py = std::max(0, y); py < y1; ++py) {
      for (int px = std::max(0, x); px < x1; ++px) BlendPixel(pixels[static_cast<size_t>(py) * width + px], color, 255);
    }
  }
};

void DrawText(Canvas& canvas, const PageText& text, int scrollY, FontCache& fonts) {
  gdi::SizedFont* font = fonts.Get(text.style);
  if (!font) return;
  const int baseline = text.baseline - scrollY;
  // Runs wholly above or below the viewport are skipped.
  if (baseline + font->Descent() < 0 || baseline - font->Ascent() >= canvas.height) return;
  int pen = text.x;
  for (wchar_t c : text.text) {
    const wchar_t shown = c == 0xA0 ? L' ' : c;
    font->Render(shown, pen, baseline, [&](int x, int y, uint8_t coverage) {
      canvas.Plot(x, y, text.style.color, coverage);
    });
    pen += font->Advance(shown);
  }
  // The underline is one pixel high, just below the baseline, and spans the pen's total advance.
  if (text.style.underline) canvas.Fill(text.x, baseline + 1, pen - text.x, 1, text.style.color);
}

}  // namespace

void PaintPage(const PageLayout& layout, int scrollY, FontCache& fonts, uint32_t clearColor, uint32_t* pixels,
               int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  std::fill(pixels, pixels + static_cast<size_t>(width) * height, clearColor);
  Canvas canvas{pixels, width, height};
  for (const PageRect& r : layout.rects) {
    if (r.color >> 24) canvas.Fill(r.x, r.y - scrollY, r.width, r.height, r.color);
  }
  for (const PageText& t : layout.texts) DrawText(canvas, t, scrollY, fonts);
}

}  // namespace web
