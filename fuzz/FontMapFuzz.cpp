// Feeds arbitrary bytes to the ".map" glyph table reader; a table it accepts writes back the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "render/fonts/FontGlyphTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zs::FontGlyphTable table;
  if (table.Read(data, size)) {
    const auto bytes = table.Write();
    if (bytes.size() != size || std::memcmp(bytes.data(), data, size) != 0) __builtin_trap();
  }
  return 0;
}
