// DisplayDX on the CPU device: frames read back after Present, screen-mode changes, lost
// devices, render to texture and the stretched full-screen frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/win32/WinMessageBox.h"
#include "platform/window/WinUser.h"
#include "render/DisplayDX.h"
#include "render/pixels/PixelFormat.h"
#include "render/surfaces/HugeSurface.h"
#include "render/surfaces/NativeSurfaceDX.h"
#include "shell/geometry/Matrix4.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/PointF.h"
#include "shell/geometry/Rect.h"
#include "shell/geometry/VectorT3.h"
#include "tests/support/ColorMatch.h"

namespace zs {
namespace {

using d3d8test::Frame;

// Hooks, fake display modes and recorded message boxes are reset before each test, and hooks and
// modes after it too, so a refusal or limit set by one test never reaches the next.
class DisplayDXDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d3d8test::ResetHooks();
    d3d8test::ClearFakeDisplayModes();
    ClearRecordedMessageBoxes();
  }
  void TearDown() override {
    d3d8test::ResetHooks();
    d3d8test::ClearFakeDisplayModes();
  }

  // Reads back the frame last presented by the display's device. A failed read is flagged, and a
  // default Frame is returned.
  Frame Presented(DisplayDX& display) {
    Frame frame;
    EXPECT_TRUE(d3d8test::ReadPresentedFrame(frame, display.GetDevice()));
    return frame;
  }
};

// Colour checks go through ColorsNear with a tolerance of 2, so small rounding in blending doesn't
// fail them.
bool Near(uint32_t argb, uint32_t expected) { return test::ColorsNear(argb, expected, 2); }

TEST_F(DisplayDXDeviceTest, WindowedFrameShowsBlendedRectangles) {
  DisplayDX display;
  // With all three flags false the display opens as an 800 by 600 window.
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  EXPECT_FALSE(display.IsFullScreen());
  EXPECT_FALSE(display.GetCaps().powerOfTwo);
  ASSERT_TRUE(display.BeginFrame(nullptr));
  // Opaque red covers 10..110. Blue at alpha 128 over 60..160 blends at (109,109) to about red
  // 127, blue 128 (0x7F0080), and over black at (150,150) to 0x000080.
  display.SetColor(255, 0, 0, 255);
  display.DrawRect(Rect(10, 10, 100, 100));
  display.SetColor(0, 0, 255, 128);
  display.DrawRect(Rect(60, 60, 100, 100));
  // In additive mode the alpha-0 green is rejected. The two opaque adds of green 100 then sum to
  // 200 (0xC8) at (305,305).
  display.SetBlendMode(kBlendAdd);
  display.SetColor(0, 255, 0, 0);  // alpha 0 never passes the alpha test, even when adding
  display.DrawRect(Rect(300, 300, 10, 10));
  display.SetColor(0, 100, 0, 255);
  display.DrawRect(Rect(300, 300, 10, 10));
  display.DrawRect(Rect(300, 300, 10, 10));
  display.SetBlendMode(kBlendAlpha);
  // Five rectangles at two triangles each make 10: the one the alpha test rejects is still
  // counted.
  EXPECT_EQ(display.GetTriangleCount(), 10);
  display.FinishFrame();

  const Frame frame = Presented(display);
  ASSERT_EQ(frame.width, 800);
  EXPECT_TRUE(Near(frame.At(0, 0), 0x000000)) << std::hex << frame.At(0, 0);
  EXPECT_TRUE(Near(frame.At(10, 10), 0xFF0000)) << std::hex << frame.At(10, 10);
  EXPECT_TRUE(Near(frame.At(109, 109), 0x7F0080)) << std::hex << frame.At(109, 109);
  // x 110 is just past the right edge of the red rectangle (10 + 100).
  EXPECT_TRUE(Near(frame.At(110, 10), 0x000000)) << std::hex << frame.At(110, 10);
  EXPECT_TRUE(Near(frame.At(150, 150), 0x000080)) << std::hex << frame.At(150, 150);
  EXPECT_TRUE(Near(frame.At(305, 305), 0x00C800)) << std::hex << frame.At(305, 305);
}

