// The glyph rectangles of a font atlas for the characters 32 to 255, and their ".map" file:
// 224 records of four 32-bit little-endian signed integers x, y, width, height, no header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zs {

struct FontGlyph {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct FontGlyphTable {
  static constexpr int kFirst = 32;
  static constexpr int kCount = 224;
  static constexpr size_t kFileSize = kCount * 16;

  std::array<FontGlyph, kCount> glyphs{};

  // False (table unchanged) for any length but exactly kFileSize.
  bool Read(const uint8_t* bytes, size_t count);
  // True when every rectangle has no negative value and lies inside an atlas of that size.
  bool FitsAtlas(int atlasWidth, int atlasHeight) const;
  std::vector<uint8_t> Write() const;
};

}  // namespace zs
