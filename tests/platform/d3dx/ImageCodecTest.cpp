/*
 * Checks the d3dx image decoders against files built in memory. The PNGs come from the d3dx
 * encoder or libpng, BMP, TGA and JPEG from the fixture, and DDS from the d3dx encoder. Each test
 * decodes into a fresh DecodedImage and compares its kind, stored format, size and 0xAARRGGBB
 * pixels, held top-down, with what the writer stored. The failure tests check that a refused file
 * leaves the image with no pixels and the error string filled, and that huge stated sizes are
 * refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/d3dx/DecodedImage.h"
#include "tests/platform/d3dx/ImageFixture.h"
#include "tests/support/AllocationLimit.h"

using d3dx::DecodedImage;
using fixture::PatternPixel;

namespace {

// Row-major 0xAARRGGBB pixels, top row first, in the layout DecodedImage::pixels uses, so a decode
// can be compared with one EXPECT_EQ.
std::vector<uint32_t> Pattern(uint32_t w, uint32_t h) {
  std::vector<uint32_t> v(w * h);
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) v[y * w + x] = PatternPixel(x, y);
  return v;
}

// EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros can only be used in functions
// returning void.
std::vector<uint8_t> PatternPng(uint32_t w, uint32_t h) {
  auto pixels = Pattern(w, h);
  std::vector<uint8_t> png;
  // The stride is in bytes: four per pixel, so 300 pixels give 1200.
  EXPECT_TRUE(d3dx::EncodePng(w, h, reinterpret_cast<const uint8_t*>(pixels.data()), int32_t(w * 4), png));
  return png;
}

TEST(ImageCodec, PngKeepsEveryPixelAndAlpha) {
  const auto png = PatternPng(300, 200);
  DecodedImage img;
  std::string error;
  // The error text is streamed only when the decode fails, so a refusal reports its reason.
  ASSERT_TRUE(d3dx::DecodeImage(png.data(), png.size(), img, error)) << error;
  EXPECT_EQ(img.kind, d3dx::ImageFileKind::Png);
  EXPECT_EQ(img.width, 300u);
  EXPECT_EQ(img.height, 200u);
  // Comparing every pixel also checks that alpha survives, since the pattern's alpha differs from
  // pixel to pixel.
  EXPECT_EQ(img.pixels, Pattern(300, 200));
}

TEST(ImageCodec, PngFromBottomUpRowsIsStoredTopDown) {
  auto pixels = Pattern(4, 3);
  // Points at the start of the last row (row 2, element 8). With the stride of -16 bytes (4 pixels
  // x 4 bytes), the encoder reads row 2 first, then 1, then 0.
  const auto* last = reinterpret_cast<const uint8_t*>(&pixels[2 * 4]);
  std::vector<uint8_t> png;
  ASSERT_TRUE(d3dx::EncodePng(4, 3, last, -16, png));
  DecodedImage img;
  std::string error;
  ASSERT_TRUE(d3dx::DecodePng(png.data(), png.size(), img, error));
  // The first decoded row is source row 2, because the encoder took the rows from the bottom up.
  EXPECT_EQ(img.pixels[0], PatternPixel(0, 2));
  // Element 8 starts the third decoded row (width 4), which is source row 0.
  EXPECT_EQ(img.pixels[8], PatternPixel(0, 0));
}

// Every cut of a file must fail cleanly and leave nothing behind.
TEST(ImageCodec, CutFilesFailCleanly) {
  // One file of each hand-built kind. Each is cut at four lengths: half, 13 bytes short, and 20
  // and 3 bytes, which end inside the headers.
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> files = {
      {"png", PatternPng(30, 20)},
      {"bmp", fixture::MakeBmp24(7, 5)},
      {"tga", fixture::MakeTgaRle32(9, 4)},
      {"jpeg", fixture::MakeJpeg(32, 32, 0x336699)},
  };
  for (const auto& [name, file] : files) {
    for (size_t cut : {file.size() / 2, file.size() - 13, size_t{20}, size_t{3}}) {
      DecodedImage img;
      std::string error;
      EXPECT_FALSE(d3dx::DecodeImage(file.data(), cut, img, error)) << name << " cut at " << cut;
      // A failed decode must not leave a partly filled image: its width stays 0 and it has no
      // pixels.
      EXPECT_EQ(img.width, 0u) << name;
      EXPECT_TRUE(img.pixels.empty()) << name;
      EXPECT_FALSE(error.empty()) << name;
    }
  }
}

TEST(ImageCodec, Bmp24BottomUpWithRowPadding) {
  const auto bmp = fixture::MakeBmp24(7, 5);
  DecodedImage img;
  std::string error;
  ASSERT_TRUE(d3dx::DecodeImage(bmp.data(), bmp.size(), img, error)) << error;
  EXPECT_EQ(img.kind, d3dx::ImageFileKind::Bmp);
  ASSERT_EQ(img.width, 7u);
  ASSERT_EQ(img.height, 5u);
  // 24-bit rows carry no alpha, so every decoded pixel is expected to come out opaque. Width 7
  // gives 21 bytes per row, padded to 24, so a decoder that ignores the padding shifts each row by
  // 3 bytes.
  for (uint32_t y = 0; y < 5; ++y)
    for (uint32_t x = 0; x < 7; ++x) ASSERT_EQ(img.pixels[y * 7 + x], PatternPixel(x, y) | 0xFF000000u);
}

TEST(ImageCodec, Bmp8WithPaletteTopDown) {
  // Byte 10 is the pixel data offset: 54 header bytes plus 8 palette bytes. Byte 14 is the info
  // header size, 40.
  std::vector<uint8_t> v = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54 + 8, 0, 0, 0, 40, 0, 0, 0,
                            2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF,  // width 2, height -2 (top-down)
                            1, 0, 8, 0};
  // Fills the rest of the 54-byte header with zeros, so compression is 0 and the rows are not
  // run-length coded.
  v.resize(54, 0);
  // Offset 46 is the count of palette entries used.
  v[46] = 2;  // two palette entries
  // Palette entries are stored as blue, green, red, then a zero byte, so entry 0 reads as
  // 0xFF302010 once alpha is made opaque.
  for (uint8_t b : {0x10, 0x20, 0x30, 0, 0xA0, 0xB0, 0xC0, 0}) v.push_back(b);
  // Each 2-pixel row of indices is padded to 4 bytes. Row 0 is indices 0 and 1, and row 1 is
  // indices 1 and 1.
  for (uint8_t b : {0, 1, 0, 0, 1, 1, 0, 0}) v.push_back(b);
  DecodedImage img;
  std::string error;
  ASSERT_TRUE(d3dx::DecodeBmp(v.data(), v.size(), img, error)) << error;
  // With a negative height the first stored row is the top one, so row 0 (c0, c1) comes first in
  // the decoded pixels.
  EXPECT_EQ(img.pixels, (std::vector<uint32_t>{0xFF302010u, 0xFFC0B0A0u, 0xFFC0B0A0u, 0xFFC0B0A0u}));
}

// Four opaque palette colours. MakeBmp drops their alpha, so the decoder must supply 0xFF itself.
constexpr uint32_t kC0 = 0xFF302010u, kC1 = 0xFF605040u, kC2 = 0xFF908070u, kC3 = 0xFFC0B0A0u;

// Run-length bitmaps as common tools write them: runs, stored stretches with their padding,
// deltas, line and bitmap ends; pixels the data skips stay transparent.
TEST(ImageCodec, RunLengthBitmapsDecodeEveryCode) {
  // Each case pairs a run-length bitmap with its expected top-down pixels. A 0 in the expected
  // pixels marks a pixel the codes skip.
  const struct {
    const char* what;
    std::vector<uint8_t> bmp;
    std::vector<uint32_t> expected;  // rows top-down
  } cases[] = {
      {"rle8",
       fixture::MakeBmp(4, 3, 8, 1, {kC0, kC1, kC2, kC3},
                        {5, 1, 0, 0,                 // bottom row: a run past the edge, end of line
                         0, 3, 2, 3, 1, 0, 1, 0, 0, 0,  // stored 2 3 1 (padded), a run of 0, end of line
                         0, 2, 2, 0, 2, 3, 0, 1}),   // two to the right, a run of 3, end of bitmap
       {0, 0, kC3, kC3, kC2, kC3, kC1, kC0, kC1, kC1, kC1, kC1}},
      {"rle4",
       fixture::MakeBmp(5, 2, 4, 2, {kC0, kC1, kC2, kC3},
                        {5, 0x12, 0, 0,               // bottom row: alternating 1 2 1 2 1
                         0, 3, 0x31, 0x20, 2, 0x30, 0, 1}),  // stored 3 1 2, a run 3 0, end of bitmap
       {kC3, kC1, kC2, kC3, kC0, kC1, kC2, kC1, kC2, kC1}},
      {"rle8, last line ended without an end of bitmap",
       fixture::MakeBmp(2, 2, 8, 1, {kC0, kC1}, {2, 1, 0, 0, 1, 0, 0, 0}),
       {kC0, 0, kC1, kC1}},
  };
  // In the rle8 case the first row coded is the bottom one. Its run of 5 pixels of index 1 is
  // clipped to the width of 4, giving the last four expected values of kC1.
  for (const auto& c : cases) {
    DecodedImage img;
    std::string error;
    ASSERT_TRUE(d3dx::DecodeImage(c.bmp.data(), c.bmp.size(), img, error)) << c.what << ": " << error;
    // Run-length bitmaps report their stored format as 8-bit palette indices, for RLE4 as well as
    // RLE8.
    EXPECT_EQ(img.stored, d3dx::StoredFormat::P8) << c.what;
    EXPECT_EQ(img.pixels, c.expected) << c.what;
  }
}

// Each file is either cut before a code's operands end, lacks rows, or pairs a compression with a
// bit depth or row order it cannot have. Each must be refused.
TEST(ImageCodec, RunLengthBitmapsCutShortOrMislabelledFail) {
  const std::vector<std::vector<uint8_t>> bad = {
      fixture::MakeBmp(4, 3, 8, 1, {kC0, kC1}, {2, 1, 0, 0, 0, 3, 1}),     // stored stretch cut short
      fixture::MakeBmp(4, 3, 8, 1, {kC0, kC1}, {2, 1, 0, 0, 0, 2, 1}),     // delta cut short
      fixture::MakeBmp(4, 3, 8, 1, {kC0, kC1}, {2, 1, 0, 0}),              // lines missing
      fixture::MakeBmp(4, 3, 4, 1, {kC0, kC1}, {2, 1, 0, 1}),              // RLE8 on 4 bits
      fixture::MakeBmp(4, -3, 8, 1, {kC0, kC1}, {2, 1, 0, 1}),             // top-down
  };
  // The index is streamed so a failure names which entry of bad was accepted.
  for (size_t i = 0; i < bad.size(); ++i) {
    DecodedImage img;
    std::string error;
    EXPECT_FALSE(d3dx::DecodeImage(bad[i].data(), bad[i].size(), img, error)) << i;
    EXPECT_TRUE(img.pixels.empty()) << i;
  }
}

// Grey samples spread over the 16-bit range. Odd columns get 100 added, so their values are not
// exact multiples of 257 and narrowing them has to round. For example, GreySample(0, 1, 0) = 16 x
// 257 + 100 = 4212, which narrows to 16.
uint16_t GreySample(int, uint32_t x, uint32_t y) { return static_cast<uint16_t>(((x * 16 + y * 3) & 255) * 257 + (x & 1) * 100); }
// Channel 3 is alpha, with a pattern of its own. Channels 0 to 2 (red, green, blue) are offset by
// 50 steps each, so the channels can't be swapped unnoticed.
uint16_t RgbaSample(int c, uint32_t x, uint32_t y) {
  if (c == 3) return static_cast<uint16_t>(((x * 40 + y * 7) & 255) * 257);
  return static_cast<uint16_t>(((x * 16 + y * 3 + static_cast<uint32_t>(c) * 50) & 255) * 257);
}

// 16-bit samples narrow to 8 bits as stored (rounded), the same for plain and interlaced files.
TEST(ImageCodec, SixteenBitPngsInterlacedOrNotGiveTheStoredValues) {
  // Rounds v x 255 / 65535 to the nearest integer. For example, 4112 = 16 x 257 gives (4112 x 255
  // + 32895) >> 16 = 16.
  const auto narrow = [](uint16_t v) { return static_cast<uint32_t>((v * 255u + 32895u) >> 16); };
  for (bool interlaced : {false, true}) {
    for (int type : {0, 6}) {
      // Colour type 0 is grey and 6 is RGBA. Each runs plain and Adam7-interlaced, so both paths
      // must give the same pixels.
      const auto png = fixture::MakePng16(13, 11, type, interlaced, type == 0 ? GreySample : RgbaSample);
      DecodedImage img;
      std::string error;
      ASSERT_TRUE(d3dx::DecodeImage(png.data(), png.size(), img, error)) << error;
      ASSERT_EQ(img.width, 13u);
      ASSERT_EQ(img.height, 11u);
      for (uint32_t y = 0; y < 11; ++y)
        for (uint32_t x = 0; x < 13; ++x) {
          uint32_t expected = 0;
          if (type == 0) {
            const uint32_t g = narrow(GreySample(0, x, y));
            // Grey expands to equal red, green and blue with opaque alpha.
            expected = 0xFF000000u | g << 16 | g << 8 | g;
          } else {
            // Packs the narrowed channels as 0xAARRGGBB: alpha from channel 3, then red, green and
            // blue from channels 0 to 2.
            expected = narrow(RgbaSample(3, x, y)) << 24 | narrow(RgbaSample(0, x, y)) << 16 |
                       narrow(RgbaSample(1, x, y)) << 8 | narrow(RgbaSample(2, x, y));
          }
          ASSERT_EQ(img.pixels[y * 13 + x], expected)
              << (interlaced ? "interlaced " : "plain ") << "type " << type << " at " << x << "," << y;
        }
    }
  }
}

// Each file states a huge size but holds only a few bytes. It is refused with an error mentioning
// "size".
TEST(ImageCodec, HugeSizesAreRefusedBeforeAllocation) {
  auto bmp = fixture::MakeBmp24(2, 2);
  // Bytes 18 to 21 hold the bitmap width, little-endian.
  bmp[18] = 0xFF;
  bmp[19] = 0xFF;
  bmp[20] = 0xFF;
  bmp[21] = 0x7F;  // width 2^31 - 1
  DecodedImage img;
  std::string error;
  EXPECT_FALSE(d3dx::DecodeImage(bmp.data(), bmp.size(), img, error));
  EXPECT_NE(error.find("size"), std::string::npos);

  // The same image object is reused. The second check only relies on the return value and the
  // error text.
  auto tga = fixture::MakeTgaRle32(2, 2);
  // TGA width and height are 16-bit little-endian fields at bytes 12 to 15.
  tga[12] = tga[13] = tga[14] = tga[15] = 0xFF;  // 65535 x 65535
  EXPECT_FALSE(d3dx::DecodeImage(tga.data(), tga.size(), img, error));
  EXPECT_NE(error.find("size"), std::string::npos);
}

// An 18-byte header naming 16384 x 4096 pixels, plain and run-length: refused before the 256 MB
// of pixels are allocated.
TEST(ImageCodecDeathTest, TgaHeaderWithoutItsPixelsAllocatesNothing) {
  // The decode runs in a child process under EXPECT_EXIT, with the limit object kept for the whole
  // loop.
  const zs::test::AllocationLimit limit(64);
  // Type 2 is uncompressed true colour and type 10 is run-length true colour, so both read paths
  // meet the same header.
  for (uint8_t type : {2, 10}) {
    std::vector<uint8_t> tga = fixture::MakeTgaRle32(1, 1);
    tga.resize(18);
    // Truncating to 18 bytes leaves only the TGA header, so no pixel data follows.
    tga[2] = type;
    tga[12] = 0x00;
    tga[13] = 0x40;  // width 16384
    tga[14] = 0x00;
    tga[15] = 0x10;  // height 4096
    // The child exits with 0 only when the decode returns false, and with 3 when it accepts the
    // header. The test passes only on a normal exit with code 0.
    EXPECT_EXIT(
        {
          DecodedImage img;
          std::string error;
          std::_Exit(d3dx::DecodeImage(tga.data(), tga.size(), img, error) ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "")
        << "image type " << int{type};
  }
}

// The fixture codes the first width / 2 pixels of each row as a run of that row's first pixel.
// That is why columns 0 to 3 of a 9-pixel row are expected to equal column 0.
TEST(ImageCodec, TgaRunLengthBottomUp) {
  const auto tga = fixture::MakeTgaRle32(9, 4);
  DecodedImage img;
  std::string error;
  ASSERT_TRUE(d3dx::DecodeImage(tga.data(), tga.size(), img, error)) << error;
  EXPECT_EQ(img.kind, d3dx::ImageFileKind::Tga);
  ASSERT_EQ(img.width, 9u);
  ASSERT_EQ(img.height, 4u);
  // Rows are written from the bottom up, so this also checks that the decoder flips them to
  // top-down.
  for (uint32_t y = 0; y < 4; ++y)
    for (uint32_t x = 0; x < 9; ++x) ASSERT_EQ(img.pixels[y * 9 + x], PatternPixel(x < 4 ? 0 : x, y)) << x << "," << y;
}

// JPEG is lossy, so each channel may differ by up to 2 from the encoded 0x336699, while alpha must
// be exactly 255.
TEST(ImageCodec, JpegDecodesItsColour) {
  const auto jpg = fixture::MakeJpeg(24, 16, 0x336699);
  DecodedImage img;
  std::string error;
  ASSERT_TRUE(d3dx::DecodeImage(jpg.data(), jpg.size(), img, error)) << error;
  EXPECT_EQ(img.kind, d3dx::ImageFileKind::Jpg);
  ASSERT_EQ(img.width, 24u);
  ASSERT_EQ(img.height, 16u);
  for (uint32_t p : img.pixels) {
    EXPECT_EQ(p >> 24, 255u);
    EXPECT_NEAR(int((p >> 16) & 255), 0x33, 2);
    EXPECT_NEAR(int((p >> 8) & 255), 0x66, 2);
    EXPECT_NEAR(int(p & 255), 0x99, 2);
  }
}

// Round trip through the d3dx DDS encoder and decoder. The stride is 20 bytes, 5 pixels of 4 bytes
// each.
TEST(ImageCodec, DdsRoundTripKeepsPixels) {
  const auto pixels = Pattern(5, 3);
  const auto dds = d3dx::EncodeDds(5, 3, reinterpret_cast<const uint8_t*>(pixels.data()), 20);
  // The DDS header is 128 bytes (magic and header), followed by 4 bytes per pixel with no padding.
  EXPECT_EQ(dds.size(), 128u + 5 * 3 * 4);
  DecodedImage img;
  std::string error;
  ASSERT_TRUE(d3dx::DecodeImage(dds.data(), dds.size(), img, error)) << error;
  EXPECT_EQ(img.kind, d3dx::ImageFileKind::Dds);
  EXPECT_EQ(img.stored, d3dx::StoredFormat::A8R8G8B8);
  EXPECT_EQ(img.pixels, pixels);
  // One byte short of the pixel data must already be refused.
  EXPECT_FALSE(d3dx::DecodeImage(dds.data(), dds.size() - 1, img, error));
}

// Reuses the encoder's 4 x 4 header and swaps its pixel format for a single DXT1 block.
TEST(ImageCodec, DdsDxt1BlockWithTransparentIndex) {
  auto dds = d3dx::EncodeDds(4, 4, reinterpret_cast<const uint8_t*>(Pattern(4, 4).data()), 16);
  // Drops the uncompressed pixels and keeps the 128-byte header.
  dds.resize(128);
  // Byte 80 is the pixel format flags, and 0x4 marks the four-character code at bytes 84 to 87 as
  // valid.
  dds[80] = 0x4;  // four-character code
  std::memcpy(&dds[84], "DXT1", 4);
  // c0 = black < c1 = white: three-colour mode; indices 0,1,2,3 in the first row.
  for (uint8_t b : {0x00, 0x00, 0xFF, 0xFF, 0xE4, 0x00, 0x00, 0x00}) dds.push_back(b);
  DecodedImage img;
  std::string error;
  ASSERT_TRUE(d3dx::DecodeDds(dds.data(), dds.size(), img, error)) << error;
  // Index 0 is c0, opaque black.
  EXPECT_EQ(img.pixels[0], 0xFF000000u);
  EXPECT_EQ(img.pixels[1], 0xFFFFFFFFu);
  // In three-colour mode index 2 is the midpoint of c0 and c1, here 0x7F per channel.
  EXPECT_EQ(img.pixels[2], 0xFF7F7F7Fu);
  // Index 3 in three-colour mode is fully transparent black.
  EXPECT_EQ(img.pixels[3], 0x00000000u);
  // Pixel 4 starts the second row, whose indices are all 0.
  EXPECT_EQ(img.pixels[4], 0xFF000000u);
}

}  // namespace
