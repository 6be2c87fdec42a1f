// Renders the characters 32 to 255 of a TrueType font through GDI at four times the size and
// averages 4 x 4 blocks into a white atlas with the coverage in alpha, plus its glyph table.
#pragma once

#include <string>

#include "render/fonts/FontGlyphTable.h"
#include "render/surfaces/MemorySurface.h"

namespace zs {

struct FontBakeRequest {
  std::wstring file;  // the TrueType file
  int size = 0;       // line height in atlas pixels
  bool bold = false;
  bool italic = false;
  bool underline = false;
  float outlineWidth = 0.0f;
};

// False with a reason when the file's names cannot be read, no GDI font is made, or the glyphs
// do not all fit the bake bitmap (no glyph is ever dropped from a baked atlas).
bool BakeFontAtlas(const FontBakeRequest& request, MemorySurface& atlas, FontGlyphTable& table, std::wstring& error);

}  // namespace zs
