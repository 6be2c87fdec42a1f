// Feeds arbitrary bytes to the Bmp decoder: it must fail cleanly or decode within bounds.
#include <cstddef>
#include <cstdint>

#include "platform/d3dx/DecodedImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  d3dx::DecodedImage image;
  std::string error;
  if (d3dx::DecodeBmp(data, size, image, error)) {
    if (image.pixels.size() != size_t{image.width} * image.height) __builtin_trap();
  }
  return 0;
}
