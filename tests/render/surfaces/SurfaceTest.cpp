// Memory, cell and huge (tiled) surfaces: ids, locks, tiling at the texture limit, drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "render/pixels/PixelFormat.h"
#include "render/pixels/PixelOps.h"
#include "render/surfaces/CellSurface.h"
#include "render/surfaces/HugeSurface.h"
#include "render/surfaces/MemorySurface.h"
#include "shell/geometry/Color.h"
#include "tests/render/FakeDisplay.h"

namespace zs {
namespace {

using test::FakeDisplay;

// Each pixel holds its own coordinates, so any copy mistake shows.
std::vector<uint32_t> CoordinateImage(int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  // x fills the low 12 bits and y the bits above them, so the values stay distinct while x < 4096;
  // the top byte is an alpha of 255.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[y * width + x] = 0xFF000000u | y << 12 | x;
  return pixels;
}

uint32_t PixelAt(Surface& surface, int x, int y) {
  const Rect one(x, y, 1, 1);
  // Locks just the one pixel; with no bits the result is 0, and Unlock is called either way.
  const PixelView view = LockPixelView(surface, &one, true, false);
  uint32_t value = 0;
  if (view.bits) std::memcpy(&value, view.bits, 4);
  surface.Unlock();
  return value;
}

TEST(SurfaceTest, IdsCountUpAndAreNeverReused) {
  SurfacePtr a(new MemorySurface(1, 1));
  const int first = a->GetId();
  // Releasing the first surface before making the second shows that its id is not handed out
  // again.
  a = nullptr;
  SurfacePtr b(new MemorySurface(1, 1));
  EXPECT_GT(first, 0);
  EXPECT_EQ(b->GetId(), first + 1);
  EXPECT_TRUE(b->GetName().empty());
}

TEST(SurfaceTest, MemorySurfaceRefusesSizesThatOverflowOrExceedTheLimits) {
  // Checked here too: a lock inside the pixels is served, one reaching outside is refused.
  {
    MemorySurface small(4, 4);
    int pitch = 0;
    void* bits = nullptr;
    const Rect inside(1, 1, 3, 3);
    EXPECT_TRUE(small.Lock(kLockRead, &inside, pitch, bits));
    EXPECT_NE(bits, nullptr);
    small.Unlock();
    // Each rectangle reaches outside the 4 x 4 pixels; for example, 2 + 3 runs past width 4.
    for (const Rect& outside : {Rect(2, 2, 3, 1), Rect(-1, 0, 2, 2), Rect(0, 4, 1, 1), Rect(100, 100, 1, 1)}) {
      // A non-null starting value shows that a refused Lock clears bits.
      bits = reinterpret_cast<void*>(1);
      EXPECT_FALSE(small.Lock(kLockRead, &outside, pitch, bits)) << outside.x << "," << outside.y;
      EXPECT_EQ(bits, nullptr);
    }
  }

  MemorySurface surface;
  EXPECT_FALSE(surface.Init(70000, 70000, 4, A8R8G8B8));  // 19.6 GB: wraps in 32 bits
  EXPECT_EQ(surface.GetPixelView().bits, nullptr);
  // Negative sizes and sizes past the surface limit are refused as well.
  EXPECT_FALSE(surface.Init(-1, 10, 4, A8R8G8B8));
  EXPECT_FALSE(surface.Init(32768, 32768, 4, A8R8G8B8));
  ASSERT_TRUE(surface.Init(3, 2, 2, R5G6B5));
  // Rows are packed: 3 pixels of 2 bytes give a pitch of 6.
  EXPECT_EQ(surface.GetPixelView().pitch, 6);
  int pitch = 0;
  void* bits = nullptr;
  const Rect r(1, 1, 1, 1);
  surface.Lock(kLockRead, &r, pitch, bits);
  // Pixel (1, 1) lies 1 * 6 + 1 * 2 = 8 bytes in.
  EXPECT_EQ(static_cast<uint8_t*>(bits), surface.GetPixelView().bits + 8);
}

TEST(SurfaceTest, TileSplits) {
  const struct {
    int maxW, maxH;
    bool pow2;
    int w, h;
    std::vector<Rect> tiles;
  } cases[] = {
      {2048, 2048, false, 3000, 1000, {{0, 0, 2048, 1000}, {2048, 0, 952, 1000}}},
      {256, 256, true, 300, 300,
       {{0, 0, 256, 256}, {256, 0, 64, 256}, {0, 256, 256, 64}, {256, 256, 64, 64}}},
      {2048, 2048, false, 100, 50, {{0, 0, 100, 50}}},
      {100, 100, false, 150, 250,
       {{0, 0, 100, 100}, {100, 0, 50, 100}, {0, 100, 100, 100}, {100, 100, 50, 100},
        {0, 200, 100, 50}, {100, 200, 50, 50}}},
  };
  // Tiles come in row-major order, with the last column and row taking the remainder, as in 3000 =
  // 2048 + 952; with pow2 the remainder tile is rounded up, 44 to 64, while full tiles stay at the
  // maximum.
  for (const auto& c : cases)
    EXPECT_EQ(HugeSurface::SplitTiles(c.maxW, c.maxH, c.pow2, c.w, c.h), c.tiles) << c.w;
}

TEST(SurfaceTest, HugeSurfaceTilesHoldTheImageAndPastTheEdgeTilesItsCoveredPart) {
  FakeDisplay display;
  display.caps = {256, 256, true};
  std::vector<uint32_t> image = CoordinateImage(300, 300);
  RefPtr<HugeSurface> huge(new HugeSurface(PixelView(300, 300, 4, 1200, A8R8G8B8, image.data()), display));
  ASSERT_EQ(huge->GetTiles().size(), 4u);
  // The corner tile covers only 44 x 44 image pixels, yet its texture is 64 wide.
  EXPECT_EQ(huge->GetTiles()[3].inImage, Rect(256, 256, 44, 44));
  EXPECT_EQ(huge->GetTiles()[3].surface->GetWidth(), 64);
  for (const auto& [x, y] : {std::pair{0, 0}, {255, 255}, {256, 0}, {299, 299}, {10, 290}})
    EXPECT_EQ(PixelAt(*huge, x, y), image[y * 300 + x]) << x << "," << y;
  // The tile past the edge holds the covered pixels at its own top-left.
  EXPECT_EQ(PixelAt(*huge->GetTiles()[3].surface, 43, 43), image[299 * 300 + 299]);
}

TEST(SurfaceTest, HugeSurfaceLocksOneTileDirectlyAndStagesAcrossTiles) {
  FakeDisplay display;
  display.caps = {2048, 2048, false};
  std::vector<uint32_t> image = CoordinateImage(3000, 10);
  RefPtr<HugeSurface> huge(new HugeSurface(PixelView(3000, 10, 4, 12000, A8R8G8B8, image.data()), display));
  ASSERT_EQ(huge->GetTiles().size(), 2u);

  int pitch = 0;
  void* bits = nullptr;
  const Rect inside(10, 0, 5, 5);
  huge->Lock(kLockRead, &inside, pitch, bits);
  // A rectangle inside one tile is served straight from that tile, so the pitch is the tile's.
  EXPECT_EQ(pitch, 2048 * 4);  // the tile's own pitch
  huge->Unlock();

  const Rect across(2040, 2, 16, 3);
  huge->Lock(kLockRead | kLockWrite, &across, pitch, bits);
  ASSERT_NE(bits, nullptr);
  // Across the 2048 boundary the lock returns a packed 16 x 3 staging buffer filled from both
  // tiles.
  EXPECT_EQ(pitch, 16 * 4);
  uint32_t* staged = static_cast<uint32_t*>(bits);
  EXPECT_EQ(staged[0], image[2 * 3000 + 2040]);
  // Index 15 + 2 * 16 is the last pixel of the third staged row, which is image pixel (2055, 4).
  EXPECT_EQ(staged[15 + 2 * 16], image[4 * 3000 + 2055]);
  for (int i = 0; i < 16 * 3; ++i) staged[i] = 0x12345678u;
  // Writes reach the tiles only at Unlock.
  EXPECT_EQ(PixelAt(*huge->GetTiles()[1].surface, 0, 2), image[2 * 3000 + 2048]);
  huge->Unlock();
  EXPECT_EQ(PixelAt(*huge, 2047, 2), 0x12345678u);
  EXPECT_EQ(PixelAt(*huge, 2048, 4), 0x12345678u);
  // x 2056 lies just past the 16-pixel rectangle, so it keeps its original value.
  EXPECT_EQ(PixelAt(*huge, 2056, 4), image[4 * 3000 + 2056]);

  huge->Lock(kLockWrite, &across, pitch, bits);  // write-only: nothing read back first
  huge->Unlock();
}

TEST(SurfaceTest, HugeSurfaceRefusesAbsurdSizes) {
  FakeDisplay display;
  display.caps = {256, 256, false};
  // 100000 x 100000 creates no tile textures and leaves the surface 0 wide.
  RefPtr<HugeSurface> huge(new HugeSurface(100000, 100000, 4, A8R8G8B8, display));
  EXPECT_TRUE(huge->GetTiles().empty());
  EXPECT_TRUE(display.created.empty());
  EXPECT_EQ(huge->GetWidth(), 0);
}

TEST(SurfaceTest, HugeSurfaceDrawsEachTileAtItsOwnSizeFromTheDestinationCorner) {
  FakeDisplay display;
  display.caps = {2048, 2048, false};
  RefPtr<HugeSurface> huge(new HugeSurface(3000, 1000, 4, A8R8G8B8, display));
  const Rect source(2000, 100, 100, 50);
  // The 1 x 1 destination size goes unused; each piece is drawn at its source size.
  huge->Draw(display, &source, Rect(10, 20, 1, 1));
  ASSERT_EQ(display.draws.size(), 2u);
  // The source spans x 2000 to 2100: 48 pixels come from tile 0, then 52 from tile 1 starting at
  // its local x 0, drawn 48 pixels further right at x 58.
  EXPECT_EQ(display.draws[0].source, Rect(2000, 100, 48, 50));
  EXPECT_EQ(display.draws[0].destination, Rect(10, 20, 48, 50));
  EXPECT_EQ(display.draws[1].source, Rect(0, 100, 52, 50));
  EXPECT_EQ(display.draws[1].destination, Rect(58, 20, 52, 50));
}

TEST(SurfaceTest, CellSurfaceIsAWindowOntoItsSource) {
  FakeDisplay display;
  std::vector<uint32_t> image = CoordinateImage(128, 32);
  SurfacePtr strip = display.CreateTextureFromView(PixelView(128, 32, 4, 512, A8R8G8B8, image.data()));
  RefPtr<CellSurface> cell(new CellSurface(strip.Get(), Rect(32, 0, 32, 32)));
  EXPECT_EQ(cell->GetWidth(), 32);
  EXPECT_EQ(cell->GetFormat(), A8R8G8B8);
  // Cell pixel (0, 0) is strip pixel (32, 0), and cell pixel (31, 31) is strip pixel (63, 31).
  EXPECT_EQ(PixelAt(*cell, 0, 0), image[32]);
  EXPECT_EQ(PixelAt(*cell, 31, 31), image[31 * 128 + 63]);

  cell->Draw(display, nullptr, Rect(5, 6, 32, 32));
  const Rect part(1, 2, 3, 4);
  cell->Draw(display, &part, Rect(0, 0, 3, 4));
  ASSERT_EQ(display.draws.size(), 2u);
  EXPECT_EQ(display.draws[0].source, Rect(32, 0, 32, 32));
  // A null source draws the whole cell window, and a part is offset by the cell's origin, so (1,
  // 2) becomes (33, 2).
  EXPECT_EQ(display.draws[1].source, Rect(33, 2, 3, 4));
}

TEST(SurfaceTest, ReadPixelColorWidensIntoColourOrder) {
  const uint8_t pixel[2] = {0x00, 0x80};
  // 0x8000 in A1R5G5B5 is black with the alpha bit set, which widens to alpha 255.
  EXPECT_EQ(ReadPixelColor(pixel, A1R5G5B5), Color(0, 0, 0, 255));
  // For A8 the same bytes give an all-zero colour.
  EXPECT_EQ(ReadPixelColor(pixel, A8), Color(0, 0, 0, 0));
}

}  // namespace
}  // namespace zs
