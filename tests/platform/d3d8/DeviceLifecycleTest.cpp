// The device's object rules: scenes, lost and reset devices, default-pool resources,
// screen modes, presentation, the cursor image and reference counting.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "DeviceFixture.h"

namespace {

using DeviceLifecycleTest = DeviceFixture;

// The scene bracket is checked step by step, and each refused call must leave the scene state as
// it was. EndScene before any BeginScene fails. A second BeginScene inside the open scene fails,
// and so does Present. After the matching EndScene, a second EndScene fails and Present succeeds.
TEST_F(DeviceLifecycleTest, SceneBracketRefusesASecondEndAndPresentInsideAScene) {
  EXPECT_EQ(device_->EndScene(), D3DERR_INVALIDCALL);
  ASSERT_EQ(device_->BeginScene(), D3D_OK);
  EXPECT_EQ(device_->BeginScene(), D3DERR_INVALIDCALL);
  EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(device_->EndScene(), D3D_OK);
  EXPECT_EQ(device_->EndScene(), D3DERR_INVALIDCALL);
  EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

// Before any Present, ReadPresentedFrame reports nothing to read. The black clear after the
// Present shows that the read-back frame is a kept copy and not the live back buffer: the frame's
// far corner still holds the first colour while the back buffer holds black. Exactly one Present
// is counted.
TEST_F(DeviceLifecycleTest, PresentKeepsTheFrameForReadingBack) {
  d3d8test::Frame frame;
  EXPECT_FALSE(d3d8test::ReadPresentedFrame(frame, device_));
  ClearTo(0xFF336699u);
  ASSERT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  ClearTo(0xFF000000u);
  ASSERT_TRUE(d3d8test::ReadPresentedFrame(frame));  // the newest device by default
  EXPECT_EQ(frame.width, 64);
  EXPECT_EQ(frame.height, 64);
  EXPECT_EQ(frame.At(63, 63), 0xFF336699u);
  EXPECT_EQ(BackBuffer().At(0, 0), 0xFF000000u);
  EXPECT_EQ(d3d8test::PresentCount(device_), 1);
}

// Each way of changing the back buffer after a Present leaves the presented frame as shown.
TEST_F(DeviceLifecycleTest, ThePresentedFrameOutlivesChangesToTheBackBuffer) {
  // kShown is what the first Present puts on screen; kNext is what every change writes after it,
  // so the two reads tell presented and current contents apart.
  constexpr D3DCOLOR kShown = 0xFF336699u, kNext = 0xFFC03010u;
  IDirect3DSurface8* image = nullptr;
  ASSERT_EQ(device_->CreateImageSurface(8, 8, D3DFMT_A8R8G8B8, &image), D3D_OK);
  D3DLOCKED_RECT locked;
  ASSERT_EQ(image->LockRect(&locked, nullptr, 0), D3D_OK);
  // Pitch counts bytes, so Pitch / 4 is the row stride in 32-bit pixels; with a pitch of 32, pixel
  // (3, 2) sits at index 2 * 8 + 3 = 19.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) static_cast<uint32_t*>(locked.pBits)[y * locked.Pitch / 4 + x] = kNext;
  ASSERT_EQ(image->UnlockRect(), D3D_OK);
  IDirect3DSurface8* back = nullptr;
  ASSERT_EQ(device_->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back), D3D_OK);
  IDirect3DTexture8* texture = MakeTexture(1, 1, {kNext});
  const D3DRECT corner{0, 0, 8, 8};
  // The changes cover four separate paths that write into the back buffer. whole decides what
  // pixel (40, 40) shows after the second Present: only the full clear reaches it, while the other
  // three touch just the 8 x 8 corner.
  struct Change {
    const char* name;
    bool whole;  // every pixel changes
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"whole clear", true, [&] { ClearTo(kNext); }},
      {"clear of a rectangle", false, [&] { device_->Clear(1, &corner, D3DCLEAR_TARGET, kNext, 1.0f, 0); }},
      {"draw", false, [&] { DrawQuad(0, 0, 8, 8, 0xFFFFFFFFu, texture); }},
      {"copy into the back buffer", false, [&] { device_->CopyRects(image, nullptr, 0, back, nullptr); }},
  };
  // Each case starts by clearing to kShown and presenting it, so nothing a previous case drew can
  // reach this case's first presented frame.
  for (const Change& change : changes) {
    ClearTo(kShown);
    ASSERT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    change.apply();
    d3d8test::Frame frame;
    ASSERT_TRUE(d3d8test::ReadPresentedFrame(frame, device_));
    // Pixel (2, 2) lies inside the 8 x 8 corner that every change writes, so it separates the kept
    // frame from the back buffer for all four cases.
    EXPECT_EQ(frame.At(2, 2), kShown) << change.name;
    EXPECT_EQ(BackBuffer().At(2, 2), kNext) << change.name;
    ASSERT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    ASSERT_TRUE(d3d8test::ReadPresentedFrame(frame, device_));
    EXPECT_EQ(frame.At(2, 2), kNext) << change.name << ", presented again";
    // Only the whole clear reaches (40, 40). The other changes leave that pixel as the kShown from
    // the clear at the top of the loop, and the second Present copies it unchanged.
    EXPECT_EQ(frame.At(40, 40), change.whole ? kNext : kShown) << change.name << ", presented again";
  }
  texture->Release();
  back->Release();
  image->Release();
}

