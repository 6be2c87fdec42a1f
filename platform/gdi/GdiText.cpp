// Text measurement and output into the bitmap of a memory device context.
#include <algorithm>

#include "platform/gdi/GdiObjects.h"

namespace {

// Uses the font selected into the DC, or the stock system font when none is selected; returns null
// when that handle does not resolve to a font object.
gdi::SizedFont* FontOf(const gdi::DcObject& dc) {
  auto* font = gdi::Lookup<gdi::FontObject>(dc.font ? dc.font : GetStockObject(SYSTEM_FONT));
  return font ? font->font.get() : nullptr;
}

// Mixes coverage of the text colour over what the pixel holds.
void Plot(gdi::BitmapObject& bitmap, int x, int y, uint8_t coverage, COLORREF color) {
  // Pixels outside the bitmap are dropped, so a glyph may be rendered partly off an edge.
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
  uint8_t* p = bitmap.Row(y) + static_cast<size_t>(x) * 4;
  const int channels[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
  // Linear blend per channel in blue, green, red byte order, leaving the fourth byte alone:
  // coverage 255 gives the text colour and 0 keeps the pixel; e.g. pixel 0, channel 200, coverage
  // 128 gives 0 + 200 * 128 / 255 = 100.
  for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(p[i] + (channels[i] - p[i]) * coverage / 255);
}

void FillCell(gdi::BitmapObject& bitmap, int x, int y, int width, int height, COLORREF color) {
  // The rectangle is clipped to the bitmap on every side; a zero or negative width or height fills
  // nothing.
  for (int j = std::max(0, y); j < std::min(bitmap.height, y + height); ++j)
    for (int i = std::max(0, x); i < std::min(bitmap.width, x + width); ++i) {
      uint8_t* p = bitmap.Row(j) + static_cast<size_t>(i) * 4;
      p[0] = GetBValue(color);
      p[1] = GetGValue(color);
      p[2] = GetRValue(color);
      // Unlike Plot, the fill also writes the fourth byte, setting it to zero.
      p[3] = 0;
    }
}

}  // namespace

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size) {
  auto* d = gdi::Lookup<gdi::DcObject>(dc);
  gdi::SizedFont* font = d ? FontOf(*d) : nullptr;
  if (font == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  LONG width = 0;
  // The width is the sum of the per-character advances, with no kerning; a count of 0 gives cx 0
  // and still the full font height.
  for (int i = 0; i < count; ++i) width += font->Advance(text[i]);
  size->cx = width;
  size->cy = font->Height();
  return TRUE;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics) {
  auto* d = gdi::Lookup<gdi::DcObject>(dc);
  gdi::SizedFont* font = d ? FontOf(*d) : nullptr;
  if (font == nullptr || metrics == nullptr) return FALSE;
  // Resolves the same handle FontOf used, so it is non-null whenever font is; only the requested
  // weight is read from it.
  auto* object = gdi::Lookup<gdi::FontObject>(d->font ? d->font : GetStockObject(SYSTEM_FONT));
  *metrics = TEXTMETRICW{};
  metrics->tmHeight = font->Height();
  metrics->tmAscent = font->Ascent();
  metrics->tmDescent = font->Descent();
  metrics->tmAveCharWidth = font->AverageWidth();
  // The widest character is taken to be the advance of 'W'.
  metrics->tmMaxCharWidth = font->Advance(L'W');
  metrics->tmWeight = object->request.weight;
  return TRUE;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
  auto* d = gdi::Lookup<gdi::DcObject>(dc);
  gdi::SizedFont* font = d ? FontOf(*d) : nullptr;
  auto* bitmap = d ? gdi::Lookup<gdi::BitmapObject>(d->bitmap) : nullptr;
  if (font == nullptr || bitmap == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  // y is the top of the line; glyphs are drawn from a baseline one ascent below it.
  const int baseline = y + font->Ascent();
  // The background of the whole extent first, so no glyph's overhang is painted over.
  if (d->bkMode == OPAQUE) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, text, count, &extent);
    // The filled box is the summed advances wide and one font height tall, starting at (x, y).
    FillCell(*bitmap, x, y, extent.cx, extent.cy, d->bkColor);
  }
  int pen = x;
  for (int i = 0; i < count; ++i) {
    font->Render(text[i], pen, baseline, [&](int px, int py, uint8_t c) { Plot(*bitmap, px, py, c, d->textColor); });
    // The pen moves by the character's advance, whatever Render actually drew.
    pen += font->Advance(text[i]);
  }
  return TRUE;
}
