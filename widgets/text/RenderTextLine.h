// The text-line renderer shared by Label and TextBlock: lays out one line of marked-up text
// with a bitmap font, either drawing it, appending glyph and outline quads, or searching which
// "click" span lies under a point.
#pragma once

#include <string>
#include <vector>

#include "render/Display.h"
#include "shell/geometry/Color.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"

namespace zs {

class Font;
class Surface;

// Width and height of the text with its markup stripped; an empty text measures 0 by 0.
Point MeasureStripped(const Font& font, const std::wstring& text, int spacing);

// Horizontal offset of a line for an alignment code (2 centre, 3 right, 4 scrolled to the
// anchor character, others left).
int AlignmentOffset(const Font& font, int align, int boxWidth, int anchor, int spacing, const std::wstring& text);

// Six vertices of a textured quad: source rectangle in an atlas of the given size, destination
// rectangle, colour.
void AppendGlyphQuad(std::vector<Vertex>& list, const Rect& source, const Rect& destination, int atlasWidth,
                     int atlasHeight, const Color& color);

// Returns true (after storing the id) when a click span is found under hitPoint.
bool RenderTextLine(Display* display, std::vector<Vertex>* glyphs, std::vector<Vertex>* outlines, const Font& font,
                    int align, int boxWidth, const Point& start, int anchor, int spacing, std::vector<Color>& colors,
                    const Color* outlineColor, int alpha, std::vector<int>* clickStack, int* clickId,
                    const Point& hitPoint, const std::wstring& text);

// The two vertex lists every text actor builds its glyphs in; they keep their capacity, so
// steady drawing allocates nothing. Main thread only.
std::vector<Vertex>& SharedGlyphVertices();
std::vector<Vertex>& SharedOutlineVertices();
// The colour stack of one draw, emptied and refilled by each text actor.
std::vector<Color>& SharedColorStack();

// Draws the outline quads (under) and then the glyph quads with the font's atlases.
void DrawTextVertices(Display& display, const Font& font, const std::vector<Vertex>& glyphs,
                      const std::vector<Vertex>& outlines, bool withOutline);

}  // namespace zs
