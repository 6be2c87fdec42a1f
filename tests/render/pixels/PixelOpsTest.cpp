// Bit-exact pixel widening, narrowing, conversion, blending and alpha forcing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "render/pixels/PixelFormat.h"
#include "render/pixels/PixelOps.h"

namespace zs {
namespace {

// Packs red into the low byte and alpha into the top byte, the order WidenPixel returns and
// NarrowPixel takes.
uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}

uint32_t Widen16(uint16_t value, int format) {
  // Splits the value low byte first, as a 16-bit pixel lies in memory.
  uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
  return WidenPixel(bytes, format);
}

uint16_t Narrow16(uint32_t rgba, int format) {
  // Prefilled with 0xEE so that any byte NarrowPixel failed to write shows up in the result.
  uint8_t bytes[2] = {0xEE, 0xEE};
  NarrowPixel(rgba, bytes, format);
  return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

TEST(PixelFormatTest, BytesPerPixel) {
  // Formats outside the listed ones, such as 0, 12 and -1, fall back to 4 bytes.
  const struct { int format; int bytes; } cases[] = {
      {1, 1}, {2, 4}, {3, 4}, {4, 4}, {5, 3}, {6, 4}, {7, 2}, {8, 2},
      {9, 2}, {10, 2}, {11, 2}, {0, 4}, {12, 4}, {-1, 4}};
  for (const auto& c : cases) EXPECT_EQ(BytesPerPixel(c.format), c.bytes) << c.format;
}

TEST(PixelFormatTest, WideningTable) {
  // Widening shifts each field up without filling the low bits: a 5-bit 31 becomes 248 and a 6-bit
  // 63 becomes 252; 0x1234 in R4G4B4A4 gives 1, 2, 3 and 4 times 16; a one-bit alpha becomes 0 or
  // 255.
  const struct { uint16_t value; int format; uint32_t rgba; } cases[] = {
      {0xFFFF, R5G6B5, Rgba(248, 252, 248, 255)},
      {0xF000, A4R4G4B4, Rgba(0, 0, 0, 240)},
      {0x8000, A1R5G5B5, Rgba(0, 0, 0, 255)},
      {0x7FFF, A1R5G5B5, Rgba(248, 248, 248, 0)},
      {0x1234, R4G4B4A4, Rgba(16, 32, 48, 64)},
      {0x0001, R5G5B5A1, Rgba(0, 0, 0, 255)},
  };
  for (const auto& c : cases) EXPECT_EQ(Widen16(c.value, c.format), c.rgba) << std::hex << c.value;
  const uint8_t grey[4] = {0x80, 1, 2, 3};
  // Grey reads only the first byte and copies it into all four channels, alpha included.
  EXPECT_EQ(WidenPixel(grey, Grey), Rgba(128, 128, 128, 128));
}

TEST(PixelFormatTest, NarrowingTable) {
  // Narrowing keeps the top bits of each channel, so 0x12, 0x34, 0x56 and 0x78 become the nibbles
  // 1, 3, 5 and 7, placed alpha-first or alpha-last; a one-bit alpha is set from 128 up, and
  // R5G6B5 drops alpha.
  const struct { uint32_t rgba; int format; uint16_t value; } cases[] = {
      {Rgba(255, 255, 255, 127), A1R5G5B5, 0x7FFF},
      {Rgba(255, 255, 255, 128), A1R5G5B5, 0xFFFF},
      {Rgba(255, 128, 7, 0), R5G6B5, 0xFC00},
      {Rgba(255, 128, 7, 200), R5G6B5, 0xFC00},
      {Rgba(0x12, 0x34, 0x56, 0x78), A4R4G4B4, 0x7135},
      {Rgba(0x12, 0x34, 0x56, 0x78), R4G4B4A4, 0x1357},
      {Rgba(255, 255, 255, 0), R5G5B5A1, 0xFFFE},
      {Rgba(0, 0, 0, 128), R5G5B5A1, 0x0001},
  };
  for (const auto& c : cases) EXPECT_EQ(Narrow16(c.rgba, c.format), c.value) << std::hex << c.rgba;
}

TEST(PixelFormatTest, ByteOrderOfThirtyTwoAndTwentyFourBitFormats) {
  const uint8_t rgb[3] = {0x10, 0x20, 0x30};
  // R8G8B8 lies in memory as blue, green, red, so the last byte becomes red.
  EXPECT_EQ(WidenPixel(rgb, R8G8B8), Rgba(0x30, 0x20, 0x10, 255));
  uint8_t back[4] = {0, 0, 0, 0x99};
  // Only three bytes are written, so the fourth keeps 0x99.
  NarrowPixel(Rgba(0x30, 0x20, 0x10, 255), back, R8G8B8);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 4), (std::vector<uint8_t>{0x10, 0x20, 0x30, 0x99}));

