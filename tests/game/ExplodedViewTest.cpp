// The exploded view moves the positions of each triangle draw of 24-byte vertices (half size,
// sheared, every draw pushed further along the cursor's direction) and draws everything else as
// it came.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/ExplodedRenderingViewDrawPrimitive.h"
#include "render/Display.h"
#include "tests/render/FakeD3DDeviceFixture.h"

namespace {

struct Recorded {
  D3DPRIMITIVETYPE type;
  UINT count;
  UINT stride;
  std::vector<unsigned char> bytes;
};

class RecordingDevice : public zs::test::FakeD3DDevice {
 public:
  HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT count, const void* vertices, UINT stride) override {
    const size_t n = type == D3DPT_TRIANGLELIST ? count * 3 : count + 2;
    const auto* bytes = static_cast<const unsigned char*>(vertices);
    draws.push_back({type, count, stride, std::vector<unsigned char>(bytes, bytes + n * stride)});
    return D3D_OK;
  }
  std::vector<Recorded> draws;
};

zs::Vertex At(float x, float y, uint32_t color) {
  zs::Vertex v;
  v.x = x;
  v.y = y;
  v.z = 0.5f;
  v.color = color;
  v.u = 0.25f;
  v.v = 0.75f;
  return v;
}

zs::Vertex VertexOf(const Recorded& draw, size_t index) {
  zs::Vertex v;
  std::memcpy(&v, draw.bytes.data() + index * sizeof(zs::Vertex), sizeof(v));
  return v;
}

TEST(ExplodedView, TrianglesMoveFurtherWithEachDrawAndOtherDrawsPassUnchanged) {
  RecordingDevice device;
  ExplodedRenderingViewDrawPrimitive view;
  view.Reset(125.0f, 0.5f);  // the cursor at (600, 400)

  const std::vector<zs::Vertex> list = {At(0, 0, 0xFF112233u), At(200, 0, 0xFF445566u), At(0, 80, 0xFF778899u)};
  view.Draw(&device, D3DPT_TRIANGLELIST, 1, list.data(), 24);
  const std::vector<zs::Vertex> strip = {At(40, 16, 1), At(40, 32, 2), At(56, 16, 3), At(56, 32, 4)};
  view.Draw(&device, D3DPT_TRIANGLESTRIP, 2, strip.data(), 24);
  // Vertices of another layout are left as they are and do not count as a layer.
  const std::vector<float> wide = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7};
  view.Draw(&device, D3DPT_TRIANGLELIST, 1, wide.data(), 28);
  view.Draw(&device, D3DPT_TRIANGLELIST, 1, list.data(), 24);

  ASSERT_EQ(device.draws.size(), 4u);
  struct Expected {
    size_t draw, vertex;
    float x, y;
  };
  // x' = 100 + d + (x - d) / 2, y' = 150 + (y - x / 8) / 2 + d * slope, d = spread * offset.
  const Expected table[] = {
      {0, 0, 100.0f, 150.0f},  {0, 1, 200.0f, 137.5f}, {0, 2, 100.0f, 190.0f},  // d 0
      {1, 0, 132.5f, 168.0f},  {1, 3, 140.5f, 175.0f},                          // d 25
      {3, 0, 125.0f, 175.0f},  {3, 1, 225.0f, 162.5f},                          // d 50
  };
  for (const Expected& e : table) {
    const zs::Vertex v = VertexOf(device.draws[e.draw], e.vertex);
    EXPECT_FLOAT_EQ(v.x, e.x) << "draw " << e.draw << " vertex " << e.vertex;
    EXPECT_FLOAT_EQ(v.y, e.y) << "draw " << e.draw << " vertex " << e.vertex;
  }
  EXPECT_EQ(device.draws[1].count, 2u);
  EXPECT_EQ(device.draws[1].bytes.size(), 4 * sizeof(zs::Vertex));
  // Depth, colour and texture coordinates travel unchanged, and the caller's vertices stay put.
  const zs::Vertex moved = VertexOf(device.draws[0], 2);
  EXPECT_EQ(moved.color, 0xFF778899u);
  EXPECT_FLOAT_EQ(moved.z, 0.5f);
  EXPECT_FLOAT_EQ(moved.v, 0.75f);
  EXPECT_FLOAT_EQ(list[1].x, 200.0f);
  EXPECT_EQ(std::memcmp(device.draws[2].bytes.data(), wide.data(), 3 * 28), 0);
  EXPECT_EQ(device.draws[2].stride, 28u);
}

}  // namespace

namespace {

// The layers spread towards the cursor from the middle of the screen; a cursor straight above or
// below the middle aims as if 100 pixels right and down of it, without dividing by zero.
TEST(ExplodedView, TheCursorAimsTheLayers) {
  const struct {
    int x, y;
    float spread, slope;
  } cases[] = {{600, 400, 125.0f, 0.5f}, {400, 300, 0.0f, 1.0f}, {400, 350, 0.0f, 1.5f}, {200, 300, -125.0f, 0.0f}};
  for (const auto& c : cases) {
    ExplodedRenderingViewDrawPrimitive view;
    view.offset = 3.0f;
    view.AimAt(c.x, c.y);
    EXPECT_FLOAT_EQ(view.spread, c.spread) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(view.slope, c.slope) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(view.offset, 0.0f);
    EXPECT_FLOAT_EQ(view.step, 0.2f);
  }
}

}  // namespace
