// Presentation into a real (dummy-driver) SDL window behind a window of the window layer,
// and the switch of that window between windowed and full-screen modes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/d3d8/D3D8.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/window/InputInjection.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WinUser.h"
#include "render/DisplayDX.h"
#include "shell/geometry/PointF.h"
#include "shell/geometry/Rect.h"
#include "tests/support/TestWindowClass.h"

namespace {

std::vector<POINT> g_clicks;  // client positions of left-button presses

LRESULT PlainProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN) g_clicks.push_back(POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
  return DefWindowProcW(window, message, wparam, lparam);
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// The pixels last presented into an SDL window, as 0xRRGGBB.
struct Shown {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFFu; }
};

Shown ReadShown(SDL_Window* window) {
  Shown shown;
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  if (!renderer || SDL_GetRendererOutputSize(renderer, &shown.width, &shown.height) != 0) return shown;
  shown.pixels.resize(static_cast<size_t>(shown.width) * shown.height);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.pixels.data(), shown.width * 4) != 0)
    shown = Shown{};
  return shown;
}

// Each channel within 2 of the expected one (the linear filter rounds).
bool Near(uint32_t rgb, uint32_t expected) {
  for (int shift : {0, 8, 16}) {
    const int a = (rgb >> shift) & 0xFF, b = (expected >> shift) & 0xFF;
    if (a - b > 2 || b - a > 2) return false;
  }
  return true;
}

class SdlPresentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(zs::test::RegisterTestWindowClass(L"DevicePresentTest", PlainProc));
    window_ = CreateWindowExW(0, L"DevicePresentTest", L"", WS_POPUP | WS_VISIBLE, 0, 0, 160, 120, nullptr, nullptr,
                              nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    sdl_ = GetSdlWindow(window_);
    ASSERT_NE(sdl_, nullptr);
    d3d_ = Direct3DCreate8(D3D_SDK_VERSION);
    ASSERT_NE(d3d_, nullptr);
    params_.BackBufferFormat = D3DFMT_A8R8G8B8;
    params_.BackBufferCount = 1;
    params_.SwapEffect = D3DSWAPEFFECT_DISCARD;
    params_.Windowed = TRUE;  // size 0 x 0: the window's size
    ASSERT_EQ(d3d_->CreateDevice(0, D3DDEVTYPE_HAL, window_, 0, &params_, &device_), D3D_OK);
  }
  void TearDown() override {
    if (device_) device_->Release();
    if (d3d_) d3d_->Release();
    if (window_) DestroyWindow(window_);
  }

  HWND window_ = nullptr;
  SDL_Window* sdl_ = nullptr;
  IDirect3D8* d3d_ = nullptr;
  IDirect3DDevice8* device_ = nullptr;
  D3DPRESENT_PARAMETERS params_{};
};

TEST_F(SdlPresentTest, PresentFillsTheWindowSurface) {
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl_, &w, &h);
  EXPECT_EQ(params_.BackBufferWidth, static_cast<UINT>(w));
  EXPECT_EQ(params_.BackBufferHeight, static_cast<UINT>(h));
  const D3DRECT box{10, 10, 20, 20};
  device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF102030u, 1.0f, 0);
  device_->Clear(1, &box, D3DCLEAR_TARGET, 0xFFC08040u, 1.0f, 0);
  ASSERT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

  const Shown shown = ReadShown(sdl_);
  ASSERT_EQ(shown.width, w);
  ASSERT_EQ(shown.height, h);
  EXPECT_EQ(shown.At(0, 0), 0x102030u);
  EXPECT_EQ(shown.At(15, 15), 0xC08040u);
  EXPECT_EQ(shown.At(w - 1, h - 1), 0x102030u);
}

// A 4:3 frame in a 16:9 window (as full screen on a 16:9 screen without a mode of that
// shape): scaled by 1.2 into 960 x 720, centred between 160-pixel black bars, and a click
// reaches the window in the frame's pixels.
TEST_F(SdlPresentTest, FrameKeepsItsShapeWithBarsAndClicksArriveInFramePixels) {
  SDL_SetWindowSize(sdl_, 1280, 720);
  Pump();
  D3DPRESENT_PARAMETERS frameSized = params_;
  frameSized.BackBufferWidth = 800;
  frameSized.BackBufferHeight = 600;
  ASSERT_EQ(device_->Reset(&frameSized), D3D_OK);
  const D3DRECT corner{0, 0, 20, 20};
  device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFF0000u, 1.0f, 0);
  device_->Clear(1, &corner, D3DCLEAR_TARGET, 0xFF0000FFu, 1.0f, 0);
  ASSERT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

  const Shown shown = ReadShown(sdl_);
  ASSERT_EQ(shown.width, 1280);
  ASSERT_EQ(shown.height, 720);
  EXPECT_EQ(shown.At(0, 360), 0x000000u);     // left bar
  EXPECT_EQ(shown.At(159, 0), 0x000000u);
  EXPECT_EQ(shown.At(1120, 719), 0x000000u);  // right bar
  EXPECT_EQ(shown.At(1279, 360), 0x000000u);
  EXPECT_TRUE(Near(shown.At(165, 5), 0x0000FF));   // frame (4, 4)
  EXPECT_TRUE(Near(shown.At(200, 5), 0xFF0000));   // frame (33, 4)
  EXPECT_TRUE(Near(shown.At(1119, 719), 0xFF0000));

  g_clicks.clear();
  for (auto [x, y] : {std::pair{640, 360}, {160, 0}, {1119, 719}, {100, 360}, {1200, 360}}) {
    winlayer::InjectMouseButton(window_, 1, true, x, y);
    winlayer::InjectMouseButton(window_, 1, false, x, y);
  }
  Pump();
  ASSERT_EQ(g_clicks.size(), 5u);
  EXPECT_EQ(g_clicks[0].x, 400);
  EXPECT_EQ(g_clicks[0].y, 300);
  EXPECT_EQ(g_clicks[1].x, 0);
  EXPECT_EQ(g_clicks[1].y, 0);
  EXPECT_EQ(g_clicks[2].x, 799);
  EXPECT_EQ(g_clicks[2].y, 599);
  EXPECT_LT(g_clicks[3].x, 0);     // on a bar: outside the frame
  EXPECT_GE(g_clicks[4].x, 800);
}

