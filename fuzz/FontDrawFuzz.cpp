// Any bytes as a font's ".map" glyph table followed by a line of marked-up text: the font loads
// the map over its atlas (refusing one that leaves it), and measuring, laying out and drawing
// the text, with or without an outline, must stay within integer and atlas bounds.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FolderLoading.h"
#include "fuzz/FuzzFolder.h"
#include "platform/d3dx/DecodedImage.h"
#include "render/fonts/Font.h"
#include "render/fonts/FontGlyphTable.h"
#include "render/images/ImageLoaderGDI.h"
#include "widgets/text/RenderTextLine.h"

namespace {

struct Fixture : zs::fuzz::FolderLoading<zs::ImageLoaderGDI> {
  Fixture() {
    files.CreateDirectory(L"fonts", true);
    std::vector<uint32_t> pixels(256 * 64, 0x80FFFFFFu);
    std::vector<uint8_t> png;
    d3dx::EncodePng(256, 64, reinterpret_cast<const uint8_t*>(pixels.data()), 256 * 4, png);
    zs::fuzz::WriteInput("fonts/fz.png", png.data(), png.size());
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<Fixture>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kMap = zs::FontGlyphTable::kFileSize;
  if (size < kMap + 4) return 0;
  Fixture& f = zs::fuzz::ProcessFixture<Fixture>();
  zs::fuzz::WriteInput("fonts/fz.map", data, kMap);
  const uint8_t* settings = data + kMap;
  zs::FontDescription description;
  description.name = L"fz";
  description.file = L"/nonexistent/never.ttf";
  description.size = 1 + settings[0] % 40;
  description.outline = (settings[1] & 1) ? 1.5f : 0.0f;
  zs::Font font(description);
  font.LoadOrBake(f.loader, f.files, f.display);
  if (!font.IsLoaded()) abort();
  // A glyph table the font kept lies inside its atlas.
  if (!font.GetGlyphTable().FitsAtlas(256, 64)) abort();

  std::wstring text;
  for (size_t i = kMap + 4; i < size; ++i) text += static_cast<wchar_t>(data[i]);
  const int spacing = static_cast<int8_t>(settings[2]) / 2;
  const int align = settings[3] % 5;
  font.Measure(text, spacing);
  std::vector<zs::Rect> destinations, atlas;
  font.Layout(text, destinations, atlas);
  zs::MeasureStripped(font, text, spacing);
  std::vector<zs::Vertex> glyphs, outlines;
  std::vector<zs::Color> colors;
  std::vector<int> clicks;
  int clickId = -1;
  const zs::Color outlineColor(10, 20, 30, 200);
  zs::RenderTextLine(nullptr, &glyphs, &outlines, font, align, 300, zs::Point(5, 7), 3, spacing, colors,
                     &outlineColor, 200, &clicks, &clickId, zs::Point(40, 10), text);
  for (const zs::Vertex& v : glyphs)
    if (v.u < 0.0f || v.u > 1.0f || v.v < 0.0f || v.v > 1.0f) abort();
  return 0;
}