// LoseDevice and RegainDevice drive the device through its states. While it is lost, Present and
// Reset both report DEVICELOST, and the failed Reset does not change the cooperative level.
TEST_F(DeviceLifecycleTest, LostDeviceWaitsUntilRegainedThenResets) {
  d3d8test::LoseDevice(device_);
  EXPECT_EQ(device_->TestCooperativeLevel(), D3DERR_DEVICELOST);
  EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
  D3DPRESENT_PARAMETERS params = params_;
  EXPECT_EQ(device_->Reset(&params), D3DERR_DEVICELOST);
  EXPECT_EQ(device_->TestCooperativeLevel(), D3DERR_DEVICELOST);

  // Once regained, the level becomes DEVICENOTRESET, but Present keeps reporting DEVICELOST until
  // a Reset succeeds. After that both calls return D3D_OK.
  d3d8test::RegainDevice(device_);
  EXPECT_EQ(device_->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
  EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
  ASSERT_EQ(device_->Reset(&params), D3D_OK);
  EXPECT_EQ(device_->TestCooperativeLevel(), D3D_OK);
  EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

// A live default-pool texture makes Reset fail with INVALIDCALL, and the device stays in the
// not-reset state. A managed texture does not block Reset.
TEST_F(DeviceLifecycleTest, ResetIsRefusedWhileADefaultPoolTextureLives) {
  IDirect3DTexture8* managed = nullptr;
  IDirect3DTexture8* target = nullptr;
  ASSERT_EQ(device_->CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &managed), D3D_OK);
  ASSERT_EQ(device_->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target),
            D3D_OK);
  D3DPRESENT_PARAMETERS params = params_;
  EXPECT_EQ(device_->Reset(&params), D3DERR_INVALIDCALL);
  EXPECT_EQ(device_->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);

  // A surface of the texture still holds it.
  IDirect3DSurface8* level = nullptr;
  // GetSurfaceLevel adds a reference to the texture. Releasing the texture's own reference
  // therefore leaves a count of 1, and Reset is still refused. Only releasing the level brings the
  // count to zero, after which Reset succeeds.
  ASSERT_EQ(target->GetSurfaceLevel(0, &level), D3D_OK);
  EXPECT_EQ(target->Release(), 1u);
  EXPECT_EQ(device_->Reset(&params), D3DERR_INVALIDCALL);
  EXPECT_EQ(level->Release(), 0u);

  EXPECT_EQ(device_->Reset(&params), D3D_OK);
  EXPECT_EQ(device_->TestCooperativeLevel(), D3D_OK);
  // Managed textures survive the reset with their device.
  IDirect3DDevice8* owner = nullptr;
  ASSERT_EQ(managed->GetDevice(&owner), D3D_OK);
  EXPECT_EQ(owner, device_);
  // GetDevice added a reference to the device, and this releases it, so the fixture's own count on
  // the device is left as it was.
  owner->Release();
  EXPECT_EQ(managed->Release(), 0u);
}

// The stage binding holds the texture's last reference. Reset still succeeds, and afterwards the
// stage reads back empty.
TEST_F(DeviceLifecycleTest, ADefaultPoolTextureLeftBoundAfterItsReleaseDoesNotBlockReset) {
  IDirect3DTexture8* target = nullptr;
  ASSERT_EQ(device_->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target),
            D3D_OK);
  device_->SetTexture(0, target);
  EXPECT_EQ(target->Release(), 1u);  // only the stage binding holds it now
  D3DPRESENT_PARAMETERS params = params_;
  EXPECT_EQ(device_->Reset(&params), D3D_OK);
  // bound starts as a non-null value, so a GetTexture that wrote nothing would fail the null check
  // instead of passing it.
  IDirect3DBaseTexture8* bound = reinterpret_cast<IDirect3DBaseTexture8*>(1);
  ASSERT_EQ(device_->GetTexture(0, &bound), D3D_OK);
  EXPECT_EQ(bound, nullptr);
}

