/*
 * Implements the fixture declared in DeviceFixture.h. CreateDevice opens a windowed HAL device
 * with two back buffers, then applies the display's states, which ends with a viewport over the
 * whole back buffer. Later calls adjust blend, filter or viewport on that device. MakeTexture,
 * DrawQuad, ClearTo and BackBuffer work on the same device. TearDown releases everything and
 * resets the test hooks.
 */
#include "DeviceFixture.h"

#include <cstring>

#include "render/DisplayDX.h"

namespace {

// Scale on the diagonal and translation in row four, with _44 = 1 so the result is affine.
D3DMATRIX Matrix(float a11, float a22, float a33, float a41, float a42) {
  D3DMATRIX m{};
  m._11 = a11;
  m._22 = a22;
  m._33 = a33;
  m._41 = a41;
  m._42 = a42;
  m._44 = 1.0f;
  return m;
}

}  // namespace

// The device is released before the Direct3D object, and each release must reach zero, so a
// texture a test never released makes the test fail.
void DeviceFixture::TearDown() {
  if (device_) {
    EXPECT_EQ(device_->Release(), 0u);
  }
  if (d3d_) {
    EXPECT_EQ(d3d_->Release(), 0u);
  }
  d3d8test::ResetHooks();
}

void DeviceFixture::CreateDevice(UINT width, UINT height) {
  d3d_ = Direct3DCreate8(D3D_SDK_VERSION);
  ASSERT_NE(d3d_, nullptr);
  params_ = {};
  params_.BackBufferWidth = width;
  params_.BackBufferHeight = height;
  params_.BackBufferFormat = D3DFMT_A8R8G8B8;
  params_.BackBufferCount = 2;
  params_.SwapEffect = D3DSWAPEFFECT_FLIP;
  params_.hDeviceWindow = window_;
  params_.Windowed = TRUE;
  ASSERT_EQ(d3d_->CreateDevice(0, D3DDEVTYPE_HAL, window_, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params_, &device_),
            D3D_OK);
  // ApplyDisplayStates uses device_, so it must run after CreateDevice succeeds.
  ApplyDisplayStates();
}

void DeviceFixture::ApplyDisplayStates() {
  zs::DisplayDX::ApplyDrawStates(device_);
  SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
  SetFilter(D3DTEXF_POINT);
  SetLogicalViewport(0, 0, static_cast<LONG>(params_.BackBufferWidth), static_cast<LONG>(params_.BackBufferHeight));
}

void DeviceFixture::SetLogicalViewport(LONG x, LONG y, LONG w, LONG h) {
  const D3DVIEWPORT8 vp{static_cast<DWORD>(x), static_cast<DWORD>(y), static_cast<DWORD>(w), static_cast<DWORD>(h),
                        0.0f, 1.0f};
  ASSERT_EQ(device_->SetViewport(&vp), D3D_OK);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // With w = 64 and x = 0, logical X = 0 becomes -32.5 in view space, and 2/64 scales that to
  // about -1.016, half a pixel left of the edge.
  const D3DMATRIX projection = Matrix(2.0f / fw, 2.0f / fh, 1.0f, 0, 0);
  // The -1 on _22 flips Y so logical rows grow downward. Y = 0 maps to (32 + 0.5) * 2/64, just
  // above +1.
  const D3DMATRIX view = Matrix(1.0f, -1.0f, 1.0f, -fw / 2 - static_cast<float>(x) - 0.5f,
                                fh / 2 + static_cast<float>(y) + 0.5f);
  device_->SetTransform(D3DTS_PROJECTION, &projection);
  device_->SetTransform(D3DTS_VIEW, &view);
}

void DeviceFixture::SetBlend(DWORD src, DWORD dst) {
  device_->SetRenderState(D3DRS_SRCBLEND, src);
  device_->SetRenderState(D3DRS_DESTBLEND, dst);
}

void DeviceFixture::SetFilter(DWORD filter) {
  device_->SetTextureStageState(0, D3DTSS_MINFILTER, filter);
  device_->SetTextureStageState(0, D3DTSS_MAGFILTER, filter);
}

IDirect3DTexture8* DeviceFixture::MakeTexture(UINT w, UINT h, const std::vector<uint32_t>& argb, D3DFORMAT format,
                                              D3DPOOL pool) {
  IDirect3DTexture8* texture = nullptr;
  EXPECT_EQ(device_->CreateTexture(w, h, 1, 0, format, pool, &texture), D3D_OK);
  // Only A8R8G8B8 textures are filled. For that format, argb must hold w * h values, row by row.
  if (!texture || format != D3DFMT_A8R8G8B8) return texture;
  D3DLOCKED_RECT locked{};
  EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
  // Rows are copied one at a time because locked.Pitch may be wider than w * 4 bytes.
  for (UINT y = 0; y < h; ++y)
    std::memcpy(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch, argb.data() + y * w, w * 4);
  texture->UnlockRect(0);
  return texture;
}

void DeviceFixture::DrawQuad(float x, float y, float w, float h, D3DCOLOR color, IDirect3DTexture8* texture,
                             float u0, float v0, float u1, float v1) {
  // Triangle-strip order is top-left, top-right, bottom-left, bottom-right, which gives two
  // triangles.
  const TestVertex quad[4] = {{x, y, 0, color, u0, v0},
                              {x + w, y, 0, color, u1, v0},
                              {x, y + h, 0, color, u0, v1},
                              {x + w, y + h, 0, color, u1, v1}};
  device_->SetTexture(0, texture);
  ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(TestVertex)), D3D_OK);
  // Unbinding stage 0 means the next draw starts with no texture bound, whatever this quad used.
  device_->SetTexture(0, nullptr);
}

void DeviceFixture::ClearTo(D3DCOLOR color) { ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, color, 1.0f, 0), D3D_OK); }

d3d8test::Frame DeviceFixture::BackBuffer() {
  d3d8test::Frame frame;
  EXPECT_TRUE(d3d8test::ReadBackBuffer(frame, device_));
  return frame;
}