TEST_F(SdlPresentTest, FullScreenResetTakesAModeAndWindowedGivesItBack) {
  ASSERT_GT(d3d_->GetAdapterModeCount(0), 0u);
  D3DDISPLAYMODE mode{};
  ASSERT_EQ(d3d_->EnumAdapterModes(0, 0, &mode), D3D_OK);
  D3DPRESENT_PARAMETERS full{};
  full.BackBufferWidth = mode.Width;
  full.BackBufferHeight = mode.Height;
  full.BackBufferFormat = mode.Format;
  full.BackBufferCount = 2;
  full.SwapEffect = D3DSWAPEFFECT_DISCARD;
  full.hDeviceWindow = window_;
  full.Windowed = FALSE;
  full.FullScreen_RefreshRateInHz = mode.RefreshRate;
  ASSERT_EQ(device_->Reset(&full), D3D_OK);
  EXPECT_NE(SDL_GetWindowFlags(sdl_) & SDL_WINDOW_FULLSCREEN, 0u);
  device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00u, 1.0f, 0);
  EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

  D3DPRESENT_PARAMETERS windowed = params_;
  ASSERT_EQ(device_->Reset(&windowed), D3D_OK);
  EXPECT_EQ(SDL_GetWindowFlags(sdl_) & SDL_WINDOW_FULLSCREEN, 0u);
}

// The game's own road: full screen without stretching on a screen of another shape (the dummy
// screen is 4:3, the frame 16:9): bars above and below, and a click maps through the window
// layer and the display to the logical point once, not twice.
TEST(SdlPresentGame, UnstretchedFullScreenKeepsTheShapeAndMapsClicks) {
  d3d8test::ResetHooks();
  d3d8test::SetFakeDisplayModes({{1024, 576, 60, D3DFMT_X8R8G8B8}, {1024, 768, 60, D3DFMT_X8R8G8B8}},
                                {1024, 768, 60, D3DFMT_X8R8G8B8});
  // The fake modes leave with this test, also when it skips or stops at an assertion.
  struct Restore {
    ~Restore() {
      d3d8test::ResetHooks();
      d3d8test::ClearFakeDisplayModes();
    }
  } restore;
  {
    zs::DisplayDX display;
    ASSERT_TRUE(display.Init(1024, 576, true, false, false));
    ASSERT_TRUE(display.IsFullScreen());
    SDL_Window* sdl = GetSdlWindow(display.GetWindow());
    ASSERT_NE(sdl, nullptr);
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl, &w, &h);
    if (w * 9 == h * 16) GTEST_SKIP() << "needs a screen that is not 16:9";
    ASSERT_TRUE(display.BeginFrame(nullptr));
    display.SetColor(255, 255, 255, 255);
    display.DrawRect(zs::Rect(0, 0, 1024, 576));
    display.FinishFrame();
    const Shown shown = ReadShown(sdl);
    ASSERT_EQ(shown.width, w);
    ASSERT_EQ(shown.height, h);
    const int barHeight = (h - w * 576 / 1024) / 2;
    ASSERT_GT(barHeight, 4);
    EXPECT_EQ(shown.At(w / 2, 1), 0x000000u);
    EXPECT_EQ(shown.At(w / 2, h - 2), 0x000000u);
    EXPECT_TRUE(Near(shown.At(w / 2, h / 2), 0xFFFFFF));
    EXPECT_TRUE(Near(shown.At(2, barHeight + 2), 0xFFFFFF));

    const HWND window = display.GetWindow();
    winlayer::InjectMouseMove(window, w / 2, h / 2);
    Pump();
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(window, &cursor);
    const zs::PointF logical =
        display.ClientToLogical(zs::PointF(static_cast<float>(cursor.x), static_cast<float>(cursor.y)));
    EXPECT_NEAR(logical.x, 512.0f, 1.0f);
    EXPECT_NEAR(logical.y, 288.0f, 1.0f);
  }
}

// F5 from a stretched full screen back to a window: the window takes the logical size again.
TEST(SdlPresentGame, WindowedAgainAfterFullScreenIsTheLogicalSize) {
  d3d8test::ResetHooks();
  d3d8test::ClearFakeDisplayModes();
  zs::DisplayDX display;
  ASSERT_TRUE(display.Init(800, 600, true, true, false));
  ASSERT_TRUE(display.IsFullScreen());
  SDL_Window* sdl = GetSdlWindow(display.GetWindow());
  ASSERT_NE(sdl, nullptr);
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.FinishFrame();
  Pump();
  ASSERT_TRUE(display.SetFullScreen(800, 600, false));
  Pump();
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl, &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  RECT client{};
  ASSERT_TRUE(GetClientRect(display.GetWindow(), &client));
  EXPECT_EQ(client.right, 800);
  EXPECT_EQ(client.bottom, 600);
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.FinishFrame();
  EXPECT_EQ(ReadShown(sdl).width, 800);
}

}  // namespace
