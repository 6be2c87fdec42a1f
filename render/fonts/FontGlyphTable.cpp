/*
 * Converts the glyph table to and from the 3584 bytes of a ".map" file and checks it against an
 * atlas size. Read and Write share one layout, record i at byte 16 * i, so a written table reads
 * back unchanged.
 */
#include "render/fonts/FontGlyphTable.h"

namespace zs {
namespace {

int32_t ReadInt(const uint8_t* p) {
  // Built in unsigned arithmetic so the top byte can shift into bit 31 without signed overflow;
  // the cast then gives back negative values.
  return static_cast<int32_t>(uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24));
}

void WriteInt(uint8_t* p, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

bool FontGlyphTable::Read(const uint8_t* bytes, size_t count) {
  if (bytes == nullptr || count != kFileSize) return false;
  for (int i = 0; i < kCount; ++i) {
    const uint8_t* p = bytes + 16 * i;
    glyphs[i] = {ReadInt(p), ReadInt(p + 4), ReadInt(p + 8), ReadInt(p + 12)};
  }
  return true;
}

bool FontGlyphTable::FitsAtlas(int atlasWidth, int atlasHeight) const {
  for (const FontGlyph& g : glyphs) {
    if (g.x < 0 || g.y < 0 || g.width < 0 || g.height < 0) return false;
    // Summed in 64 bits: x = 2147483647 with width 1 would wrap in 32 bits instead of failing the
    // test.
    if (int64_t{g.x} + g.width > atlasWidth || int64_t{g.y} + g.height > atlasHeight) return false;
  }
  return true;
}

std::vector<uint8_t> FontGlyphTable::Write() const {
  std::vector<uint8_t> bytes(kFileSize);
  for (int i = 0; i < kCount; ++i) {
    uint8_t* p = &bytes[16 * i];
    WriteInt(p, glyphs[i].x);
    WriteInt(p + 4, glyphs[i].y);
    WriteInt(p + 8, glyphs[i].width);
    WriteInt(p + 12, glyphs[i].height);
  }
  return bytes;
}

}  // namespace zs
