// Everything the rasterizer needs to shade one draw: target, clip rectangle, the texture stage
// cascade, alpha test and blending, captured from the device's states at draw time.
#pragma once

#include <cstdint>

#include "platform/d3d8/D3D8Types.h"
#include "platform/d3d8/PixelPlane.h"

namespace d3d8 {

struct StageState {
  DWORD colorOp = D3DTOP_DISABLE;
  DWORD colorArg1 = D3DTA_TEXTURE;
  DWORD colorArg2 = D3DTA_CURRENT;
  DWORD alphaOp = D3DTOP_DISABLE;
  DWORD alphaArg1 = D3DTA_TEXTURE;
  DWORD alphaArg2 = D3DTA_CURRENT;
  const PixelPlane* texture = nullptr;  // null: the stage's texture argument reads opaque black
  const AlphaSpan* alphaSpans = nullptr;  // the texture's rows' spans of nonzero alpha; null: unknown
  DWORD minFilter = D3DTEXF_POINT;
  DWORD magFilter = D3DTEXF_POINT;
  DWORD addressU = D3DTADDRESS_WRAP;
  DWORD addressV = D3DTADDRESS_WRAP;
};

struct ClipRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct RasterState {
  PixelPlane* target = nullptr;
  ClipRect clip;
  StageState stages[D3D8_STAGE_COUNT];
  int stageCount = 0;  // stages before the first disabled colour operation
  uint32_t textureFactor = 0xFFFFFFFFu;
  bool alphaTest = false;
  DWORD alphaFunc = D3DCMP_ALWAYS;
  uint32_t alphaRef = 0;
  bool blend = false;
  DWORD srcBlend = D3DBLEND_ONE;
  DWORD destBlend = D3DBLEND_ZERO;
  DWORD cull = D3DCULL_NONE;
  bool lastPixel = true;
};

// A vertex after transformation: screen position (pixel centres at integers), texture
// coordinate and diffuse colour.
struct ScreenVertex {
  float x, y;
  float u, v;
  uint32_t color;
};

}  // namespace d3d8