TEST_F(DisplayDXDeviceTest, ViewportClipsWhileCoordinatesStayAbsolute) {
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  ASSERT_TRUE(display.BeginFrame(nullptr));
  const Rect clip(100, 100, 50, 50);
  // The clip covers 100..150. The 200-wide rectangle at (100,100) stays at its absolute place and
  // shows only inside the clip.
  display.SetViewport(&clip);
  display.SetColor(255, 255, 255, 255);
  display.DrawRect(Rect(100, 100, 200, 200));
  // The viewport is reset before the frame ends.
  display.SetViewport(nullptr);
  display.FinishFrame();
  const Frame frame = Presented(display);
  EXPECT_TRUE(Near(frame.At(100, 100), 0xFFFFFF));
  EXPECT_TRUE(Near(frame.At(149, 149), 0xFFFFFF));
  EXPECT_TRUE(Near(frame.At(150, 120), 0x000000));
  EXPECT_TRUE(Near(frame.At(99, 120), 0x000000));
}

TEST_F(DisplayDXDeviceTest, TexturesDrawTexelExactAndTheTextureFactorAdds) {
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  std::vector<uint32_t> pixels(4 * 4);
  // Texel i has green i*16 (0 to 240), no red or blue, and full alpha.
  for (int i = 0; i < 16; ++i) pixels[i] = 0xFF000000u | (i * 16) << 8;  // green ramp
  // A 4 by 4 view with a row pitch of 16 bytes.
  SurfacePtr texture = display.CreateTextureFromView(PixelView(4, 4, 4, 16, A8R8G8B8, pixels.data()));
  ASSERT_TRUE(texture);
  ASSERT_TRUE(display.BeginFrame(nullptr));
  texture->Draw(display, nullptr, Rect(20, 30, 4, 4));
  // A factor of red 40 (0x28) is added to each texel. The ramp has no red, so the sum equals
  // OR-ing in 0x280000; a factor of 0 restores exact texels at x 60.
  display.SetTextureFactor(40, 0, 0);
  texture->Draw(display, nullptr, Rect(40, 30, 4, 4));
  display.SetTextureFactor(0, 0, 0);
  texture->Draw(display, nullptr, Rect(60, 30, 4, 4));
  display.FinishFrame();
  const Frame frame = Presented(display);
  for (int i = 0; i < 16; ++i) {
    // Exact equality, not Near: at 1:1 each texel lands on one pixel, unfiltered and unshifted.
    EXPECT_EQ(frame.At(20 + i % 4, 30 + i / 4) & 0xFFFFFF, pixels[i] & 0xFFFFFF) << i;
    EXPECT_EQ(frame.At(40 + i % 4, 30 + i / 4) & 0xFFFFFF, (pixels[i] & 0xFFFFFF) | 0x280000) << i;
    EXPECT_EQ(frame.At(60 + i % 4, 30 + i / 4) & 0xFFFFFF, pixels[i] & 0xFFFFFF) << i;
  }
}

TEST_F(DisplayDXDeviceTest, AHandlerThatDoesNotDrawLeavesTheFrameAndTheCountAlone) {
  // Counts the primitives it is handed and reports success without drawing anything.
  struct Swallow : DrawPrimitiveHandler {
    int seen = 0;
    HRESULT Draw(IDirect3DDevice8*, D3DPRIMITIVETYPE, UINT count, const void*, UINT) override {
      seen += static_cast<int>(count);
      return D3D_OK;
    }
  };
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  RefPtr<Swallow> handler(new Swallow);
  display.SetDrawPrimitiveHandler(handler.Get());
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.DrawRect(Rect(0, 0, 50, 50));
  // The handler took the draw, so the display counts no triangles. The handler saw the rectangle's
  // 2, and the frame stays black.
  EXPECT_EQ(display.GetTriangleCount(), 0);
  display.FinishFrame();
  display.SetDrawPrimitiveHandler(nullptr);
  EXPECT_EQ(handler->seen, 2);
  EXPECT_TRUE(Near(Presented(display).At(10, 10), 0x000000));
}

