/*
 * Tests the image loaders against a fake Direct3D device and a fake font file system. PatternPng
 * and TwoPixelBmp build encoded images in memory whose decoded pixels are known, so each test
 * loads one into a MemorySurface and checks its size, format and pixels. Saving is checked by a
 * round trip: write into a TempDir, read the file back with ReadAll and load it again.
 * PathRecordingLoader replaces the real Save so that SaveInFolder's path joining and its result
 * can be checked on their own.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/d3dx/DecodedImage.h"
#include "render/images/ImageLoaderDX.h"
#include "render/images/ImageLoaderGDI.h"
#include "render/pixels/PixelFormat.h"
#include "tests/render/FakeD3DDeviceFixture.h"
#include "tests/render/fonts/FontFileSystemFixture.h"

namespace zs {
namespace {

// Gives each coordinate its own 32-bit value with alpha in the top byte; for (1, 1) alpha is 255 -
// 3 = 252, red 7, green 5 and blue 1 ^ 1 = 0, so 0xFC070500.
uint32_t Pattern(int x, int y) {
  return (static_cast<uint32_t>(255 - (x + 2 * y) % 256) << 24) | (static_cast<uint32_t>(x * 7 % 256) << 16) |
         (static_cast<uint32_t>(y * 5 % 256) << 8) | static_cast<uint32_t>((x ^ y) % 256);
}

std::vector<uint8_t> PatternPng(int w, int h) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = Pattern(x, y);
  std::vector<uint8_t> png;
  // Rows are packed, so the pitch handed to the encoder is w * 4 bytes.
  d3dx::EncodePng(w, h, reinterpret_cast<const uint8_t*>(pixels.data()), w * 4, png);
  return png;
}

// A 2 x 1 24-bit bitmap with the colours (255, 128, 7) and (8, 4, 2).
std::vector<uint8_t> TwoPixelBmp() {
  std::vector<uint8_t> v = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
  // Zero-fills the header out to 54 bytes so the pixel bytes pushed next come straight after it.
  v.resize(54, 0);
  for (uint8_t b : {7, 128, 255, 2, 4, 8, 0, 0}) v.push_back(b);
  return v;
}

struct TempDir {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("imgload_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  TempDir() { std::filesystem::create_directories(path); }
  ~TempDir() { std::filesystem::remove_all(path); }
  static inline int counter = 0;
};

std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

TEST(ImageLoaderDX, PngWithFormat0Gives300x200InFormat3) {
  test::FakeD3DDevice device;
  ImageLoaderDX loader;
  loader.SetDevice(&device);
  const auto png = PatternPng(300, 200);
  MemorySurface surface;
  // Format 0 leaves the choice to the loader; the checks below expect A8R8G8B8 for a PNG.
  ASSERT_TRUE(loader.Load(surface, png.data(), static_cast<int>(png.size()), 0));
  EXPECT_EQ(surface.GetWidth(), 300);
  EXPECT_EQ(surface.GetHeight(), 200);
  EXPECT_EQ(surface.GetFormat(), A8R8G8B8);
  const PixelView view = surface.GetPixelView();
  // Samples corners and middles through the view's own pitch; an exact match shows no channel was
  // reordered and alpha was not lost.
  for (int y : {0, 99, 199})
    for (int x : {0, 150, 299}) {
      uint32_t v;
      std::memcpy(&v, view.bits + y * view.pitch + x * 4, 4);
      EXPECT_EQ(v, Pattern(x, y)) << x << "," << y;
    }
  // No fake texture created during the load may still be alive afterwards.
  EXPECT_EQ(test::FakeD3DTexture::live, 0);
}

TEST(ImageLoaderDX, BmpIntoR5G6B5KeepsTheTopBits) {
  test::FakeD3DDevice device;
  ImageLoaderDX loader;
  loader.SetDevice(&device);
  const auto bmp = TwoPixelBmp();
  MemorySurface surface;
  ASSERT_TRUE(loader.Load(surface, bmp.data(), static_cast<int>(bmp.size()), R5G6B5));
  EXPECT_EQ(surface.GetFormat(), R5G6B5);
  const PixelView view = surface.GetPixelView();
  ASSERT_EQ(view.bytesPerPixel, 2);
  uint16_t first, second;
  std::memcpy(&first, view.bits, 2);
  std::memcpy(&second, view.bits + 2, 2);
  // Only the top bits are kept: 255 >> 3 = 31, 128 >> 2 = 32 and 7 >> 3 = 0 give 31 << 11 | 32 <<
  // 5 = 0xFC00; likewise (8, 4, 2) gives 1 << 11 | 1 << 5 = 0x0820.
  EXPECT_EQ(first, 0xFC00);   // (255, 128, 7)
  EXPECT_EQ(second, 0x0820);  // (8, 4, 2)
}

// An undecodable image reports failure and leaves the caller's surface as it was, never 0 x 0.
TEST(ImageLoaderDX, UndecodableImagesFailAndLeaveTheSurface) {
  test::FakeD3DDevice device;
  ImageLoaderDX loader;
  loader.SetDevice(&device);
  auto png = PatternPng(30, 20);
  // Keeps the start of the file but drops the rest of its data.
  png.resize(png.size() / 2);
  const std::vector<uint8_t> junk = {1, 2, 3};
  MemorySurface surface(5, 4);
  EXPECT_FALSE(loader.Load(surface, png.data(), static_cast<int>(png.size()), 0));
  EXPECT_FALSE(loader.Load(surface, junk.data(), 3, 0));
  EXPECT_FALSE(loader.Load(surface, nullptr, 0, 0));
  EXPECT_EQ(surface.GetWidth(), 5);
  EXPECT_EQ(surface.GetHeight(), 4);

  // Without SetDevice even a well-formed image fails to load.
  ImageLoaderDX noDevice;
  const auto good = PatternPng(3, 3);
  EXPECT_FALSE(noDevice.Load(surface, good.data(), static_cast<int>(good.size()), 0));
  EXPECT_EQ(test::FakeD3DTexture::live, 0);
}

TEST(ImageLoaderDX, SavesPngAndDdsAndReportsTheRealResult) {
  test::FakeD3DDevice device;
  ImageLoaderDX loader;
  loader.SetDevice(&device);
  TempDir dir;
  MemorySurface surface(4, 3);
  const PixelView view = surface.GetPixelView();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      const uint32_t v = Pattern(x, y);
      std::memcpy(view.bits + y * view.pitch + x * 4, &v, 4);
    }
  const auto png = dir.path / "shot.png";
  const auto dds = dir.path / "shot.dds";
  ASSERT_TRUE(loader.Save(png.wstring(), kImageFilePng, view));
  ASSERT_TRUE(loader.Save(dds.wstring(), kImageFileDds, view));
  for (const auto& file : {png, dds}) {
    const auto bytes = ReadAll(file);
    MemorySurface back;
    ASSERT_TRUE(loader.Load(back, bytes.data(), static_cast<int>(bytes.size()), 0)) << file;
    ASSERT_EQ(back.GetWidth(), 4);
    // A single memcmp over 48 bytes relies on both surfaces having packed 16-byte rows; equality
    // means both file kinds round-trip every channel, alpha included.
    EXPECT_EQ(std::memcmp(back.GetPixelView().bits, view.bits, 4 * 3 * 4), 0) << file;
  }
  // Unwritable places and views that are not 32-bit report failure.
  EXPECT_FALSE(loader.Save((dir.path / "no" / "such" / "x.png").wstring(), kImageFilePng, view));
  EXPECT_FALSE(loader.Save((dir.path / "no" / "such" / "x.dds").wstring(), kImageFileDds, view));
  MemorySurface small;
  // A 16-bit surface, which Save must refuse for both file kinds.
  small.Init(2, 2, 2, R5G6B5);
  EXPECT_FALSE(loader.Save((dir.path / "565.png").wstring(), kImageFilePng, small.GetPixelView()));
  EXPECT_FALSE(loader.Save((dir.path / "565.dds").wstring(), kImageFileDds, small.GetPixelView()));
}

// Keeps the paths it is asked to save to, and answers with what it is told.
class PathRecordingLoader : public ImageLoader {
 public:
  bool Load(MemorySurface&, const uint8_t*, int, int) override { return false; }
  bool Save(const std::wstring& fileName, int kind, const PixelView&) override {
    paths.push_back(fileName);
    kinds.push_back(kind);
    return answer;
  }
  std::vector<std::wstring> paths;
  std::vector<int> kinds;
  bool answer = true;
};

// Turns each forward slash into a backslash, the form the test expects SaveInFolder to hand to
// Save.
std::wstring EngineForm(std::wstring path) {
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

TEST(ImageLoader, SaveInFolderJoinsTheGameOrUserFolderInTheEnginesForm) {
  test::FontFileSystem files;
  PathRecordingLoader loader;
  MemorySurface surface(2, 2);
  // true selects the game folder and false the user folder, as the expected paths below show.
  EXPECT_TRUE(loader.SaveInFolder(files, true, L"fonts/a.png", kImageFilePng, surface.GetPixelView()));
  // A backslash in the relative name is kept as it is, so it matches the expected path once
  // EngineForm has run.
  EXPECT_TRUE(loader.SaveInFolder(files, false, L"images\\b.png", kImageFileDds, surface.GetPixelView()));
  loader.answer = false;
  // SaveInFolder returns whatever Save answers, and the path is still recorded.
  EXPECT_FALSE(loader.SaveInFolder(files, false, L"c.png", kImageFilePng, surface.GetPixelView()));
  EXPECT_EQ(loader.paths, (std::vector<std::wstring>{EngineForm(files.game.wstring() + L"/fonts/a.png"),
                                                      EngineForm(files.user.wstring() + L"/images/b.png"),
                                                      EngineForm(files.user.wstring() + L"/c.png")}));
  EXPECT_EQ(loader.kinds, (std::vector<int>{kImageFilePng, kImageFileDds, kImageFilePng}));
}

TEST(ImageLoaderGDI, PngLoadsAsArgbAndCutFilesFail) {
  ImageLoaderGDI loader;
  const auto png = PatternPng(7, 5);
  MemorySurface surface;
  // This loader does not honour the R5G6B5 request: the surface comes back as A8R8G8B8.
  ASSERT_TRUE(loader.Load(surface, png.data(), static_cast<int>(png.size()), R5G6B5));
  EXPECT_EQ(surface.GetFormat(), A8R8G8B8);
  EXPECT_EQ(surface.GetWidth(), 7);
  MemorySurface untouched(2, 2);
  EXPECT_FALSE(loader.Load(untouched, png.data(), static_cast<int>(png.size() / 2), 0));
  EXPECT_EQ(untouched.GetWidth(), 2);
}

}  // namespace
}  // namespace zs
