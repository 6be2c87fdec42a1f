// JPEG bitmaps as movies store them: a whole stream (with the old players' stray end and start
// markers in front), the tables kept apart in the movie's JPEGTables, and a separate alpha plane.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/flashctl/SwfMovie.h"
#include "platform/flashctl/SwfPlayer.h"
#include "platform/flashctl/SwfRenderer.h"
#include "tools/artpaint/JpegPaint.h"
#include "tools/swfgen/SwfTags.h"

namespace {

namespace fs = std::filesystem;

// A 16 x 16 JPEG of one orange colour, written by the art tools' writer.
std::vector<uint8_t> OrangeJpeg() {
  const fs::path path = fs::temp_directory_path() / ("swf_jpeg_" + std::to_string(::getpid()) + ".jpg");
  EXPECT_TRUE(artpaint::WriteJpeg(path, 16, 16, [](int, int) { return artpaint::Rgba{240, 128, 32, 255}; }, 95));
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  fs::remove(path);
  return bytes;
}

// Splits a JPEG file into its tables (quantisation and Huffman segments between their own start
// and end markers) and the image without them, as DefineBits and JPEGTables hold them.
void SplitTables(const std::vector<uint8_t>& jpeg, std::vector<uint8_t>* tables, std::vector<uint8_t>* image) {
  *tables = {0xFF, 0xD8};
  *image = {0xFF, 0xD8};
  size_t at = 2;
  while (at + 4 <= jpeg.size()) {
    const uint8_t marker = jpeg[at + 1];
    if (marker == 0xDA) {  // the scan and everything after it
      image->insert(image->end(), jpeg.begin() + static_cast<std::ptrdiff_t>(at), jpeg.end());
      break;
    }
    const size_t length = (size_t{jpeg[at + 2]} << 8) | jpeg[at + 3];
    std::vector<uint8_t>& to = marker == 0xDB || marker == 0xC4 ? *tables : *image;
    to.insert(to.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(at),
              jpeg.begin() + static_cast<std::ptrdiff_t>(at + 2 + length));
    at += 2 + length;
  }
  tables->insert(tables->end(), {0xFF, 0xD9});
}

std::vector<uint8_t> Id(uint16_t id) { return {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)}; }

// The bitmap of that id filling the whole 16 x 16 stage, drawn over black.
uint32_t MiddlePixel(SwfTags tags, uint16_t bitmap) {
  SwfShapeSpec shape = SwfShapeSpec::Rect(0, 0, 16, 16, 0);
  shape.fills[0] = {SwfFillSpec::Kind::Bitmap, 0, {}, 0, SwfXform::BitmapAt(0, 0), bitmap, false};
  tags.Shape(100, shape);
  tags.Place(1, 100);
  tags.ShowFrame();
  const std::vector<uint8_t> bytes = MakeMovie('F', 16, 16, 256, tags);
  std::wstring error;
  auto movie = SwfMovie::Load(bytes.data(), bytes.size(), &error);
  if (!movie) return 0;
  for (const std::string& problem : movie->Problems()) ADD_FAILURE() << problem;
  SwfPlayer player(movie);
  SwfRenderer renderer;
  std::vector<uint8_t> pixels(16 * 16 * 4);
  renderer.Draw(player, 0, 16, 16, pixels.data());
  const uint8_t* p = &pixels[(8 * 16 + 8) * 4];
  return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > tolerance) return false;
  }
  return true;
}

TEST(SwfJpeg, WholeSplitAndAlphaStreamsDecode) {
  const std::vector<uint8_t> jpeg = OrangeJpeg();
  ASSERT_GT(jpeg.size(), 100u);
  const uint32_t orange = 0xFFF08020;

  SwfTags whole;  // DefineBitsJPEG2 with the stray end and start markers before the stream
  std::vector<uint8_t> data = Id(1);
  data.insert(data.end(), {0xFF, 0xD9, 0xFF, 0xD8});
  data.insert(data.end(), jpeg.begin(), jpeg.end());
  whole.Tag(21, data);
  EXPECT_TRUE(Near(MiddlePixel(whole, 1), orange, 8)) << std::hex << MiddlePixel(whole, 1);

  std::vector<uint8_t> tables, image;
  SplitTables(jpeg, &tables, &image);
  SwfTags split;  // JPEGTables, then DefineBits with the image alone
  split.Tag(8, tables);
  data = Id(2);
  data.insert(data.end(), image.begin(), image.end());
  split.Tag(6, data);
  EXPECT_TRUE(Near(MiddlePixel(split, 2), orange, 8)) << std::hex << MiddlePixel(split, 2);

  SwfTags alpha;  // DefineBitsJPEG3: the stream, then a zlib plane of alpha 128 over black
  std::vector<uint8_t> plane(16 * 16, 128);
  uLongf packedSize = compressBound(plane.size());
  std::vector<uint8_t> packed(packedSize);
  compress(packed.data(), &packedSize, plane.data(), plane.size());
  data = Id(3);
  const uint32_t offset = static_cast<uint32_t>(jpeg.size());
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(offset >> (8 * i)));
  data.insert(data.end(), jpeg.begin(), jpeg.end());
  data.insert(data.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packedSize));
  alpha.Tag(35, data);
  EXPECT_TRUE(Near(MiddlePixel(alpha, 3), 0xFF784010, 8)) << std::hex << MiddlePixel(alpha, 3);
}

}  // namespace
