/*
 * Lays out one line of brace-markup text from a pen start moved by the alignment offset, drawing
 * each glyph straight to a display, appending it as two textured triangles to vertex lists, or
 * both, as the given pointers allow. Tags push and pop colours and click ids on caller-owned
 * stacks, and with a click stack and id the call becomes a hit test that stops at the first glyph
 * under the point.
 */
#include "widgets/text/RenderTextLine.h"

#include "render/fonts/Font.h"
#include "render/surfaces/Surface.h"
#include "shell/system/TextConvert.h"
#include "widgets/text/MarkupTokenizer.h"

namespace zs {
namespace {

// Scales the colour's own alpha by alpha out of 255: 128 applied to 255 gives 128.
Color WithAlpha(Color color, int alpha) {
  color.a = static_cast<uint8_t>(alpha * color.a / 255);
  return color;
}

struct LineState {
  Display* display;
  std::vector<Color>& colors;
  std::vector<int>* clickStack;
  int* clickId;
  int alpha;
};

// Content is "name=value" or "/name"; unknown names and malformed tags are ignored. A colour tag
// takes the line alpha and, when drawing to a display, becomes its colour at once.
void ApplyTag(const std::wstring& content, LineState& s) {
  MarkupTokenizer tag(content, true);
  MarkupToken first = tag.Next();
  if (first.kind == kMarkupText) {
    if (tag.Next().kind != kMarkupEquals) return;
    const MarkupToken value = tag.Next();
    const std::wstring v = value.kind == kMarkupText ? value.text : std::wstring();
    if (first.text == L"color" || first.text == L"c") {
      const Color c = WithAlpha(TextToColor(v), s.alpha);
      s.colors.push_back(c);
      if (s.display) s.display->SetColor(c.r, c.g, c.b, c.a);
    } else if (first.text == L"click" && s.clickStack && s.clickId) {
      s.clickStack->push_back(TextToInt(v));
    }
  } else if (first.kind == kMarkupSlash) {
    const MarkupToken name = tag.Next();
    if (name.text == L"color" || name.text == L"c") {
      // The first entry is the colour in force before any tag: an unmatched close keeps it.
      if (s.colors.size() > 1) {
        s.colors.pop_back();
        const Color& c = s.colors.back();
        if (s.display) s.display->SetColor(c.r, c.g, c.b, c.a);
      }
    } else if (name.text == L"click" && s.clickStack && !s.clickStack->empty()) {
      s.clickStack->pop_back();
    }
  }
}

}  // namespace

// Empty stripped text measures (0, 0) without asking the font.
Point MeasureStripped(const Font& font, const std::wstring& text, int spacing) {
  const std::wstring stripped = StripMarkup(text);
  if (stripped.empty()) return Point(0, 0);
  return font.Measure(stripped, spacing);
}

// With a box 100 wide and text 60 wide, centre (2) gives 20 and right (3) gives 40; scroll (4)
// shifts left by the width of the first anchor characters of the stripped text; any other value
// gives 0.
int AlignmentOffset(const Font& font, int align, int boxWidth, int anchor, int spacing, const std::wstring& text) {
  const int width = MeasureStripped(font, text, spacing).x;
  switch (align) {
    case 2:
      return (boxWidth - width) / 2;
    case 3:
      return boxWidth - width;
    case 4: {
      const std::wstring stripped = StripMarkup(text);
      const size_t count = anchor > 0 ? static_cast<size_t>(anchor) : 0;
      return -MeasureStripped(font, stripped.substr(0, count), spacing).x;
    }
    default:
      return 0;
  }
}

// Texture coordinates are pixel rects divided by the atlas size, and the six vertices form two
// triangles sharing the top-right to bottom-left edge. A zero-sized atlas adds nothing.
void AppendGlyphQuad(std::vector<Vertex>& list, const Rect& s, const Rect& d, int atlasWidth, int atlasHeight,
                     const Color& color) {
  if (atlasWidth <= 0 || atlasHeight <= 0) return;
  const float w = static_cast<float>(atlasWidth), h = static_cast<float>(atlasHeight);
  const float u0 = static_cast<float>(s.x) / w, u1 = static_cast<float>(s.x + s.width) / w;
  const float v0 = static_cast<float>(s.y) / h, v1 = static_cast<float>(s.y + s.height) / h;
  const float x0 = static_cast<float>(d.x), x1 = static_cast<float>(d.x + d.width);
  const float y0 = static_cast<float>(d.y), y1 = static_cast<float>(d.y + d.height);
  const uint32_t argb = color.GetARGB();
  const Vertex tl{x0, y0, 0.0f, argb, u0, v0}, tr{x1, y0, 0.0f, argb, u1, v0};
  const Vertex bl{x0, y1, 0.0f, argb, u0, v1}, br{x1, y1, 0.0f, argb, u1, v1};
  list.insert(list.end(), {tl, tr, bl, bl, tr, br});
}

bool RenderTextLine(Display* display, std::vector<Vertex>* glyphs, std::vector<Vertex>* outlines, const Font& font,
                    int align, int boxWidth, const Point& start, int anchor, int spacing, std::vector<Color>& colors,
                    const Color* outlineColor, int alpha, std::vector<int>* clickStack, int* clickId,
                    const Point& hitPoint, const std::wstring& text) {
  // An empty stack gets opaque white scaled by the alpha as its base colour.
  if (colors.empty()) colors.push_back(WithAlpha(Color(255, 255, 255, 255), alpha));
  Point pen(start.x + AlignmentOffset(font, align, boxWidth, anchor, spacing, text), start.y);
  const Color outline = WithAlpha(outlineColor ? *outlineColor : Color(255, 255, 255, 255), alpha);
  const SurfacePtr atlas = font.GetAtlas();
  const int atlasWidth = atlas ? atlas->GetWidth() : 0, atlasHeight = atlas ? atlas->GetHeight() : 0;
  const SurfacePtr outlineAtlas = font.GetOutlineAtlas();
  const Rect space = font.GetGlyphRect(L' ');
  const int grow = -space.x + font.GetGlyph(L' ').x;  // the outline width, rounded up
  LineState state{display, colors, clickStack, clickId, alpha};
  MarkupTokenizer tokens(text, false);
  for (MarkupToken token = tokens.Next(); token.kind != kMarkupEnd; token = tokens.Next()) {
    // After "{", the content is applied and a following "}" consumed; without the close the
    // position stays, so "{c=FF0000" still applies the colour.
    if (token.kind == kMarkupOpen) {
      const size_t contentAt = tokens.GetPosition();
      const MarkupToken content = tokens.Next();
      if (content.kind != kMarkupText) {
        tokens.SetPosition(contentAt);  // "{}": nothing to apply, and no text is swallowed
        continue;
      }
      ApplyTag(content.text, state);
      const size_t closeAt = tokens.GetPosition();
      if (tokens.Next().kind != kMarkupClose) tokens.SetPosition(closeAt);
      continue;
    }
    if (token.kind != kMarkupText) continue;
    for (wchar_t c : token.text) {
      const FontGlyph& g = font.GetGlyph(c);
      const Rect source(g.x, g.y, g.width, g.height);
      const Rect dest(pen.x, pen.y, g.width, g.height);
      if (display && atlas) atlas->Draw(*display, &source, dest);
      // Each glyph quad takes the colour on top of the stack at that glyph.
      if (glyphs) AppendGlyphQuad(*glyphs, source, dest, atlasWidth, atlasHeight, colors.back());
      if (outlines && outlineAtlas) {
        const Rect o = font.GetGlyphRect(c);
        // Outline quads start grow pixels up and left of the glyph, so the larger outline cell
        // surrounds it.
        AppendGlyphQuad(*outlines, o, Rect(pen.x - grow, pen.y - grow, o.width, o.height), atlasWidth, atlasHeight,
                        outline);
      }
      // A hit counts only inside an open click span and inside the glyph's rectangle; the
      // innermost id is reported and layout stops there.
      if (clickStack && clickId && !clickStack->empty() && dest.Contains(hitPoint)) {
        *clickId = clickStack->back();
        return true;
      }
      pen.x += g.width + spacing;
    }
  }
  return false;
}

// A function-local static: one list shared by all callers, keeping its capacity between draws;
// callers clear it before use.
std::vector<Vertex>& SharedGlyphVertices() {
  static std::vector<Vertex> list;
  return list;
}

std::vector<Vertex>& SharedOutlineVertices() {
  static std::vector<Vertex> list;
  return list;
}

std::vector<Color>& SharedColorStack() {
  static std::vector<Color> stack;
  return stack;
}

void DrawTextVertices(Display& display, const Font& font, const std::vector<Vertex>& glyphs,
                      const std::vector<Vertex>& outlines, bool withOutline) {
  const SurfacePtr outlineAtlas = font.GetOutlineAtlas();
  // Outlines go first so the glyphs cover them; each list needs at least one full triangle, and n
  // / 3 triangles are drawn.
  if (withOutline && outlineAtlas && outlines.size() >= 3) {
    const int n = static_cast<int>(outlines.size());
    display.DrawTriangles(outlines.data(), n, n / 3, outlineAtlas.Get());
  }
  const SurfacePtr atlas = font.GetAtlas();
  if (atlas && glyphs.size() >= 3) {
    const int n = static_cast<int>(glyphs.size());
    display.DrawTriangles(glyphs.data(), n, n / 3, atlas.Get());
  }
}

}  // namespace zs