TEST_F(DisplayDXDeviceTest, WindowedToFullScreenAndBackKeepsThePosition) {
  // Modes offered are 800x600 and 1024x768; the current desktop mode is 1024x768.
  d3d8test::SetFakeDisplayModes({{800, 600, 60, D3DFMT_X8R8G8B8}, {1024, 768, 60, D3DFMT_X8R8G8B8}},
                                {1024, 768, 60, D3DFMT_X8R8G8B8});
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  RECT before{};
  ASSERT_TRUE(GetWindowRect(display.GetWindow(), &before));
  // The reported window position is the top-left of the window rectangle.
  EXPECT_EQ(display.GetWindowPosition().x, before.left);
  EXPECT_EQ(display.GetWindowPosition().y, before.top);

  EXPECT_TRUE(display.SetFullScreen(800, 600, true));
  EXPECT_TRUE(display.IsFullScreen());
  RECT full{};
  GetWindowRect(display.GetWindow(), &full);
  // Full screen moves the window to the origin.
  EXPECT_EQ(full.left, 0);
  EXPECT_EQ(full.top, 0);

  EXPECT_TRUE(display.SetFullScreen(800, 600, false));
  EXPECT_FALSE(display.IsFullScreen());
  RECT after{};
  GetWindowRect(display.GetWindow(), &after);
  // Back in a window, the old position returns, and the window rectangle is again 800 wide.
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right - after.left, 800);
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.FinishFrame();
}

TEST_F(DisplayDXDeviceTest, RefusedFullScreenEndsWindowedAndSaysSo) {
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  // With full screen refused, the switch returns false, stays windowed, and the device still draws
  // and presents.
  d3d8test::SetFullScreenRefused(true);
  EXPECT_FALSE(display.SetFullScreen(800, 600, true));
  EXPECT_FALSE(display.IsFullScreen());
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.SetColor(0, 255, 0, 255);
  display.DrawRect(Rect(0, 0, 10, 10));
  display.FinishFrame();
  EXPECT_TRUE(Near(Presented(display).At(5, 5), 0x00FF00));

  // At start-up the same refusal falls back to a window, which Init accepts.
  DisplayDX second;
  // The same refusal during Init falls back to a window, and Init returns true.
  EXPECT_TRUE(second.Init(640, 480, true, true, false));
  EXPECT_FALSE(second.IsFullScreen());
}

TEST_F(DisplayDXDeviceTest, NoDeviceInAnyModeShowsTheDriverMessage) {
  // With no device in any mode, Init fails, leaves no window, and the last message box carries the
  // driver text.
  d3d8test::SetDeviceRefused(true);
  DisplayDX display;
  EXPECT_FALSE(display.Init(800, 600, true, true, false));
  EXPECT_EQ(display.GetWindow(), nullptr);
  const auto boxes = GetRecordedMessageBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text,
            L"Direct3D functionality not available.  You should verify that the driver is a "
            L"final version from the hardware manufacturer.");
}

TEST_F(DisplayDXDeviceTest, LostDeviceSkipsFramesThenRecreatesDefaultPoolTextures) {
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  // The render target and the dynamic texture live in the default pool, so the count is 2; the
  // texture filled from a view is not counted.
  SurfacePtr target = display.CreateSurface(64, 64, A8R8G8B8, 1, false, true);
  SurfacePtr dynamic = display.CreateDynamicTexture(32, 32, A8R8G8B8);
  std::vector<uint32_t> pixels(8 * 8, 0xFF123456u);
  SurfacePtr managed = display.CreateTextureFromView(PixelView(8, 8, 4, 32, A8R8G8B8, pixels.data()));
  ASSERT_TRUE(target && dynamic && managed);
  EXPECT_EQ(display.GetDefaultPoolCount(), 2u);

  // While the device is lost, BeginFrame returns false and the frame is skipped. After regaining
  // it, the next BeginFrame succeeds and the default-pool textures exist again.
  d3d8test::LoseDevice(display.GetDevice());
  EXPECT_FALSE(display.BeginFrame(nullptr));
  d3d8test::RegainDevice(display.GetDevice());
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.FinishFrame();

  auto* native = static_cast<NativeSurfaceDX*>(target.Get());
  ASSERT_NE(native->GetTexture(), nullptr);
  EXPECT_EQ(native->GetDesc().Pool, D3DPOOL_DEFAULT);
  EXPECT_EQ(native->GetWidth(), 64);
  EXPECT_NE(static_cast<NativeSurfaceDX*>(dynamic.Get())->GetTexture(), nullptr);
  // The texture filled from a view kept its pixels through the loss.
  const PixelView view = LockPixelView(*managed, nullptr, true, false);
  ASSERT_NE(view.bits, nullptr);
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(view.bits), 0xFF123456u);
  managed->Unlock();

  // Dropping both references removes them from the default-pool count.
  target = nullptr;
  dynamic = nullptr;
  EXPECT_EQ(display.GetDefaultPoolCount(), 0u);
}

