#include "game/ExplodedRenderingViewDrawPrimitive.h"

#include <cstring>
#include <vector>

namespace {

// Vertices a draw of the type reads; 0 for the types the view leaves alone.
size_t VertexCount(D3DPRIMITIVETYPE type, UINT primitiveCount) {
  if (type == D3DPT_TRIANGLELIST) return static_cast<size_t>(primitiveCount) * 3;
  if (type == D3DPT_TRIANGLESTRIP) return static_cast<size_t>(primitiveCount) + 2;
  return 0;
}

}  // namespace

void ExplodedRenderingViewDrawPrimitive::Reset(float newSpread, float newSlope) {
  offset = 0.0f;
  step = 0.2f;
  stepGrowth = 0.0f;
  spread = newSpread;
  slope = newSlope;
}

// A cursor straight above or below the middle would divide by zero: it aims as if 100 pixels
// further right and down.
void ExplodedRenderingViewDrawPrimitive::AimAt(int x, int y) {
  int dx = x - 400;
  int dy = y - 300;
  if (dx == 0) {
    dx = 100;
    dy += 100;
  }
  Reset((x - 400) / 400.0f * 250.0f, static_cast<float>(dy) / static_cast<float>(dx));
}

HRESULT ExplodedRenderingViewDrawPrimitive::Draw(IDirect3DDevice8* device, D3DPRIMITIVETYPE type, UINT primitiveCount,
                                                 const void* vertices, UINT stride) {
  const size_t count = VertexCount(type, primitiveCount);
  if (stride != kVertexStride || count == 0 || !vertices) {
    return DrawPrimitiveHandler::Draw(device, type, primitiveCount, vertices, stride);
  }
  // Only the position moves; colour and texture coordinates are copied as they are.
  std::vector<unsigned char> moved(count * kVertexStride);
  std::memcpy(moved.data(), vertices, moved.size());
  const float d = spread * offset;
  for (size_t i = 0; i < count; ++i) {
    unsigned char* vertex = moved.data() + i * kVertexStride;
    float position[2];
    std::memcpy(position, vertex, sizeof(position));
    const float vx = position[0], vy = position[1];
    position[0] = 100.0f + d + 0.5f * (vx - d);
    position[1] = 150.0f + 0.5f * (vy - vx / 8.0f) + d * slope;
    std::memcpy(vertex, position, sizeof(position));
  }
  const HRESULT result = DrawPrimitiveHandler::Draw(device, type, primitiveCount, moved.data(), stride);
  offset += step;
  step += stepGrowth;
  return result;
}