  const uint8_t bytes[4] = {0x44, 0x33, 0x22, 0x11};
  // A8R8G8B8 lies in memory as blue, green, red, alpha, while A8B8G8R8 lies as red, green, blue,
  // alpha, the same order as Rgba.
  EXPECT_EQ(WidenPixel(bytes, A8R8G8B8), Rgba(0x22, 0x33, 0x44, 0x11));
  EXPECT_EQ(WidenPixel(bytes, A8B8G8R8), Rgba(0x44, 0x33, 0x22, 0x11));
}

TEST(PixelFormatTest, NarrowingAfterWideningGivesThePixelBack) {
  for (int format : {int{R5G6B5}, int{A4R4G4B4}, int{R4G4B4A4}, int{A1R5G5B5}, int{R5G5B5A1}}) {
    // Every 16-bit value of each format survives widening and then narrowing, because the bits
    // stay in the top of each channel; ASSERT stops at the first mismatch rather than reporting
    // thousands.
    for (uint32_t v = 0; v <= 0xFFFF; ++v) {
      const uint16_t value = static_cast<uint16_t>(v);
      ASSERT_EQ(Narrow16(Widen16(value, format), format), value) << format << " " << v;
    }
  }
}

TEST(PixelOpsTest, ConversionTable) {
  uint8_t argb[4] = {0x44, 0x33, 0x22, 0x11};
  uint8_t abgr[4] = {};
  // Red and blue swap places: the ARGB bytes 44, 33, 22, 11 become 22, 33, 44, 11.
  ConvertPixels(PixelView(1, 1, 4, 4, A8R8G8B8, argb), PixelView(1, 1, 4, 4, A8B8G8R8, abgr));
  EXPECT_EQ(std::vector<uint8_t>(abgr, abgr + 4), (std::vector<uint8_t>{0x22, 0x33, 0x44, 0x11}));

  uint8_t grey[4] = {200, 0, 0, 0};
  uint8_t out[4] = {};
  ConvertPixels(PixelView(1, 1, 4, 4, Grey, grey), PixelView(1, 1, 4, 4, A8R8G8B8, out));
  EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{200, 200, 200, 200}));

  uint8_t colour[4] = {255, 128, 7, 33};
  uint8_t rgb565[2] = {};
  ConvertPixels(PixelView(1, 1, 4, 4, A8B8G8R8, colour), PixelView(1, 1, 2, 2, R5G6B5, rgb565));
  EXPECT_EQ(rgb565[0] | rgb565[1] << 8, 0xFC00);

  uint8_t white565[2] = {0xFF, 0xFF};
  // White R5G6B5 widens to 248, 252, 248 and gets an alpha of 255, since the format has none.
  ConvertPixels(PixelView(1, 1, 2, 2, R5G6B5, white565), PixelView(1, 1, 4, 4, A8B8G8R8, out));
  EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{248, 252, 248, 255}));
}

// The two-channels-per-multiply blend must agree with the plain per-channel rule everywhere.
TEST(PixelOpsTest, PackedBlendEqualsPerChannelFloor) {
  // A fixed seed makes the 200000 random pairs the same on every run.
  std::mt19937 random(12345);
  auto perChannel = [](uint32_t s, uint32_t d) {
    const int alpha = static_cast<int>(s >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const int sc = (s >> shift) & 255, dc = (d >> shift) & 255;
      // Each channel, alpha included, is weighted by 256 - alpha and alpha, so alpha 255 over 0
      // gives 255 * 255 >> 8 = 254, not 255.
      const int mixed = dc * (256 - alpha) + sc * alpha;
      out |= static_cast<uint32_t>(mixed >> 8) << shift;  // both terms >= 0: shift is floor
    }
    return out;
  };
  for (int i = 0; i < 200000; ++i) {
    const uint32_t s = random(), d = random();
    ASSERT_EQ(BlendWord(s, d), perChannel(s, d)) << std::hex << s << " " << d;
  }
  // Covers edge cases that random pairs may miss: alpha 0, 1, 127, 128 and 255 with colour
  // channels all 0 or all 255.
  for (uint32_t a : {0u, 1u, 127u, 128u, 255u})
    for (uint32_t sc : {0u, 255u})
      for (uint32_t dc : {0u, 255u}) {
        // Multiplying by 0x010101 repeats the channel into the three colour bytes, with alpha
        // placed in the top byte; the destination is repeated into all four bytes.
        const uint32_t s = sc * 0x010101u | a << 24, d = dc * 0x01010101u;
        ASSERT_EQ(BlendWord(s, d), perChannel(s, d));
      }
}