// An image wider than the device's largest texture is drawn from its tiles without a seam.
TEST_F(DisplayDXDeviceTest, HugeSurfaceAtTheTextureLimitDrawsSeamlessly) {
  // With a 256 limit, a 300-wide image is split into tiles 256 and 44 wide.
  d3d8test::SetMaxTextureSize(256, 256);
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  EXPECT_EQ(display.GetCaps().maxTextureWidth, 256);
  EXPECT_FALSE(IsTextureSizeSupported(display, 300, 100));
  std::vector<uint32_t> image(300 * 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x) image[y * 300 + x] = 0xFF000000u | x << 8 | y;
  RefPtr<HugeSurface> huge(new HugeSurface(PixelView(300, 100, 4, 1200, A8R8G8B8, image.data()), display));
  ASSERT_EQ(huge->GetTiles().size(), 2u);
  EXPECT_EQ(huge->GetTiles()[1].inImage, Rect(256, 0, 44, 100));
  ASSERT_TRUE(display.BeginFrame(nullptr));
  huge->Draw(display, nullptr, Rect(50, 60, 300, 100));
  display.FinishFrame();
  const Frame frame = Presented(display);
  for (int x : {0, 1, 254, 255, 256, 257, 299})
    for (int y : {0, 99})
      EXPECT_EQ(frame.At(50 + x, 60 + y) & 0xFFFFFF, image[y * 300 + x] & 0xFFFFFF) << x << "," << y;
  EXPECT_EQ(frame.At(350, 60) & 0xFFFFFF, 0u);
}

TEST_F(DisplayDXDeviceTest, AutomaticFilterTurnsLinearOnlyUnderScalingOrRotation) {
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  // Reads stage 0's magnification filter straight from the device.
  auto magFilter = [&] {
    DWORD value = 0;
    display.GetDevice()->GetTextureStageState(0, D3DTSS_MAGFILTER, &value);
    return value;
  };
  const Matrix4 scaled = Matrix4::Scaling(VectorT3<float>(2.0f, 2.0f, 1.0f));
  const Matrix4 moved = Matrix4::Translation(VectorT3<float>(10.0f, 20.0f, 0.0f));
  // In automatic mode, scaling or rotation selects linear filtering and translation alone selects
  // point. An explicit kFilterPoint or kFilterLinear holds whatever the transform is.
  display.SetTransform(scaled);
  EXPECT_EQ(magFilter(), static_cast<DWORD>(D3DTEXF_LINEAR));
  display.SetTransform(moved);
  EXPECT_EQ(magFilter(), static_cast<DWORD>(D3DTEXF_POINT));
  display.SetTransform(Matrix4::RotationZ(0.5f));
  EXPECT_EQ(magFilter(), static_cast<DWORD>(D3DTEXF_LINEAR));
  display.SetFilter(kFilterPoint);
  display.SetTransform(scaled);
  EXPECT_EQ(magFilter(), static_cast<DWORD>(D3DTEXF_POINT));
  display.SetFilter(kFilterLinear);
  display.SetTransform(moved);
  EXPECT_EQ(magFilter(), static_cast<DWORD>(D3DTEXF_LINEAR));
}

TEST_F(DisplayDXDeviceTest, LockingOutsideTheTextureLocksNothing) {
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  SurfacePtr texture = display.CreateTexture(16, 16, A8R8G8B8);
  // pitch and bits start non-zero so the test can see a failed Lock clear them. The rectangle
  // reaches 20, past the 16-pixel texture.
  int pitch = -1;
  void* bits = reinterpret_cast<void*>(1);
  const Rect outside(10, 10, 10, 10);
  EXPECT_FALSE(texture->Lock(kLockRead, &outside, pitch, bits));
  EXPECT_EQ(pitch, 0);
  EXPECT_EQ(bits, nullptr);
}

