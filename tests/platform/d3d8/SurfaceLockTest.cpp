// Locking, pitches and formats of textures and surfaces, and rectangle copies between them,
// including copies out of a texture the device rendered into.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "DeviceFixture.h"

namespace {

using SurfaceLockTest = DeviceFixture;

// A 5 x 4 A8R8G8B8 level needs at least 20 bytes a row, but the pitch may pad beyond that, so
// every row walk below steps by Pitch rather than by width times four.
TEST_F(SurfaceLockTest, LockRespectsPitchAndSubRectangles) {
  IDirect3DTexture8* texture = nullptr;
  ASSERT_EQ(device_->CreateTexture(5, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
  D3DLOCKED_RECT whole{};
  ASSERT_EQ(texture->LockRect(0, &whole, nullptr, 0), D3D_OK);
  EXPECT_GE(whole.Pitch, 5 * 4);
  EXPECT_EQ(texture->LockRect(0, &whole, nullptr, 0), D3DERR_INVALIDCALL);  // already locked
  ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
  // Unlocking a level that holds no lock fails just as a second lock does.
  EXPECT_EQ(texture->UnlockRect(0), D3DERR_INVALIDCALL);

  // RECT is left, top, right, bottom with right and bottom exclusive, so this locks the 2 x 2
  // block of columns 2..3 and rows 1..2.
  const RECT part{2, 1, 4, 3};
  D3DLOCKED_RECT sub{};
  ASSERT_EQ(texture->LockRect(0, &sub, &part, 0), D3D_OK);
  // pBits points at the rect's top-left texel, so local (0, 0) is texel (2, 1); each value puts
  // the row in the high nibble and the column in the low one, e.g. local (1, 1) writes 0xFF000011,
  // which lands at texel (3, 2).
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sub.pBits) + y * sub.Pitch)[x] = 0xFF000000u | (y * 16 + x);
  texture->UnlockRect(0);
  IDirect3DSurface8* level = nullptr;
  texture->GetSurfaceLevel(0, &level);
  d3d8test::Frame f;
  ASSERT_TRUE(d3d8test::ReadSurface(level, f));
  EXPECT_EQ(f.At(2, 1), 0xFF000000u);
  EXPECT_EQ(f.At(3, 2), 0xFF000011u);
  // Texel (1, 1) lies outside the locked rect and reads zero, as a new managed texture starts.
  EXPECT_EQ(f.At(1, 1), 0u);

  // The right edge 6 passes the width of 5, so the lock is refused.
  const RECT outside{3, 0, 6, 2};
  EXPECT_EQ(level->LockRect(&sub, &outside, 0), D3DERR_INVALIDCALL);
  level->Release();
  texture->Release();
}

TEST_F(SurfaceLockTest, SixteenAndTwentyFourBitFormatsRoundTripThroughLocks) {
  struct Case {
    D3DFORMAT format;
    std::vector<uint8_t> bytes;  // two pixels as stored
    uint32_t first, second;      // as the device samples them
  };
  // Worked readings: R5G6B5 0x001F sets only the five blue bits, giving opaque blue; A4R4G4B4
  // stored as 35 71 is 0x7135, and each nibble repeats into a byte, 7 to 0x77, 1 to 0x11, 3 to
  // 0x33, 5 to 0x55; R8G8B8 stores blue, green, red, so 10 20 30 reads 0xFF302010; X8R8G8B8 reads
  // with alpha forced to 0xFF whatever the X byte holds.
  const Case cases[] = {
      {D3DFMT_R5G6B5, {0xFF, 0xFF, 0x1F, 0x00}, 0xFFFFFFFFu, 0xFF0000FFu},
      {D3DFMT_A4R4G4B4, {0x00, 0xF0, 0x35, 0x71}, 0xFF000000u, 0x77113355u},
      {D3DFMT_A1R5G5B5, {0xFF, 0x7F, 0x00, 0x80}, 0x00FFFFFFu, 0xFF000000u},
      {D3DFMT_R8G8B8, {0x10, 0x20, 0x30, 0x44, 0x55, 0x66}, 0xFF302010u, 0xFF665544u},
      {D3DFMT_X8R8G8B8, {1, 2, 3, 0, 4, 5, 6, 7}, 0xFF030201u, 0xFF060504u},
  };
  for (const Case& c : cases) {
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device_->CreateTexture(2, 1, 1, 0, c.format, D3DPOOL_MANAGED, &texture), D3D_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // Copying the raw bytes straight to pBits relies on both pixels sitting in the first row,
    // which holds for a texture one row high.
    std::memcpy(locked.pBits, c.bytes.data(), c.bytes.size());
    texture->UnlockRect(0);
    IDirect3DSurface8* level = nullptr;
    texture->GetSurfaceLevel(0, &level);
    d3d8test::Frame f;
    ASSERT_TRUE(d3d8test::ReadSurface(level, f));
    EXPECT_EQ(f.At(0, 0), c.first) << c.format;
    EXPECT_EQ(f.At(1, 0), c.second) << c.format;
    // A read-only lock must return the bytes exactly as written, so the level keeps the stored
    // layout rather than the 32-bit form ReadSurface reports.
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    const size_t checked = c.format == D3DFMT_X8R8G8B8 ? 3 : c.bytes.size();  // the X byte carries nothing
    EXPECT_EQ(std::memcmp(locked.pBits, c.bytes.data(), checked), 0) << c.format;
    texture->UnlockRect(0);
    level->Release();
    texture->Release();
  }
}

// A default-pool render target refuses locks, while a dynamic default-pool texture accepts one,
// here with DISCARD.
TEST_F(SurfaceLockTest, DefaultPoolTexturesLockOnlyWhenDynamic) {
  IDirect3DTexture8* target = nullptr;
  IDirect3DTexture8* dynamic = nullptr;
  ASSERT_EQ(device_->CreateTexture(8, 8, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target), D3D_OK);
  ASSERT_EQ(device_->CreateTexture(8, 8, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &dynamic), D3D_OK);
  D3DLOCKED_RECT locked{};
  EXPECT_EQ(target->LockRect(0, &locked, nullptr, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(dynamic->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD), D3D_OK);
  dynamic->UnlockRect(0);
  D3DSURFACE_DESC desc{};
  ASSERT_EQ(target->GetLevelDesc(0, &desc), D3D_OK);
  EXPECT_EQ(desc.Pool, D3DPOOL_DEFAULT);
  // Usage reports back exactly the flag the texture was created with.
  EXPECT_EQ(desc.Usage, static_cast<DWORD>(D3DUSAGE_RENDERTARGET));
  EXPECT_EQ(target->GetLevelCount(), 1u);
  target->Release();
  dynamic->Release();

  IDirect3DTexture8* chain = nullptr;
  // A level count of 0 asks for the full chain: each level halves both sides with a floor of 1
  // until 1 x 1.
  ASSERT_EQ(device_->CreateTexture(8, 2, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &chain), D3D_OK);
  EXPECT_EQ(chain->GetLevelCount(), 4u);  // 8x2, 4x1, 2x1, 1x1
  chain->Release();
}

TEST_F(SurfaceLockTest, RenderToTextureThenCopyRectangles) {
  IDirect3DTexture8* target = nullptr;
  ASSERT_EQ(device_->CreateTexture(32, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target),
            D3D_OK);
  IDirect3DSurface8* level = nullptr;
  ASSERT_EQ(target->GetSurfaceLevel(0, &level), D3D_OK);
  IDirect3DSurface8* back = nullptr;
  // GetRenderTarget adds a reference to the back buffer, released at the end; keeping it lets the
  // test switch back after rendering into the texture.
  ASSERT_EQ(device_->GetRenderTarget(&back), D3D_OK);

  ASSERT_EQ(device_->SetRenderTarget(level, nullptr), D3D_OK);
  D3DVIEWPORT8 vp{};
  device_->GetViewport(&vp);
  EXPECT_EQ(vp.Width, 32u);  // a new target resets the viewport to its size
  SetLogicalViewport(0, 0, 32, 16);
  ClearTo(0x00000000u);
  IDirect3DTexture8* red = MakeTexture(1, 1, {0xFFFF0000u});
  DrawQuad(4, 2, 3, 2, 0xFFFFFFFFu, red);
  red->Release();
  ASSERT_EQ(device_->SetRenderTarget(back, nullptr), D3D_OK);

  IDirect3DTexture8* copy = nullptr;
  ASSERT_EQ(device_->CreateTexture(10, 10, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &copy), D3D_OK);
  IDirect3DSurface8* copyLevel = nullptr;
  copy->GetSurfaceLevel(0, &copyLevel);
  // Two source rects with matching destination points: a 5 x 4 block from (3, 1) to (1, 1), and a
  // 2 x 2 block from the cleared corner to (8, 8), which ends exactly at the 10 x 10 edge.
  const RECT from[2] = {{3, 1, 8, 5}, {0, 0, 2, 2}};
  const POINT to[2] = {{1, 1}, {8, 8}};
  ASSERT_EQ(device_->CopyRects(level, from, 2, copyLevel, to), D3D_OK);
  // Eleven columns placed at x = 1 would reach column 12 of a 10-wide destination, so the copy is
  // refused.
  const RECT tooBig{0, 0, 11, 1};
  EXPECT_EQ(device_->CopyRects(level, &tooBig, 1, copyLevel, to), D3DERR_INVALIDCALL);
  // A whole-surface copy, with no rects and no points, from a surface onto itself is refused.
  EXPECT_EQ(device_->CopyRects(copyLevel, nullptr, 0, copyLevel, nullptr), D3DERR_INVALIDCALL);

  D3DLOCKED_RECT locked{};
  ASSERT_EQ(copy->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  auto at = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.pBits) + y * locked.Pitch)[x]; };
  // Red covered target pixels (4..6, 2..3); the first rectangle starts at (3, 1) and lands at (1, 1).
  for (int y = 1; y < 5; ++y)
    for (int x = 1; x < 6; ++x) {
      // Destination (x, y) maps back to source (x + 2, y), the offset between from[0]'s corner (3,
      // 1) and to[0] (1, 1).
      const int tx = x + 2, ty = y;
      const bool redPixel = tx >= 4 && tx < 7 && ty >= 2 && ty < 4;
      EXPECT_EQ(at(x, y), redPixel ? 0xFFFF0000u : 0u) << x << "," << y;
    }
  // The second block copied the untouched corner of the target, so (8, 8) stays zero.
  EXPECT_EQ(at(8, 8), 0u);
  copy->UnlockRect(0);