// Reset puts render states back to their defaults, with alpha blending off. It also sizes the
// viewport and the back buffer from the new parameters, here 32 x 16. blend starts at 1, so a
// GetRenderState that wrote nothing would fail.
TEST_F(DeviceLifecycleTest, ResetRestoresDefaultStatesAndTheNewBackBufferSize) {
  device_->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  D3DPRESENT_PARAMETERS params = params_;
  params.BackBufferWidth = 32;
  params.BackBufferHeight = 16;
  ASSERT_EQ(device_->Reset(&params), D3D_OK);
  DWORD blend = 1;
  device_->GetRenderState(D3DRS_ALPHABLENDENABLE, &blend);
  EXPECT_EQ(blend, 0u);
  D3DVIEWPORT8 vp{};
  device_->GetViewport(&vp);
  EXPECT_EQ(vp.Width, 32u);
  EXPECT_EQ(vp.Height, 16u);
  IDirect3DSurface8* back = nullptr;
  ASSERT_EQ(device_->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back), D3D_OK);
  D3DSURFACE_DESC desc{};
  back->GetDesc(&desc);
  EXPECT_EQ(desc.Width, 32u);
  EXPECT_EQ(desc.Format, D3DFMT_A8R8G8B8);
  back->Release();
}

TEST_F(DeviceLifecycleTest, FakeModeListDrivesEnumerationAndFullScreenValidation) {
  const std::vector<D3DDISPLAYMODE> modes = {{1280, 800, 60, D3DFMT_X8R8G8B8},
                                             {800, 600, 60, D3DFMT_X8R8G8B8},
                                             {800, 600, 60, D3DFMT_R5G6B5}};
  // The fake list replaces the adapter's modes, and the second argument becomes the current
  // display mode. Indices therefore run from 0 to 2.
  d3d8test::SetFakeDisplayModes(modes, {1280, 800, 60, D3DFMT_X8R8G8B8});
  ASSERT_EQ(d3d_->GetAdapterModeCount(0), 3u);
  D3DDISPLAYMODE mode{};
  // The substituted list comes back in the order given.
  ASSERT_EQ(d3d_->EnumAdapterModes(0, 2, &mode), D3D_OK);
  EXPECT_EQ(mode.Width, 800u);
  EXPECT_EQ(mode.Format, D3DFMT_R5G6B5);
  EXPECT_EQ(d3d_->EnumAdapterModes(0, 3, &mode), D3DERR_INVALIDCALL);
  ASSERT_EQ(d3d_->GetAdapterDisplayMode(0, &mode), D3D_OK);
  // The height of 800 comes from the current mode passed to SetFakeDisplayModes, not from any
  // entry that was enumerated.
  EXPECT_EQ(mode.Height, 800u);

  D3DPRESENT_PARAMETERS full = params_;
  full.Windowed = FALSE;
  full.SwapEffect = D3DSWAPEFFECT_DISCARD;
  full.BackBufferFormat = D3DFMT_X8R8G8B8;
  full.BackBufferWidth = 1024;
  full.BackBufferHeight = 768;
  // A full-screen Reset accepts only a size and format found in the fake list: 1024 x 768 is
  // refused, while 800 x 600 in X8R8G8B8 is listed and becomes the display mode.
  EXPECT_EQ(device_->Reset(&full), D3DERR_INVALIDCALL);  // not in the list
  full.BackBufferWidth = 800;
  full.BackBufferHeight = 600;
  ASSERT_EQ(device_->Reset(&full), D3D_OK);
  ASSERT_EQ(device_->GetDisplayMode(&mode), D3D_OK);
  EXPECT_EQ(mode.Width, 800u);

  // With full screen refused, the test only requires some failure code, checked through FAILED.
  d3d8test::SetFullScreenRefused(true);
  EXPECT_TRUE(FAILED(device_->Reset(&full)));
  EXPECT_EQ(device_->Reset(&params_), D3D_OK);  // windowed still works
}

