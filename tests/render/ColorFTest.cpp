// Packing of float colours into the device's ARGB word.
#include <gtest/gtest.h>

#include "render/Display.h"

namespace zs {
namespace {

TEST(ColorFTest, PackingSaturatesAndRoundsHalfUp) {
  const struct { ColorF color; uint32_t argb; } cases[] = {
      {{1.0f, 1.0f, 1.0f, 1.0f}, 0xFFFFFFFFu},
      {{2.0f, -1.0f, 0.0f, 1.5f}, 0xFFFF0000u},
      {{0.5f, 0.25f, 0.1f, 0.0f}, 0x0080401Au},  // 128.0, 64.25, 26.0 after + 0.5
      {{0.998f, 0.002f, 0.0f, 1.0f}, 0xFFFE0100u},
  };
  for (const auto& c : cases) EXPECT_EQ(c.color.ToARGB(), c.argb) << std::hex << c.argb;
}

}  // namespace
}  // namespace zs