  // The back buffer copies like any surface.
  ClearTo(0xFF123456u);
  // Only the first rect is copied now, so (5, 4), inside the 5 x 4 block at (1, 1), takes the
  // clear colour, while (0, 0), outside both blocks, keeps zero.
  ASSERT_EQ(device_->CopyRects(back, from, 1, copyLevel, to), D3D_OK);
  d3d8test::Frame f;
  ASSERT_TRUE(d3d8test::ReadSurface(copyLevel, f));
  EXPECT_EQ(f.At(5, 4), 0xFF123456u);
  EXPECT_EQ(f.At(0, 0), 0u);

  copyLevel->Release();
  copy->Release();
  back->Release();
  level->Release();
  target->Release();
}

// A D16 depth surface works only as a depth buffer: it cannot become a colour target or be locked,
// and a Z clear fails until it is bound.
TEST_F(SurfaceLockTest, DepthSurfacesAreNotColourTargets) {
  IDirect3DSurface8* depth = nullptr;
  ASSERT_EQ(device_->CreateDepthStencilSurface(64, 64, D3DFMT_D16, D3DMULTISAMPLE_NONE, &depth), D3D_OK);
  EXPECT_EQ(device_->SetRenderTarget(depth, nullptr), D3DERR_INVALIDCALL);
  D3DLOCKED_RECT locked{};
  EXPECT_EQ(depth->LockRect(&locked, nullptr, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(device_->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0), D3DERR_INVALIDCALL);
  IDirect3DSurface8* back = nullptr;
  device_->GetRenderTarget(&back);
  ASSERT_EQ(device_->SetRenderTarget(back, depth), D3D_OK);
  EXPECT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0), D3D_OK);
  IDirect3DSurface8* current = nullptr;
  // GetDepthStencilSurface adds a reference, hence the Release right after the comparison.
  ASSERT_EQ(device_->GetDepthStencilSurface(&current), D3D_OK);
  EXPECT_EQ(current, depth);
  current->Release();
  // Unbinding the depth surface drops the device's reference, so the final Release returning 0
  // shows nothing else still holds it.
  ASSERT_EQ(device_->SetRenderTarget(back, nullptr), D3D_OK);
  back->Release();
  EXPECT_EQ(depth->Release(), 0u);
}

}  // namespace
