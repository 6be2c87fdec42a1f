/*
 * Builds lossless JPEG 2000 codestreams in memory with OpenJPEG and feeds them to the engine's
 * image loader. Colour and grey images must decode to known pixels, and a cut stream must fail yet
 * leave a surface of the announced size. A header rewritten to claim a huge image must be refused.
 * Encode drives the encoder through a Sink whose write, skip and seek callbacks grow a byte
 * vector. Sample functions give each component a predictable value per pixel. The huge-image check
 * runs in a death-test child with an AllocationLimit in place.
 */
#include <gtest/gtest.h>

#include <openjpeg.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "render/images/ImageLoaderDX.h"
#include "render/pixels/PixelFormat.h"
#include "tests/support/AllocationLimit.h"

namespace {

// pos is the next write offset; Seek can move it back, so later writes may overwrite bytes, while
// bytes only ever grows.
struct Sink {
  std::vector<uint8_t> bytes;
  size_t pos = 0;
};

OPJ_SIZE_T Write(void* buffer, OPJ_SIZE_T count, void* user) {
  auto* s = static_cast<Sink*>(user);
  // The vector grows only when a write runs past its end, so a write after a backward seek
  // overwrites in place.
  if (s->pos + count > s->bytes.size()) s->bytes.resize(s->pos + count);
  std::memcpy(&s->bytes[s->pos], buffer, count);
  s->pos += count;
  return count;
}
OPJ_OFF_T Skip(OPJ_OFF_T count, void* user) {
  auto* s = static_cast<Sink*>(user);
  // Skipping past the end resizes the vector, zero-filling the gap so pos never points beyond the
  // data.
  s->pos += static_cast<size_t>(count);
  if (s->pos > s->bytes.size()) s->bytes.resize(s->pos);
  return count;
}
OPJ_BOOL Seek(OPJ_OFF_T offset, void* user) {
  // Seek always succeeds; a later Write grows the vector if the offset lies past its end.
  static_cast<Sink*>(user)->pos = static_cast<size_t>(offset);
  return OPJ_TRUE;
}

// A lossless J2K codestream of components x width x height with sample value f(c, x, y).
std::vector<uint8_t> Encode(int components, int width, int height, int (*f)(int, int, int)) {
  std::vector<opj_image_cmptparm_t> parms(static_cast<size_t>(components));
  for (auto& p : parms) {
    std::memset(&p, 0, sizeof p);
    p.dx = p.dy = 1;
    p.w = static_cast<OPJ_UINT32>(width);
    p.h = static_cast<OPJ_UINT32>(height);
    p.prec = 8;
  }
  opj_image_t* image = opj_image_create(static_cast<OPJ_UINT32>(components), parms.data(),
                                        components == 1 ? OPJ_CLRSPC_GRAY : OPJ_CLRSPC_SRGB);
  image->x1 = static_cast<OPJ_UINT32>(width);
  image->y1 = static_cast<OPJ_UINT32>(height);
  for (int c = 0; c < components; ++c)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image->comps[c].data[y * width + x] = f(c, x, y);
  opj_cparameters_t parameters;
  opj_set_default_encoder_parameters(&parameters);
  parameters.tcp_numlayers = 1;
  // One quality layer at rate 0 under distortion allocation sets no rate limit, so with the
  // default reversible transform the stream is lossless and decoded samples match exactly.
  parameters.tcp_rates[0] = 0;
  parameters.cp_disto_alloc = 1;
  // Two resolutions mean a single wavelet decomposition level, small enough for the 5 x 5 and 6 x
  // 4 test images.
  parameters.numresolution = 2;
  opj_codec_t* codec = opj_create_compress(OPJ_CODEC_J2K);
  opj_setup_encoder(codec, &parameters, image);
  Sink sink;
  // OPJ_FALSE makes this an output stream for the encoder.
  opj_stream_t* stream = opj_stream_default_create(OPJ_FALSE);
  opj_stream_set_user_data(stream, &sink, nullptr);
  opj_stream_set_write_function(stream, Write);
  opj_stream_set_skip_function(stream, Skip);
  opj_stream_set_seek_function(stream, Seek);
  // Each step runs only if the previous one succeeded; the stream, codec and image are freed
  // either way before the result is checked.
  const bool ok = opj_start_compress(codec, image, stream) && opj_encode(codec, stream) && opj_end_compress(codec, stream);
  opj_stream_destroy(stream);
  opj_destroy_codec(codec);
  opj_image_destroy(image);
  EXPECT_TRUE(ok);
  return sink.bytes;
}

void PutBig32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  // Stores the value most significant byte first, the byte order of JPEG 2000 marker segments.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// Red rises by 20 per column, green by 30 per row, and blue stays 77; at (3, 2) that gives 60, 60,
// 77.
int Rgb(int c, int x, int y) { return c == 0 ? x * 20 : (c == 1 ? y * 30 : 77); }
// (x + y) * 10, so the pixel at (4, 4) is 80.
int Grey(int, int x, int y) { return (x + y) * 10; }

TEST(Jpeg2000, ColourAndGreyImagesDecodeThroughTheOptionalLibrary) {
  zs::ImageLoaderDX loader;
  ASSERT_TRUE(loader.HasJpeg2000Decoder());
  const auto rgb = Encode(3, 6, 4, Rgb);
  zs::MemorySurface surface;
  // Format 0 leaves the pixel format to the loader; the bytes checked below come in blue, green,
  // red, alpha order.
  ASSERT_TRUE(loader.Load(surface, rgb.data(), static_cast<int>(rgb.size()), 0));
  ASSERT_EQ(surface.GetWidth(), 6);
  ASSERT_EQ(surface.GetHeight(), 4);
  zs::PixelView view = surface.GetPixelView();
  const uint8_t* p = view.bits + 2 * view.pitch + 3 * 4;  // (3, 2)
  EXPECT_EQ(p[2], 60);
  EXPECT_EQ(p[1], 60);
  EXPECT_EQ(p[0], 77);
  EXPECT_EQ(p[3], 255);

  // A grey image becomes one whose opacity is its brightness.
  const auto grey = Encode(1, 5, 5, Grey);
  zs::MemorySurface argb;
  ASSERT_TRUE(loader.Load(argb, grey.data(), static_cast<int>(grey.size()), zs::A8R8G8B8));
  view = argb.GetPixelView();
  const uint8_t* g = view.bits + 4 * view.pitch + 4 * 4;  // (4, 4): 80
  EXPECT_EQ(g[0], 80);
  EXPECT_EQ(g[3], 80);
}

// The header announces a size, the data is cut: a sized surface and a false result, so the
// image resource can tell the player.
TEST(Jpeg2000, CutDataGivesFalseWithASizedSurface) {
  zs::ImageLoaderDX loader;
  ASSERT_TRUE(loader.HasJpeg2000Decoder());
  auto rgb = Encode(3, 32, 32, Rgb);
  // Keeping two thirds leaves the size-bearing header whole but drops part of the tile data.
  rgb.resize(rgb.size() * 2 / 3);
  zs::MemorySurface surface;
  EXPECT_FALSE(loader.Load(surface, rgb.data(), static_cast<int>(rgb.size()), 0));
  EXPECT_EQ(surface.GetWidth(), 32);
  EXPECT_EQ(surface.GetHeight(), 32);
}

}  // namespace

