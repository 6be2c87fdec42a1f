/*
 * Exercises the D3DX layer on the CPU Direct3D 8 device: loading a BMP into a 16-bit texture,
 * saving a texture as DDS and decoding the file again, and drawing text with a font built from a
 * GDI font. The D3DXDevice fixture builds a 120 x 60 windowed device with two flip back buffers
 * before each test and releases it after, with TearDown coping with pointers left null by a failed
 * SetUp. Each test reads results back through locks, the decoder or the back-buffer reader rather
 * than through presentation.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/d3dx/D3DX.h"
#include "platform/d3dx/D3DXFont.h"
#include "platform/d3dx/DecodedImage.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/d3dx/ImageFixture.h"

namespace {

// The CPU device on a made-up window, as the device tests use it.
class D3DXDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    d3d_ = Direct3DCreate8(D3D_SDK_VERSION);
    ASSERT_NE(d3d_, nullptr);
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = 120;
    params.BackBufferHeight = 60;
    params.BackBufferFormat = D3DFMT_A8R8G8B8;
    params.BackBufferCount = 2;
    params.SwapEffect = D3DSWAPEFFECT_FLIP;
    params.hDeviceWindow = window_;
    params.Windowed = TRUE;
    ASSERT_EQ(d3d_->CreateDevice(0, D3DDEVTYPE_HAL, window_, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &device_),
              D3D_OK);
  }
  void TearDown() override {
    if (device_) device_->Release();
    if (d3d_) d3d_->Release();
  }
  HWND window_ = reinterpret_cast<HWND>(static_cast<uintptr_t>(0xF047));
  IDirect3D8* d3d_ = nullptr;
  IDirect3DDevice8* device_ = nullptr;
};

TEST_F(D3DXDevice, TextureFromBmpInR5G6B5KeepsTopBitsAndTheFileSize) {
  const auto bmp = fixture::MakeBmp24(7, 5);
  IDirect3DTexture8* texture = nullptr;
  D3DXIMAGE_INFO info{};
  // D3DX_DEFAULT sizes take the image's own 7 x 5, as the description check confirms; a single
  // level is created and the 24-bit pixels are converted to R5G6B5.
  ASSERT_EQ(D3DXCreateTextureFromFileInMemoryEx(device_, bmp.data(), static_cast<UINT>(bmp.size()), D3DX_DEFAULT,
                                                D3DX_DEFAULT, 1, 0, D3DFMT_R5G6B5, static_cast<D3DPOOL>(3),
                                                D3DX_FILTER_LINEAR, D3DX_DEFAULT, 0, &info, nullptr, &texture),
            D3D_OK);
  EXPECT_EQ(info.ImageFileFormat, D3DXIFF_BMP);
  D3DSURFACE_DESC desc{};
  texture->GetLevelDesc(0, &desc);
  EXPECT_EQ(desc.Width, 7u);
  EXPECT_EQ(desc.Height, 5u);
  D3DLOCKED_RECT locked{};
  ASSERT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      const uint32_t p = fixture::PatternPixel(x, y);
      // The expected 565 value keeps the top 5 bits of red, 6 of green and 5 of blue: red 0xFF,
      // green 0x80, blue 0x10 gives 31 << 11 | 32 << 5 | 2 = 0xFC02.
      const uint16_t expected = static_cast<uint16_t>((((p >> 16) & 255) >> 3) << 11 | (((p >> 8) & 255) >> 2) << 5 | (p & 255) >> 3);
      const auto* row = static_cast<const uint8_t*>(locked.pBits) + locked.Pitch * y;
      // Each texel is two little-endian bytes, read from rows Pitch apart.
      EXPECT_EQ(row[2 * x] | row[2 * x + 1] << 8, expected);
    }
  texture->UnlockRect(0);
  texture->Release();
}

TEST_F(D3DXDevice, TextureSavedAsDdsReadsBack) {
  IDirect3DTexture8* texture = nullptr;
  ASSERT_EQ(D3DXCreateTexture(device_, 3, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
  D3DLOCKED_RECT locked{};
  texture->LockRect(0, &locked, nullptr, 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) + locked.Pitch * y)[x] = fixture::PatternPixel(x, y);
  texture->UnlockRect(0);
  // The process id keeps the temporary file name apart from other test processes running at once.
  const auto file = std::filesystem::temp_directory_path() / ("d3dx_" + std::to_string(::getpid()) + ".dds");
  ASSERT_EQ(D3DXSaveTextureToFileW(file.wstring().c_str(), D3DXIFF_DDS, texture, nullptr), D3D_OK);
  texture->Release();
  std::ifstream in(file, std::ios::binary);
  // The whole file is read before it is removed, so decoding works only from memory.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(file);
  d3dx::DecodedImage image;
  std::string error;
  ASSERT_TRUE(d3dx::DecodeImage(bytes.data(), bytes.size(), image, error)) << error;
  // Decoded pixels are row-major at the texture's width of 3, so index 4 is pixel (1, 1).
  EXPECT_EQ(image.pixels[4], fixture::PatternPixel(1, 1));
}

TEST_F(D3DXDevice, FontDrawsTextInItsColourAtThePointAndRestoresStates) {
  HFONT gdiFont = CreateFontW(16, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  ID3DXFont* font = nullptr;
  ASSERT_EQ(D3DXCreateFont(device_, gdiFont, &font), D3D_OK);
  DeleteObject(gdiFont);  // the font object keeps its own copy
  RECT box{10, 10, 0, 0};
  // DT_CALCRECT only measures: it returns the height, 32 for two lines of a 16-pixel font, and
  // extends the box from top 10 to bottom 42.
  EXPECT_EQ(font->DrawTextW(L"Hi\nyo", -1, &box, DT_CALCRECT, 0), 32);
  EXPECT_EQ(box.bottom, 42);
  // Blending is switched off first so the read-back afterwards shows the font put back the state
  // it found.
  device_->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
  device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
  device_->BeginScene();
  RECT at{10, 10, 0, 0};
  font->DrawTextW(L"Hi", -1, &at, DT_NOCLIP, 0xFFFF0000u);
  device_->EndScene();
  DWORD blend = 1;
  device_->GetRenderState(D3DRS_ALPHABLENDENABLE, &blend);
  EXPECT_EQ(blend, 0u);
  d3d8test::Frame frame;
  ASSERT_TRUE(d3d8test::ReadBackBuffer(frame, device_));
  int red = 0, stray = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const uint32_t p = frame.At(x, y);
      const bool lit = (p & 0x00FFFFFFu) != 0;
      // Inside runs from one pixel before the point to one past the measured right edge, and down
      // one 16-pixel line plus a pixel; anything lit outside counts as stray.
      const bool inside = x >= 9 && x < box.right + 1 && y >= 9 && y < 10 + 16 + 1;
      // Only strongly red pixels with no green or blue are counted, so dimmer edge pixels are
      // neither counted nor rejected.
      if (lit && inside) red += ((p >> 16) & 255) > 100 && ((p >> 8) & 255) == 0 && (p & 255) == 0;
      if (lit && !inside) ++stray;
    }
  EXPECT_GT(red, 10);
  EXPECT_EQ(stray, 0);
  font->Release();
}

}  // namespace
