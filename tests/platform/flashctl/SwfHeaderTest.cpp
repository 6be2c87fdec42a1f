// Movie headers the control reads: plain and zlib bodies, refused files.
#include <gtest/gtest.h>

#include "platform/flashctl/SwfHeader.h"
#include "tools/swfgen/SwfWriter.h"

namespace {

// The error pointer defaults to null for tests that only check whether parsing succeeds.
std::optional<SwfHeader> ParseBytes(const std::vector<uint8_t>& bytes, std::wstring* error = nullptr) {
  return SwfHeader::Parse(bytes.data(), bytes.size(), error);
}

TEST(SwfHeader, PlainAndCompressedBodiesGiveStageRateLengthAndBackground) {
  for (bool compressed : {false, true}) {
    SwfSpec spec;
    spec.compressed = compressed;
    spec.width = 550;
    spec.height = 400;
    // The rate is stored as 8.8 fixed point: 0x18 = 24 whole frames and 0x80 / 256 = 0.5.
    spec.frameRate256 = 0x1880;  // 24.5 fps
    spec.frameCount = 300;
    spec.background = 0x123456;
    auto header = ParseBytes(MakeSwf(spec));
    ASSERT_TRUE(header.has_value()) << compressed;
    // Plain movies start with 'F' and zlib-compressed ones with 'C', and the parser reports the
    // letter it read.
    EXPECT_EQ(header->signature, compressed ? 'C' : 'F');
    EXPECT_EQ(header->width, 550);
    EXPECT_EQ(header->height, 400);
    EXPECT_EQ(header->frameRate256, 0x1880);
    EXPECT_EQ(header->frameCount, 300);
    EXPECT_EQ(header->backgroundColor, 0x123456);
  }
}

TEST(SwfHeader, MovieWithoutColourTagHasNone) {
  SwfSpec spec;
  // -1 asks the writer for no background colour tag. The parser then reports -1 as well.
  spec.background = -1;
  auto header = ParseBytes(MakeSwf(spec));
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->backgroundColor, -1);
}

TEST(SwfHeader, RefusesOtherFilesWithAReason) {
  std::vector<uint8_t> full = MakeSwf(SwfSpec{});
  std::vector<uint8_t> lzma = full;
  // A 'Z' signature marks an LZMA body, which this header parser refuses with a reason.
  lzma[0] = 'Z';
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"empty", {}},
      {"png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0}},
      {"header only", std::vector<uint8_t>(full.begin(), full.begin() + 8)},
      {"cut in the stage rect", std::vector<uint8_t>(full.begin(), full.begin() + 10)},
      {"lzma", lzma},
  };
  for (const auto& [name, bytes] : cases) {
    std::wstring error;
    EXPECT_FALSE(ParseBytes(bytes, &error).has_value()) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(SwfHeader, TruncatedCompressedBodyStillGivesTheHeader) {
  SwfSpec spec;
  spec.compressed = true;
  spec.frameCount = 500;
  std::vector<uint8_t> bytes = MakeSwf(spec);
  // The header fields sit at the start of the zlib stream, so losing its 4-byte check trailer must
  // not stop them from being read.
  bytes.resize(bytes.size() - 4);  // the zlib trailer is gone
  auto header = ParseBytes(bytes);
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->frameCount, 500);
}

}  // namespace