namespace {

// A real codestream whose header is rewritten to announce an image of 1048816 x 65540 in one
// tile: tens of gigabytes if anything trusted it.
std::vector<uint8_t> HeaderBomb() {
  // A real 8 x 8 grey stream supplies valid markers and tile data around the rewritten sizes.
  std::vector<uint8_t> bytes = Encode(1, 8, 8, Grey);
  // SOC, then SIZ: marker, length, capabilities, Xsiz at 8, Ysiz at 12, ..., XTsiz at 24, YTsiz at 28.
  EXPECT_EQ(bytes[2], 0xFF);
  EXPECT_EQ(bytes[3], 0x51);
  PutBig32(bytes, 8, 1048816);
  PutBig32(bytes, 12, 65540);
  PutBig32(bytes, 24, 1048816);
  PutBig32(bytes, 28, 65540);
  return bytes;
}

TEST(Jpeg2000DeathTest, HeaderAnnouncingAHugeImageIsRefusedBeforeDecoding) {
  const zs::test::AllocationLimit limit(64);
  const std::vector<uint8_t> bomb = HeaderBomb();
  // The child exits 0 only if a decoder exists, Load returns false and the surface was never
  // sized. A crash, an abort or exit code 3 fails the test, and _Exit leaves without running
  // destructors.
  EXPECT_EXIT(
      {
        zs::ImageLoaderDX loader;
        zs::MemorySurface surface;
        const bool loaded = loader.Load(surface, bomb.data(), static_cast<int>(bomb.size()), 0);
        std::_Exit(loader.HasJpeg2000Decoder() && !loaded && surface.GetWidth() == 0 ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
