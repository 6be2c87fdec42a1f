// A headless windowed device with the states the game's display sets, and helpers to draw
// quads in logical pixels and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/d3d8/D3D8.h"
#include "platform/d3d8/D3D8TestHooks.h"

struct TestVertex {
  float x, y, z;
  D3DCOLOR color;
  float u, v;
};

class DeviceFixture : public ::testing::Test {
 protected:
  void SetUp() override { CreateDevice(64, 64); }
  void TearDown() override;

  void CreateDevice(UINT width, UINT height);
  // The display's states: no culling or lighting, alpha test >= 1, blending source alpha,
  // stage 0 texture x diffuse, clamp addressing, point filtering, logical-pixel view.
  void ApplyDisplayStates();
  // View and projection that put logical pixel (X, Y) at (X - 0.5, Y - 0.5), clipped to r.
  void SetLogicalViewport(LONG x, LONG y, LONG w, LONG h);
  void SetBlend(DWORD src, DWORD dst);
  void SetFilter(DWORD filter);

  IDirect3DTexture8* MakeTexture(UINT w, UINT h, const std::vector<uint32_t>& argb,
                                 D3DFORMAT format = D3DFMT_A8R8G8B8, D3DPOOL pool = D3DPOOL_MANAGED);
  // A quad at (x, y, w, h) with texture coordinates u0..u1, v0..v1.
  void DrawQuad(float x, float y, float w, float h, D3DCOLOR color, IDirect3DTexture8* texture, float u0 = 0,
                float v0 = 0, float u1 = 1, float v1 = 1);
  void ClearTo(D3DCOLOR color);
  d3d8test::Frame BackBuffer();

  IDirect3D8* d3d_ = nullptr;
  IDirect3DDevice8* device_ = nullptr;
  HWND window_ = reinterpret_cast<HWND>(static_cast<uintptr_t>(0xD3D8));
  D3DPRESENT_PARAMETERS params_{};
};