TEST(PixelOpsTest, BlendTable) {
  // First row, at alpha 128: red (0 * 128 + 200 * 128) >> 8 = 100, blue (250 * 128 + 50 * 128) >>
  // 8 = 150, alpha (255 * 128 + 128 * 128) >> 8 = 191; in the last row alpha 0 leaves the
  // destination as it was.
  const struct { uint32_t s, d, out; } cases[] = {
      {Rgba(200, 100, 50, 128), Rgba(0, 50, 250, 255), Rgba(100, 75, 150, 191)},
      {Rgba(255, 0, 0, 255), Rgba(0, 0, 0, 0), Rgba(254, 0, 0, 254)},
      {Rgba(9, 9, 9, 0), Rgba(1, 2, 3, 4), Rgba(1, 2, 3, 4)},
  };
  for (const auto& c : cases) {
    uint32_t s = c.s, d = c.d;
    BlendPixels(PixelView(1, 1, 4, 4, A8B8G8R8, &s), PixelView(1, 1, 4, 4, A8B8G8R8, &d));
    EXPECT_EQ(d, c.out) << std::hex << c.s;
  }
}

TEST(PixelOpsTest, BlendSourcesWithoutAlphaAreOpaqueAndOneBitAlphaZeroKeepsTheDestination) {
  uint8_t rgb[3] = {0, 0, 255};  // red
  uint32_t d = Rgba(0, 0, 0, 0);
  // R8G8B8 has no alpha and blends as alpha 255, giving 254 as in the table above.
  BlendPixels(PixelView(1, 1, 3, 3, R8G8B8, rgb), PixelView(1, 1, 4, 4, A8B8G8R8, &d));
  EXPECT_EQ(d, Rgba(254, 0, 0, 254));

  uint8_t rgb565[2] = {0x00, 0xF8};  // red 248
  d = Rgba(0, 0, 0, 0);
  BlendPixels(PixelView(1, 1, 2, 2, R5G6B5, rgb565), PixelView(1, 1, 4, 4, A8B8G8R8, &d));
  // Red 248 from R5G6B5 blends to 248 * 255 >> 8 = 247.
  EXPECT_EQ(d, Rgba(247, 0, 0, 254));

  uint8_t clear[2] = {0xFF, 0x7F};  // A1R5G5B5 white, alpha bit 0
  d = Rgba(10, 20, 30, 40);
  BlendPixels(PixelView(1, 1, 2, 2, A1R5G5B5, clear), PixelView(1, 1, 4, 4, A8B8G8R8, &d));
  // An alpha bit of 0 widens to alpha 0, so the destination keeps its value.
  EXPECT_EQ(d, Rgba(10, 20, 30, 40));
}

TEST(PixelOpsTest, MismatchedSizesAndFormatsWithoutRoutinesWriteNothing) {
  std::vector<uint32_t> source(6, 0xFFFFFFFFu);
  std::vector<uint16_t> dest(4, 0x1234);
  const PixelView s(3, 2, 4, 12, A8R8G8B8, source.data());
  const PixelView d(2, 2, 2, 4, R5G6B5, dest.data());
  // The source is 3 x 2 and the destination 2 x 2, and this size mismatch makes all three calls
  // write nothing.
  ConvertPixels(s, d);
  CopyPixels(s, d);
  BlendPixels(s, d);
  EXPECT_EQ(dest, std::vector<uint16_t>(4, 0x1234));

  uint32_t target = 0x01020304u;
  uint32_t pixel = 0xFFFFFFFFu;
  // Neither as a source nor as a destination do A8, X8R8G8B8, FormatNone and 12 lead to any write.
  for (int bad : {int{A8}, int{X8R8G8B8}, int{FormatNone}, 12}) {
    BlendPixels(PixelView(1, 1, 4, 4, bad, &pixel), PixelView(1, 1, 4, 4, A8R8G8B8, &target));
    ConvertPixels(PixelView(1, 1, 4, 4, bad, &pixel), PixelView(1, 1, 4, 4, A8R8G8B8, &target));
    BlendPixels(PixelView(1, 1, 4, 4, A8R8G8B8, &pixel), PixelView(1, 1, 4, 4, bad, &target));
    ConvertPixels(PixelView(1, 1, 4, 4, A8B8G8R8, &pixel), PixelView(1, 1, 4, 4, bad, &target));
  }
  // Grey can be read but not written: as a destination it is refused.
  ConvertPixels(PixelView(1, 1, 4, 4, A8R8G8B8, &pixel), PixelView(1, 1, 4, 4, Grey, &target));
  BlendPixels(PixelView(1, 1, 4, 4, A8R8G8B8, &pixel), PixelView(1, 1, 4, 4, Grey, &target));
  EXPECT_EQ(target, 0x01020304u);
}