// A baking pass outside the frame and one inside it: each ends its scene once, so the frame
// that follows (or surrounds) still draws and presents.
TEST_F(DisplayDXDeviceTest, RenderToTextureEndsItsSceneOnce) {
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  // A 128x64 render target, a 100x60 texture to copy into, and a 100x60 area.
  SurfacePtr target = display.CreateSurface(128, 64, A8R8G8B8, 1, false, true);
  SurfacePtr baked = display.CreateTexture(100, 60, A8R8G8B8);
  const Rect area(0, 0, 100, 60);

  // The first pass runs outside any frame. Yellow is drawn into the target and copied into baked,
  // and the next BeginFrame must still succeed.
  ASSERT_TRUE(display.BeginRenderToTexture(target.Get(), &area));
  display.Clear(0, 0, 0, 0);
  display.SetColor(255, 255, 0, 255);
  display.DrawRect(Rect(0, 0, 100, 60));
  EXPECT_TRUE(display.CopyBackBufferToSurface(baked.Get(), area, Point(0, 0)));
  display.EndRenderToTexture();
  display.EndFrame();

  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.SetColor(255, 255, 255, 255);
  // The baked yellow drawn at (200,200) shows at (250,230). The second bake runs inside the frame.
  baked->Draw(display, nullptr, Rect(200, 200, 100, 60));
  ASSERT_TRUE(display.BeginRenderToTexture(target.Get(), &area));
  display.Clear(0, 0, 0, 0);
  display.EndRenderToTexture();
  display.EndFrame();
  // The frame's own scene is still open: the device refuses to begin another.
  EXPECT_EQ(display.GetDevice()->BeginScene(), D3DERR_INVALIDCALL);
  display.SetColor(0, 0, 255, 255);
  display.DrawRect(Rect(400, 400, 10, 10));
  display.FinishFrame();

  const Frame frame = Presented(display);
  EXPECT_TRUE(Near(frame.At(250, 230), 0xFFFF00)) << std::hex << frame.At(250, 230);
  EXPECT_TRUE(Near(frame.At(405, 405), 0x0000FF)) << std::hex << frame.At(405, 405);
}

TEST_F(DisplayDXDeviceTest, ABakeInsideAClippedFrameLeavesTheFrameClipped) {
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  SurfacePtr target = display.CreateSurface(128, 64, A8R8G8B8, 1, false, true);
  const Rect clip(100, 100, 50, 50);
  const Rect area(0, 0, 100, 60);
  // The frame is clipped to 100..150. After a bake inside it, a screen-sized white rectangle still
  // shows only within the clip.
  ASSERT_TRUE(display.BeginFrame(&clip));
  ASSERT_TRUE(display.BeginRenderToTexture(target.Get(), &area));
  display.Clear(0, 0, 0, 0);
  display.EndRenderToTexture();
  display.EndFrame();
  display.SetColor(255, 255, 255, 255);
  display.DrawRect(Rect(0, 0, 800, 600));
  display.FinishFrame();
  const Frame frame = Presented(display);
  EXPECT_TRUE(Near(frame.At(120, 120), 0xFFFFFF)) << std::hex << frame.At(120, 120);
  EXPECT_TRUE(Near(frame.At(300, 300), 0x000000)) << std::hex << frame.At(300, 300);
  EXPECT_TRUE(Near(frame.At(10, 10), 0x000000)) << std::hex << frame.At(10, 10);
}

TEST_F(DisplayDXDeviceTest, CursorImageOnlyFromA32By32ManagedTexture) {
  DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, false, false, false));
  d3d8test::CursorState cursor;
  // A 16x16 texture and a 32x32 surface made by CreateSurface both leave no cursor image. Only the
  // 32x32 texture from CreateTexture sets one, with hot spot (3,4).
  SurfacePtr small = display.CreateTexture(16, 16, A8R8G8B8);
  display.SetCursorImage(small.Get(), Point(1, 1));
  ASSERT_TRUE(d3d8test::ReadCursor(cursor, display.GetDevice()));
  EXPECT_FALSE(cursor.hasImage);
  SurfacePtr pooled = display.CreateSurface(32, 32, A8R8G8B8, 1, false, false);
  display.SetCursorImage(pooled.Get(), Point(1, 1));
  ASSERT_TRUE(d3d8test::ReadCursor(cursor, display.GetDevice()));
  EXPECT_FALSE(cursor.hasImage);
  SurfacePtr right = display.CreateTexture(32, 32, A8R8G8B8);
  display.SetCursorImage(right.Get(), Point(3, 4));
  ASSERT_TRUE(d3d8test::ReadCursor(cursor, display.GetDevice()));
  EXPECT_TRUE(cursor.hasImage);
  EXPECT_EQ(cursor.hotSpotX, 3u);
  EXPECT_EQ(cursor.hotSpotY, 4u);
}

