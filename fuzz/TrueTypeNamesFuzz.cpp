// Feeds arbitrary bytes to the TrueType name table reader the font baker uses.
#include <cstddef>
#include <cstdint>

#include "render/fonts/TrueTypeNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zs::TrueTypeNames names;
  zs::ParseTrueTypeNames(data, size, names);
  return 0;
}
