// Presentation into a real (dummy-driver) SDL window behind a window of the window layer,
// and the switch of that window between windowed and full-screen modes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/d3d8/D3D8.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WinUser.h"
#include "tests/support/TestWindowClass.h"

namespace {

LRESULT PlainProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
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

  SDL_Surface* surface = SDL_GetWindowSurface(sdl_);
  ASSERT_NE(surface, nullptr);
  auto pixel = [&](int x, int y) {
    Uint8 r, g, b;
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    Uint32 value;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, sizeof value);
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (g << 8) | b;
  };
  EXPECT_EQ(pixel(0, 0), 0x102030u);
  EXPECT_EQ(pixel(15, 15), 0xC08040u);
  EXPECT_EQ(pixel(w - 1, h - 1), 0x102030u);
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

}  // namespace