// 640 x 400 on a 4:3 monitor whose one mode is 1024 x 768: scaled by 1.6, 64-pixel bars.
TEST_F(DisplayDXDeviceTest, StretchedFullScreenScalesCentresAndMapsClicksBack) {
  // The probe display only serves to read adapter 0's monitor size. The test runs only if the
  // monitor is 4:3.
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  DisplayDX probe;
  ASSERT_TRUE(probe.Init(320, 200, false, false, false));
  ASSERT_TRUE(GetMonitorInfoW(probe.GetDirect3D()->GetAdapterMonitor(0), &info));
  const int monitorW = info.rcMonitor.right - info.rcMonitor.left;
  const int monitorH = info.rcMonitor.bottom - info.rcMonitor.top;
  if (monitorW * 3 != monitorH * 4) GTEST_SKIP() << "needs a 4:3 monitor";

  // Modes offered are 640x360 and 1024x768. The 640x400 logical screen is shown at 1024x768: 640 *
  // 1.6 = 1024 and 400 * 1.6 = 640, leaving bars of (768 - 640) / 2 = 64.
  d3d8test::SetFakeDisplayModes({{640, 360, 60, D3DFMT_X8R8G8B8}, {1024, 768, 60, D3DFMT_X8R8G8B8}},
                                {static_cast<UINT>(monitorW), static_cast<UINT>(monitorH), 60,
                                 D3DFMT_X8R8G8B8});
  DisplayDX display;
  ASSERT_TRUE(display.Init(640, 400, true, true, false));
  ASSERT_TRUE(display.IsFullScreen());
  ASSERT_TRUE(display.IsStretching());
  int w = 0, h = 0;
  display.GetScreenSize(w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);

  // x = 10 / 1.6 = 6.25 and y = (20 - 64) / 1.6 = -27.5, in the top bar. The corner maps as 1024 /
  // 1.6 = 640 and (704 - 64) / 1.6 = 400.
  const PointF inBar = display.ClientToLogical(PointF(10.0f, 20.0f));
  EXPECT_FLOAT_EQ(inBar.x, 6.25f);
  EXPECT_FLOAT_EQ(inBar.y, -27.5f);
  const PointF corner = display.ClientToLogical(PointF(1024.0f, 704.0f));
  EXPECT_FLOAT_EQ(corner.x, 640.0f);
  EXPECT_FLOAT_EQ(corner.y, 400.0f);

  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.SetColor(255, 255, 255, 255);
  display.DrawRect(Rect(0, 0, 640, 400));
  display.SetColor(255, 0, 0, 255);
  display.DrawRect(Rect(0, 0, 10, 10));
  display.FinishFrame();
  const Frame frame = Presented(display);
  ASSERT_EQ(frame.width, 1024);
  ASSERT_EQ(frame.height, 768);
  // y 30 is in the top bar, below 64; y 740 is in the bottom bar, past 704; (512,400) is inside
  // the image.
  EXPECT_TRUE(Near(frame.At(512, 30), 0x000000));   // top bar
  EXPECT_TRUE(Near(frame.At(512, 740), 0x000000));  // bottom bar
  EXPECT_TRUE(Near(frame.At(512, 400), 0xFFFFFF));
  // (5,70) maps to (3.125, 3.75), inside the red 10x10. (20,100) maps to (12.5, 22.5), outside it.
  EXPECT_TRUE(Near(frame.At(5, 70), 0xFF0000));  // logical (3, 3)
  EXPECT_TRUE(Near(frame.At(20, 100), 0xFFFFFF));  // logical (12.5, 22.5)

  // Windowed the frame is the logical size again and clicks map one to one.
  EXPECT_TRUE(display.SetFullScreen(640, 400, false));
  EXPECT_FALSE(display.IsFullScreen());
  // In a window, clicks map one to one and the presented frame is 640 wide. Going full screen
  // again restores the stretch to 1024.
  const PointF windowed = display.ClientToLogical(PointF(10.0f, 20.0f));
  EXPECT_FLOAT_EQ(windowed.x, 10.0f);
  EXPECT_FLOAT_EQ(windowed.y, 20.0f);
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.FinishFrame();
  EXPECT_EQ(Presented(display).width, 640);
  EXPECT_TRUE(display.SetFullScreen(640, 400, true));
  EXPECT_TRUE(display.IsStretching());
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.FinishFrame();
  EXPECT_EQ(Presented(display).width, 1024);
}

}  // namespace
}  // namespace zs