TEST_F(DeviceLifecycleTest, CreationHooksRefuseTheObjectAndTheDevice) {
  d3d8test::SetDirect3DUnavailable(true);
  EXPECT_EQ(Direct3DCreate8(D3D_SDK_VERSION), nullptr);
  d3d8test::SetDirect3DUnavailable(false);
  // With the unavailable hook cleared, a mismatched SDK version alone still makes creation return
  // null.
  EXPECT_EQ(Direct3DCreate8(D3D_SDK_VERSION + 1), nullptr);

  // The refusal hook makes CreateDevice return NOTAVAILABLE, and the output pointer is left null.
  d3d8test::SetDeviceRefused(true);
  IDirect3DDevice8* other = nullptr;
  D3DPRESENT_PARAMETERS params = params_;
  EXPECT_EQ(d3d_->CreateDevice(0, D3DDEVTYPE_HAL, window_, 0, &params, &other), D3DERR_NOTAVAILABLE);
  EXPECT_EQ(other, nullptr);

  // ResetHooks clears the refusals set above before the texture size limit is applied. The limit
  // shows up in the caps, and a 512-wide texture, over the 256 maximum, is refused.
  d3d8test::ResetHooks();
  d3d8test::SetMaxTextureSize(256, 128);
  D3DCAPS8 caps{};
  ASSERT_EQ(device_->GetDeviceCaps(&caps), D3D_OK);
  EXPECT_EQ(caps.MaxTextureWidth, 256u);
  EXPECT_EQ(caps.MaxTextureHeight, 128u);
  IDirect3DTexture8* texture = nullptr;
  EXPECT_EQ(device_->CreateTexture(512, 64, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3DERR_INVALIDCALL);
}

// The hot spot must lie inside the 2 x 2 image, so an x of 2 is refused and (1, 1) is accepted.
// ShowCursor returns the previous visibility: FALSE the first time, then TRUE.
TEST_F(DeviceLifecycleTest, CursorImageIsTakenFromA32BitSurface) {
  IDirect3DTexture8* image = MakeTexture(2, 2, {0xFF000001u, 0xFF000002u, 0xFF000003u, 0x00000000u});
  IDirect3DSurface8* level = nullptr;
  ASSERT_EQ(image->GetSurfaceLevel(0, &level), D3D_OK);
  EXPECT_EQ(device_->SetCursorProperties(2, 0, level), D3DERR_INVALIDCALL);  // hot spot outside
  ASSERT_EQ(device_->SetCursorProperties(1, 1, level), D3D_OK);
  EXPECT_EQ(device_->ShowCursor(TRUE), FALSE);
  EXPECT_EQ(device_->ShowCursor(TRUE), TRUE);
  d3d8test::CursorState cursor;
  ASSERT_TRUE(d3d8test::ReadCursor(cursor, device_));
  EXPECT_TRUE(cursor.shown);
  EXPECT_TRUE(cursor.hasImage);
  EXPECT_EQ(cursor.hotSpotX, 1u);
  // At(0, 1) is column 0 of row 1, the third texel in row order, so it holds 0xFF000003.
  EXPECT_EQ(cursor.image.At(0, 1), 0xFF000003u);
  level->Release();
  image->Release();

  // The cursor image must come from a 32-bit surface, so the 16-bit R5G6B5 level is refused.
  IDirect3DTexture8* small = MakeTexture(2, 2, {}, D3DFMT_R5G6B5);
  ASSERT_EQ(small->GetSurfaceLevel(0, &level), D3D_OK);
  EXPECT_EQ(device_->SetCursorProperties(0, 0, level), D3DERR_INVALIDCALL);
  level->Release();
  small->Release();
}

// After the caller's release, the stage binding keeps the texture at a count of 1. GetTexture adds
// a reference, and releasing it brings the count back to 1.
TEST_F(DeviceLifecycleTest, ResourcesKeepTheirDeviceAliveAndBoundTexturesAreReferenced) {
  IDirect3DTexture8* texture = MakeTexture(1, 1, {0xFFFFFFFFu});
  device_->SetTexture(0, texture);
  EXPECT_EQ(texture->Release(), 1u);  // the device's binding holds it
  IDirect3DBaseTexture8* bound = nullptr;
  ASSERT_EQ(device_->GetTexture(0, &bound), D3D_OK);
  EXPECT_EQ(bound->Release(), 1u);
  device_->SetTexture(0, nullptr);  // frees it

  IDirect3DSurface8* image = nullptr;
  ASSERT_EQ(device_->CreateImageSurface(4, 4, D3DFMT_A8R8G8B8, &image), D3D_OK);
  // AddRef followed by Release returns the live count. That count is the fixture's reference plus
  // the one the image surface holds on its device.
  device_->AddRef();
  EXPECT_EQ(device_->Release(), 2u);  // ours plus the surface's
  EXPECT_EQ(image->Release(), 0u);
}

}  // namespace