TEST(PixelOpsTest, CopyBetweenSameFormatsNeverConverts) {
  uint8_t source[4] = {1, 2, 3, 4};
  uint8_t dest[4] = {};
  CopyPixels(PixelView(1, 1, 4, 4, A8R8G8B8, source), PixelView(1, 1, 4, 4, A8R8G8B8, dest));
  EXPECT_EQ(std::memcmp(source, dest, 4), 0);
}

TEST(PixelOpsTest, SetPixelAlphaTable) {
  // Alpha goes into the top nibble of A4R4G4B4 (0x28DB becomes 0x58DB) or the low nibble of
  // R4G4B4A4; R5G6B5 has no alpha and is left alone; a single alpha bit is set by 0x80 and cleared
  // by 0x7F.
  const struct { int format; int alpha; uint16_t before, after; } cases[] = {
      {A4R4G4B4, 0x5A, 0x28DB, 0x58DB}, {R4G4B4A4, 0x5A, 0x1230, 0x1235},
      {R5G6B5, 0x5A, 0xBEEF, 0xBEEF},   {A1R5G5B5, 0x80, 0x015C, 0x815C},
      {A1R5G5B5, 0x7F, 0xDF14, 0x5F14}, {R5G5B5A1, 0x80, 0x1234, 0x1235},
  };
  for (const auto& c : cases) {
    uint8_t bytes[2] = {static_cast<uint8_t>(c.before), static_cast<uint8_t>(c.before >> 8)};
    SetPixelAlpha(PixelView(1, 1, 2, 2, c.format, bytes), c.alpha);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, c.after) << c.format;
  }
  uint8_t argb[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // 0x15A keeps only 0x5A, which is written to the fourth byte of each pixel, the alpha byte of
  // A8R8G8B8.
  SetPixelAlpha(PixelView(2, 1, 4, 8, A8R8G8B8, argb), 0x15A);  // only the low byte counts
  EXPECT_EQ(std::vector<uint8_t>(argb, argb + 8),
            (std::vector<uint8_t>{1, 2, 3, 0x5A, 5, 6, 7, 0x5A}));
}

TEST(PixelOpsTest, NegativePitchWalksUpwardsThroughMemory) {
  // Two rows stored bottom-up: the view starts at the last row in memory.
  uint32_t source[2] = {Rgba(1, 1, 1, 1), Rgba(2, 2, 2, 2)};
  uint32_t dest[2] = {};
  // Pitch -4 starting at source[1] makes row 0 the second element and row 1 the first, so the
  // destination comes out reversed.
  ConvertPixels(PixelView(1, 2, 4, -4, A8B8G8R8, &source[1]), PixelView(1, 2, 4, 4, A8R8G8B8, dest));
  EXPECT_EQ(dest[0], 0x02020202u);
  EXPECT_EQ(dest[1], 0x01010101u);
}

TEST(PixelViewTest, SubViewAndSameFormatCopies) {
  uint8_t memory[64 * 8] = {};
  const PixelView view(16, 8, 4, 64, A8R8G8B8, memory);
  // A sub-view starts y * pitch + x * 4 bytes in: 3 * 64 + 2 * 4 = 200.
  EXPECT_EQ(MakeSubPixelView(view, 2, 3, 4, 4).bits, memory + 200);

  std::vector<uint8_t> source(20 * 3), packed(20 * 3), padded(32 * 3, 0xAB);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i);
  CopyPixelsSameFormat(PixelView(10, 3, 2, 20, R5G6B5, source.data()),
                       PixelView(10, 3, 2, 20, R5G6B5, packed.data()));
  EXPECT_EQ(packed, source);
  // Only 20 bytes per row are copied into the 32-byte rows, so the 0xAB padding after them
  // remains.
  CopyPixelsSameFormat(PixelView(10, 3, 2, 20, R5G6B5, source.data()),
                       PixelView(10, 3, 2, 32, R5G6B5, padded.data()));
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(std::memcmp(&padded[row * 32], &source[row * 20], 20), 0);
    EXPECT_EQ(padded[row * 32 + 20], 0xAB);
  }
  std::vector<uint8_t> untouched(8, 7);
  // Differing formats make CopyPixelsSameFormat copy nothing.
  CopyPixelsSameFormat(PixelView(1, 1, 4, 4, A8R8G8B8, source.data()),
                       PixelView(1, 1, 4, 4, A8B8G8R8, untouched.data()));
  EXPECT_EQ(untouched, std::vector<uint8_t>(8, 7));
}

}  // namespace
}  // namespace zs
