// Golden-pixel checks of the CPU device's rasterizer through the device calls the display makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DeviceFixture.h"
#include "platform/d3d8/Avx2Kernels.h"
#include "platform/d3d8/Avx512Kernels.h"
#include "platform/d3d8/SpanShader.h"

namespace {

constexpr D3DCOLOR kWhite = 0xFFFFFFFFu;
constexpr D3DCOLOR kBackground = 0xFF0A141Eu;  // r 10, g 20, b 30

// Every texel gets an opaque colour that grows with its index, so a misplaced texel shows up.
// Index 1, for example, gives 0xFF000000 | (0x030507 + 0x102030) = 0xFF132537. For the sizes used
// here, up to 35 texels, the sum stays below 2^24, so no two colours match and alpha stays 0xFF.
std::vector<uint32_t> Numbered(UINT w, UINT h) {
  std::vector<uint32_t> pixels(w * h);
  for (UINT i = 0; i < w * h; ++i) pixels[i] = 0xFF000000u | (i * 0x030507u + 0x102030u);
  return pixels;
}

using RasterizerTest = DeviceFixture;

// The vector loops a draw may take: all the processor has, all but the sixteen-pixel ones, none.
enum class Vectors { kAll, kUpToAvx2, kNone };
// The draws run through every level in this order, which ends with the plain loops only.
constexpr Vectors kEveryVectorLevel[] = {Vectors::kAll, Vectors::kUpToAvx2, Vectors::kNone};

// kAll leaves both sets of kernels on, kUpToAvx2 turns off only AVX-512, and kNone turns off both.
// The switches are global, so the fixtures' TearDown restores kAll.
void UseVectors(Vectors level) {
  d3d8::avx512::SetDisabled(level != Vectors::kAll);
  d3d8::avx2::SetDisabled(level == Vectors::kNone);
}

// Named gives the suffix for failure messages, which is empty for the full set of loops.
const char* Named(Vectors level) {
  return level == Vectors::kAll ? "" : level == Vectors::kUpToAvx2 ? " without AVX-512" : " without AVX2";
}

// The 5 x 3 texture is drawn at exactly its size, so each pixel centre falls on a texel centre and
// bilinear must give the same texel as point sampling. A two-pixel border around the quad must
// stay background.
TEST_F(RasterizerTest, AxisAlignedQuadMapsTexelsExactlyWithPointOrBilinearFiltering) {
  const std::vector<uint32_t> texels = Numbered(5, 3);
  IDirect3DTexture8* texture = MakeTexture(5, 3, texels);
  for (DWORD filter : {D3DTEXF_POINT, D3DTEXF_LINEAR}) {
    ClearTo(kBackground);
    SetFilter(filter);
    DrawQuad(10, 20, 5, 3, kWhite, texture);
    const d3d8test::Frame f = BackBuffer();
    for (int y = 18; y < 25; ++y)
      for (int x = 8; x < 17; ++x) {
        const bool inside = x >= 10 && x < 15 && y >= 20 && y < 23;
        const uint32_t expected = inside ? texels[(y - 20) * 5 + (x - 10)] : kBackground;
        ASSERT_EQ(f.At(x, y), expected) << "filter " << filter << " at " << x << "," << y;
      }
  }
  texture->Release();
}

TEST_F(RasterizerTest, TriangleListQuadCoversTheSamePixelsAsTheStripQuad) {
  const std::vector<uint32_t> texels = Numbered(7, 5);
  IDirect3DTexture8* texture = MakeTexture(7, 5, texels);
  SetFilter(D3DTEXF_LINEAR);
  ClearTo(kBackground);
  DrawQuad(3.25f, 4.5f, 13.5f, 9.75f, 0xC0FFFFFFu, texture);
  const d3d8test::Frame strip = BackBuffer();
  ClearTo(kBackground);
  // The quad spans x from 3.25 to 16.75 and y from 4.5 to 14.25. Pixel centres 3.5 to 16.5 and 4.5
  // to 13.5 lie inside, so 14 by 10 pixels are covered. The centre on the top edge at 4.5 counts
  // as inside.
  const float x = 3.25f, y = 4.5f, r = x + 13.5f, b = y + 9.75f;
  const TestVertex list[6] = {{x, y, 0, 0xC0FFFFFFu, 0, 0}, {r, y, 0, 0xC0FFFFFFu, 1, 0}, {x, b, 0, 0xC0FFFFFFu, 0, 1},
                              {x, b, 0, 0xC0FFFFFFu, 0, 1}, {r, y, 0, 0xC0FFFFFFu, 1, 0}, {r, b, 0, 0xC0FFFFFFu, 1, 1}};
  device_->SetTexture(0, texture);
  ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, list, sizeof(TestVertex)), D3D_OK);
  device_->SetTexture(0, nullptr);
  const d3d8test::Frame triangles = BackBuffer();
  int differing = 0, covered = 0;
  for (size_t i = 0; i < strip.pixels.size(); ++i) {
    differing += strip.pixels[i] != triangles.pixels[i];
    covered += strip.pixels[i] != kBackground;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(covered, 14 * 10);  // pixel centres 3..16 by 4..13
  texture->Release();
}

// No filter is set here, so the draw uses the fixture's states. Each quad pixel (x, y) must show
// texel (x / 2, y / 2); for example, pixel 5 of a row repeats texel 2.
TEST_F(RasterizerTest, DoubledQuadWithPointFilteringRepeatsEachTexelTwice) {
  const std::vector<uint32_t> texels = Numbered(4, 4);
  IDirect3DTexture8* texture = MakeTexture(4, 4, texels);
  DrawQuad(3, 5, 8, 8, kWhite, texture);
  const d3d8test::Frame f = BackBuffer();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(f.At(3 + x, 5 + y), texels[(y / 2) * 4 + x / 2]) << x << "," << y;
  texture->Release();
}

TEST_F(RasterizerTest, ClampRepeatsTheEdgeTexelAndWrapRepeatsTheTexture) {
  IDirect3DTexture8* texture = MakeTexture(2, 1, {0xFF0000FFu, 0xFFFF0000u});
  // U runs from -1 to 2 over 6 pixels, so pixel centres sample u = -0.75, -0.25, 0.25, 0.75, 1.25
  // and 1.75. Clamping maps the first three to texel 0 and the rest to texel 1.
  DrawQuad(0, 0, 6, 1, kWhite, texture, -1.0f, 0.0f, 2.0f, 1.0f);
  // Wrap applies only to the second row, because the first quad was already drawn. u mod 1
  // alternates between 0.25 and 0.75, which selects texel 0, then texel 1, and so on.
  device_->SetTextureStageState(0, D3DTSS_ADDRESSU, D3DTADDRESS_WRAP);
  DrawQuad(0, 1, 6, 1, kWhite, texture, -1.0f, 0.0f, 2.0f, 1.0f);
  const d3d8test::Frame f = BackBuffer();
  const uint32_t blue = 0xFF0000FFu, red = 0xFFFF0000u;
  const uint32_t clamped[6] = {blue, blue, blue, red, red, red};
  const uint32_t wrapped[6] = {blue, red, blue, red, blue, red};
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(f.At(x, 0), clamped[x]) << x;
    EXPECT_EQ(f.At(x, 1), wrapped[x]) << x;
  }
  texture->Release();
}

TEST_F(RasterizerTest, BilinearSampleAtHalfTexelAveragesNeighbours) {
  IDirect3DTexture8* texture = MakeTexture(2, 2, {0xFF000000u, 0xFFFFFFFFu, 0xFF0000FFu, 0xFFFF0000u});
  SetFilter(D3DTEXF_LINEAR);
  // One pixel whose centre samples u = 0.5 on the top texel row: halfway between the two texels.
  DrawQuad(4, 4, 1, 1, kWhite, texture, 0.25f, 0.0f, 0.75f, 0.5f);
  // The centre of the 2 x 2 texture: the average of all four texels.
  DrawQuad(6, 4, 1, 1, kWhite, texture, 0.25f, 0.25f, 0.75f, 0.75f);
  const d3d8test::Frame f = BackBuffer();
  // The halfway point between 0 and 255 is 127.5, which rounds up to 0x80 in every channel.
  EXPECT_EQ(f.At(4, 4), 0xFF808080u);
  // Rows: (0,0,0)|(255,255,255) -> 128 each; (0,0,255)|(255,0,0) -> (128,0,128); then halfway.
  EXPECT_EQ(f.At(6, 4), 0xFF804080u);
  texture->Release();
}

TEST_F(RasterizerTest, AdditiveBlendsGiveExactSaturatedSums) {
  struct Case {
    DWORD src, dst;
    D3DCOLOR source;
    D3DCOLOR expected;
  };
  // The background is 0x0A141E. In the source-alpha/one case, green 0x64 = 100 weighted by 128/255
  // gives 50.2, rounded to 50, and adding the background's 20 gives 0x50. Blue 250 gives 125.5,
  // which comes out as 125, plus 30 gives 0x9B. In the last case, red 255 * 128/255 = 128 plus 10
  // * 127/255 ≈ 5 gives 133 = 0x85.
  const Case cases[] = {
      // one/one: plain saturated sums of every channel, alpha included.
      {D3DBLEND_ONE, D3DBLEND_ONE, 0x80643CFAu, 0xFF6E50FFu},
      // source alpha/one: the source weighted by alpha 128/255, rounded, plus the destination.
      {D3DBLEND_SRCALPHA, D3DBLEND_ONE, 0x806478FAu, 0xFF3C509Bu},
      // source alpha/inverse source alpha: the usual mix; alpha 255 copies exactly.
      {D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 0xFF123456u, 0xFF123456u},
      {D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 0x80FFFFFFu, 0xBF858A8Fu},
  };
  for (const Case& c : cases) {
    ClearTo(kBackground);
    SetBlend(c.src, c.dst);
    IDirect3DTexture8* texture = MakeTexture(1, 1, {c.source});
    DrawQuad(2, 2, 3, 3, kWhite, texture);
    texture->Release();
    const d3d8test::Frame f = BackBuffer();
    EXPECT_EQ(f.At(3, 3), c.expected) << std::hex << c.source << " " << c.src << "/" << c.dst;
    // Pixel (5, 3) is just right of the 3 x 3 quad that covers x 2 to 4, so it must keep the
    // background.
    EXPECT_EQ(f.At(5, 3), kBackground);
  }
}

TEST_F(RasterizerTest, EveryOtherBlendFactorWeighsItsOwnChannels) {
  // Each term is rounded on its own, then the sum saturates.
  struct Case {
    DWORD src, dst;
    D3DCOLOR expected;
  };
  // The source texel is 0x4080FF10 and the destination is 0x80C86432. For ZERO/SRCCOLOR, red is
  // 200 * 128/255 = 100.4, rounded to 100 = 0x64. For BOTHINVSRCALPHA, red is 128 * 191/255 ≈
  // 95.9, rounded to 96, plus 200 * 64/255 ≈ 50.2, rounded to 50, which gives 146 = 0x92.
  const Case cases[] = {
      {D3DBLEND_ZERO, D3DBLEND_SRCCOLOR, 0x20646403u},
      {D3DBLEND_DESTCOLOR, D3DBLEND_ZERO, 0x20646403u},
      {D3DBLEND_INVDESTCOLOR, D3DBLEND_INVSRCCOLOR, 0x80809B3Cu},
      {D3DBLEND_DESTALPHA, D3DBLEND_INVDESTALPHA, 0x60A4B221u},
      {D3DBLEND_SRCALPHASAT, D3DBLEND_ONE, 0xC0E8A436u},
      {D3DBLEND_BOTHINVSRCALPHA, D3DBLEND_ONE, 0x5092D819u},  // the destination factor is implied
  };
  IDirect3DTexture8* texture = MakeTexture(1, 1, {0x4080FF10u});
  for (const Case& c : cases) {
    ClearTo(0x80C86432u);
    SetBlend(c.src, c.dst);
    DrawQuad(1, 1, 2, 2, kWhite, texture);
    EXPECT_EQ(BackBuffer().At(2, 2), c.expected) << c.src << "/" << c.dst;
  }
  texture->Release();
}

TEST_F(RasterizerTest, AlphaTestRejectsAlphaZeroEvenWhereTheBlendWouldChangeThePixel) {
  // Red with alpha 0 next to green with alpha 1.
  IDirect3DTexture8* texture = MakeTexture(2, 1, {0x00FF0000u, 0x0100FF00u});
  for (bool blend : {true, false}) {
    ClearTo(kBackground);
    device_->SetRenderState(D3DRS_ALPHABLENDENABLE, blend);
    SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
    DrawQuad(0, 0, 2, 1, kWhite, texture);
    const d3d8test::Frame f = BackBuffer();
    EXPECT_EQ(f.At(0, 0), kBackground) << "blend " << blend;
    // With ONE/ONE blending, the alpha-1 green texel adds to the background, and green 0xFF + 0x14
    // saturates: 0xFF0AFF1E. With blending off, the texel is written as it is.
    EXPECT_EQ(f.At(1, 0), blend ? 0xFF0AFF1Eu : 0x0100FF00u) << "blend " << blend;
  }
  // With the test off the alpha-0 texel adds its red.
  device_->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
  device_->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  ClearTo(kBackground);
  DrawQuad(0, 0, 2, 1, kWhite, texture);
  // Red 0xFF plus the background's 0x0A saturates at 0xFF. Green and blue keep the background's
  // 0x14 and 0x1E, and alpha 0 + 0xFF gives 0xFF.
  EXPECT_EQ(BackBuffer().At(0, 0), 0xFFFF141Eu);
  texture->Release();
}

// Stage 1 adds the texture factor to the current colour. Its alpha op is disabled, so alpha comes
// from stage 0, and disabling stage 2 ends the stage chain after stage 1.
TEST_F(RasterizerTest, TextureFactorAddsSaturatingUntilStageOneIsDisabled) {
  IDirect3DTexture8* texture = MakeTexture(1, 1, {0xFFF01020u});
  device_->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_ADD);
  device_->SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
  device_->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TFACTOR);
  device_->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
  device_->SetTextureStageState(2, D3DTSS_COLOROP, D3DTOP_DISABLE);
  device_->SetRenderState(D3DRS_TEXTUREFACTOR, 0x00282828u);  // 40, 40, 40
  DrawQuad(0, 0, 2, 2, kWhite, texture);
  // Modulated by half-transparent diffuse first, then the factor: alpha stays the current one.
  DrawQuad(4, 0, 2, 2, 0x80FFFFFFu, texture);
  device_->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  DrawQuad(8, 0, 2, 2, kWhite, texture);
  const d3d8test::Frame f = BackBuffer();
  // Each channel gains the factor's 0x28: 0xF0 + 0x28 saturates to 0xFF, 0x10 + 0x28 = 0x38, and
  // 0x20 + 0x28 = 0x48.
  EXPECT_EQ(f.At(0, 0), 0xFFFF3848u);
  // (255, 56, 72) at alpha 128 over the untouched (transparent black) buffer.
  EXPECT_EQ(f.At(4, 0), 0x40801C24u);
  // This quad was drawn after stage 1 was disabled, so the texel comes through unchanged.
  EXPECT_EQ(f.At(8, 0), 0xFFF01020u);
  texture->Release();
}

// The fixture's device and Direct3D object are released, and device_ is set to null, before a 200
// x 200 device is created. That gives room for a viewport away from the origin.
TEST_F(RasterizerTest, ViewportClipsWhileCoordinatesStayAbsolute) {
  device_->Release();
  d3d_->Release();
  device_ = nullptr;
  CreateDevice(200, 200);
  IDirect3DTexture8* texture = MakeTexture(1, 1, {0xFF00FF00u});
  // The full-target green quad is clipped to the 50 x 50 viewport at (100, 100). Pixels outside it
  // keep the new buffer's zero contents, since nothing clears it.
  SetLogicalViewport(100, 100, 50, 50);
  DrawQuad(0, 0, 200, 200, kWhite, texture);
  device_->SetTexture(0, nullptr);
  // A rectangle at (100, 100) lands on the viewport's top-left corner.
  device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  DrawQuad(100, 100, 2, 2, 0xFFFF0000u, nullptr);
  const d3d8test::Frame f = BackBuffer();
  for (int y = 90; y < 160; ++y)
    for (int x = 90; x < 160; ++x) {
      const bool inside = x >= 100 && x < 150 && y >= 100 && y < 150;
      const bool red = x >= 100 && x < 102 && y >= 100 && y < 102;
      // Red is exactly the 2 x 2 block at (100, 100), which shows the coordinates are not offset
      // by the viewport origin.
      ASSERT_EQ(f.At(x, y), red ? 0xFFFF0000u : inside ? 0xFF00FF00u : 0u) << x << "," << y;
    }
  texture->Release();
}

// Each line must light every pixel between its two endpoints, both endpoints included, for
// horizontal, vertical and diagonal lines alike. The pixels just past each end, and the rows above
// and below, must stay black.
TEST_F(RasterizerTest, LineListLightsBothEndpointsAndNothingBeyond) {
  ClearTo(0xFF000000u);
  device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  const TestVertex lines[] = {{10, 10, 0, 0xFFFF0000u, 0, 0}, {20, 10, 0, 0xFFFF0000u, 0, 0},
                              {5, 30, 0, 0xFF00FF00u, 0, 0},  {5, 40, 0, 0xFF00FF00u, 0, 0},
                              {30, 30, 0, 0xFF0000FFu, 0, 0}, {40, 40, 0, 0xFF0000FFu, 0, 0}};
  ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_LINELIST, 3, lines, sizeof(TestVertex)), D3D_OK);
  const d3d8test::Frame f = BackBuffer();
  // The red line from x 10 to 20 lights 11 pixels; x 9 and x 21 stay black.
  for (int x = 9; x <= 21; ++x) EXPECT_EQ(f.At(x, 10), x >= 10 && x <= 20 ? 0xFFFF0000u : 0xFF000000u) << x;
  EXPECT_EQ(f.At(15, 9), 0xFF000000u);
  EXPECT_EQ(f.At(15, 11), 0xFF000000u);
  for (int y = 29; y <= 41; ++y) EXPECT_EQ(f.At(5, y), y >= 30 && y <= 40 ? 0xFF00FF00u : 0xFF000000u) << y;
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(f.At(30 + i, 30 + i), 0xFF0000FFu) << i;
  EXPECT_EQ(f.At(41, 41), 0xFF000000u);
}

// Endpoints at ±3e9 and a quad ±1e12 wide lie far outside the 64-pixel target, yet the visible
// rows must be fully covered.
TEST_F(RasterizerTest, GeometryFarOffScreenIsClippedNotWalked) {
  device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  const TestVertex line[2] = {{-3.0e9f, 5, 0, 0xFFFF0000u, 0, 0}, {3.0e9f, 5, 0, 0xFFFF0000u, 0, 0}};
  ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_LINELIST, 1, line, sizeof(TestVertex)), D3D_OK);
  DrawQuad(-1.0e12f, 10, 2.0e12f, 1, 0xFF00FF00u, nullptr);
  const d3d8test::Frame f = BackBuffer();
  for (int x = 0; x < 64; ++x) {
    EXPECT_EQ(f.At(x, 5), 0xFFFF0000u) << x;
    EXPECT_EQ(f.At(x, 10), 0xFF00FF00u) << x;
  }
  // Row 4 is touched by neither primitive and was never cleared, so it stays zero.
  EXPECT_EQ(f.At(3, 4), 0u);
  // A viewport starting at X 0xFFFFFFF0 with a width of 32 runs past 2^32, and SetViewport refuses
  // it.
  const D3DVIEWPORT8 wrapping{0xFFFFFFF0u, 0, 32, 32, 0, 1};
  EXPECT_EQ(device_->SetViewport(&wrapping), D3DERR_INVALIDCALL);
  // A count of 0x40000000 triangles, which the two-vertex array cannot supply, is refused.
  EXPECT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 0x40000000u, line, sizeof(TestVertex)), D3DERR_INVALIDCALL);
}

TEST_F(RasterizerTest, RotatedQuadCoversEveryPixelOnceAcrossItsSharedEdge) {
  // Adding 1 per covered pixel shows any pixel both triangles of the strip would draw.
  ClearTo(0xFF000000u);
  SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
  device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  // The 40 x 30 rectangle is turned 0.3 radians about (32, 32), so its shared diagonal crosses
  // pixels at all fractions.
  const float c = std::cos(0.3f), s = std::sin(0.3f);
  auto at = [&](float x, float y) { return TestVertex{32 + x * c - y * s, 32 + x * s + y * c, 0, 0x01010101u, 0, 0}; };
  const TestVertex quad[4] = {at(-20, -15), at(20, -15), at(-20, 15), at(20, 15)};
  ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(TestVertex)), D3D_OK);
  const d3d8test::Frame f = BackBuffer();
  int covered = 0;
  for (uint32_t p : f.pixels) {
    // Each covered pixel adds 0x01010101 to opaque black, and alpha saturates at 0xFF. A pixel
    // drawn by both triangles would read 0xFF020202 and fail this check.
    ASSERT_TRUE(p == 0xFF000000u || p == 0xFF010101u) << std::hex << p;
    covered += p == 0xFF010101u;
  }
  EXPECT_NEAR(covered, 40 * 30, 40);
}

TEST_F(RasterizerTest, GouraudColoursInterpolateAcrossTheTriangle) {
  device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  // From logical 0.5 to 51.5, so that pixel x's centre sits x pixels from the black edge.
  const TestVertex quad[4] = {{0.5f, 0, 0, 0xFF000000u, 0, 0}, {51.5f, 0, 0, 0xFFFF0000u, 0, 0},
                              {0.5f, 4, 0, 0xFF000000u, 0, 0}, {51.5f, 4, 0, 0xFFFF0000u, 0, 0}};
  ASSERT_EQ(device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(TestVertex)), D3D_OK);
  const d3d8test::Frame f = BackBuffer();
  // Red climbs 255 over 51 pixels, which is 5 a pixel: pixel 10, for example, must hold 50 = 0x32.
  for (int x = 0; x < 51; ++x) EXPECT_EQ(f.At(x, 2), 0xFF000000u | (static_cast<uint32_t>(5 * x) << 16)) << x;
}

}  // namespace

namespace {

// The test draws a 160 x 120 scene. TearDown turns every vector loop back on before the fixture's
// own teardown, because the switches are global.
class VectorPathTest : public DeviceFixture {
 protected:
  void SetUp() override { CreateDevice(160, 120); }
  void TearDown() override {
    UseVectors(Vectors::kAll);
    DeviceFixture::TearDown();
  }

  // Scaled, rotated, tinted sprites with both filters and the common blends, over the first
  // uSpan of the texture's width.
  d3d8test::Frame DrawScene(IDirect3DTexture8* texture, float uSpan) {
    ClearTo(0xFF204060u);
    const DWORD blends[3][2] = {{D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA}, {D3DBLEND_ONE, D3DBLEND_ONE},
                                {D3DBLEND_SRCALPHA, D3DBLEND_ONE}};
    // The filter alternates between point and bilinear, and the blend cycles through three pairs.
    // Sprites 3, 7 and 11 are turned by 1.2, 2.8 and 4.4 radians. Sizes run from 17 to 53, and
    // every third sprite, starting with sprite 2, is tinted.
    for (int i = 0; i < 12; ++i) {
      SetFilter(i % 2 ? D3DTEXF_LINEAR : D3DTEXF_POINT);
      SetBlend(blends[i % 3][0], blends[i % 3][1]);
      const float angle = i % 4 == 3 ? 0.4f * i : 0.0f, c = std::cos(angle), s = std::sin(angle);
      D3DMATRIX world{};
      world._11 = c;
      world._12 = s;
      world._21 = -s;
      world._22 = c;
      world._33 = world._44 = 1;
      world._41 = 10.0f + 11.3f * i;
      world._42 = 7.0f + 5.7f * i;
      device_->SetTransform(D3DTS_WORLD, &world);
      const float size = 17.0f + 9.0f * (i % 5);
      DrawQuad(0, 0, size, size * 0.8f, i % 3 == 2 ? 0xC0FFE0A0u : 0xFFFFFFFFu, texture, 0.05f, 0, 0.05f + 0.9f * uSpan, 1);
    }
    return BackBuffer();
  }
};

TEST_F(VectorPathTest, VectorLoopsMatchTheBaselineLoopsBitForBit) {
  // A narrow texture, and one wide enough that rows of sixteen pixels read their texels in
  // place (steps of up to two texels need 32 readable ones), both at the same texels a pixel.
  for (const UINT width : {37u, 150u}) {
    // uSpan = 37 / width makes both textures cover the same 0.9 * 37 texels across each sprite.
    // The two widths therefore differ only in how many texels lie beyond a row's end.
    const float uSpan = 37.0f / static_cast<float>(width);
    const UINT height = 29;
    std::vector<uint32_t> texels(width * height);
    for (size_t i = 0; i < texels.size(); ++i)
      texels[i] = static_cast<uint32_t>(i * 2654435761u) | (i % 7 == 0 ? 0xFF000000u : 0u);
    IDirect3DTexture8* texture = MakeTexture(width, height, texels);
    UseVectors(Vectors::kNone);
    // The plain loops give the reference frame. Each vector level must reproduce it pixel for
    // pixel.
    const d3d8test::Frame baseline = DrawScene(texture, uSpan);
    for (const Vectors level : {Vectors::kAll, Vectors::kUpToAvx2}) {
      UseVectors(level);
      const d3d8test::Frame fast = DrawScene(texture, uSpan);
      ASSERT_EQ(fast.pixels.size(), baseline.pixels.size());
      int differing = 0;
      for (size_t i = 0; i < fast.pixels.size(); ++i) differing += fast.pixels[i] != baseline.pixels[i];
      EXPECT_EQ(differing, 0) << width << " texels wide" << Named(level);
    }
    texture->Release();
  }
}

}  // namespace

namespace {

// The span shader's shortcuts for common states against its general path on the same states.
class FastPathTest : public DeviceFixture {
 protected:
  // TearDown turns the shortcuts and every vector loop back on, because both switches are global
  // and would otherwise carry into later tests.
  void SetUp() override { CreateDevice(160, 120); }
  void TearDown() override {
    d3d8::SetFastPathsDisabled(false);
    UseVectors(Vectors::kAll);
    DeviceFixture::TearDown();
  }
};

// Each case sets the filter, the source and destination blend, the U address mode, the vertex
// colour, the quad's placement and size, and the texture coordinates of its two opposite corners.
struct FastPathCase {
  const char* name;
  DWORD filter, src, dst, addressU;
  D3DCOLOR color;
  float x, y, w, h, u0, v0, u1, v1;
  bool factorStage;  // a second stage adding the texture factor
  float degrees;     // turned about its top left corner
  bool clearMargins = false;  // the texture's edges clear (zero alpha), one texel left alone in them
};

TEST_F(FastPathTest, ShortcutsMatchTheGeneralPathBitForBit) {
  constexpr DWORD kPoint = D3DTEXF_POINT, kLinear = D3DTEXF_LINEAR, kClamp = D3DTADDRESS_CLAMP, kWrap = D3DTADDRESS_WRAP;
  constexpr DWORD kSrc = D3DBLEND_SRCALPHA, kInv = D3DBLEND_INVSRCALPHA, kOne = D3DBLEND_ONE;
  constexpr float kHalfU = 0.5f / 32, kHalfV = 0.5f / 16;  // half a texel of the 32 x 16 texture
  const FastPathCase cases[] = {
      {"texel-exact point, white", kPoint, kSrc, kInv, kClamp, 0xFFFFFFFFu, 3, 2, 32, 16, 0, 0, 1, 1, false, 0},
      {"texel-exact point, tinted", kPoint, kSrc, kInv, kClamp, 0xC080FF40u, 3, 2, 32, 16, 0, 0, 1, 1, false, 0},
      {"bilinear at texel centres, tinted", kLinear, kSrc, kInv, kClamp, 0xE0FFC0A0u, 3, 2, 32, 16, 0, 0, 1, 1, false, 0},
      {"bilinear at texel centres across, between rows", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 3, 2.375f, 32, 16,
       0, 0, 1, 1, false, 0},
      {"bilinear between texel centres", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 3.5f, 2.25f, 32, 16, 0, 0, 1, 1, false, 0},
      {"bilinear halved at texel centres", kLinear, kSrc, kInv, kClamp, 0xC0FFFFFFu, 7, 4, 16, 8, -kHalfU, -kHalfV,
       1 - kHalfU, 1 - kHalfV, false, 0},
      {"bilinear quartered between rows", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 7, 4.3f, 7, 12, 0.01f, 0.02f, 0.97f,
       0.9f, false, 0},
      {"bilinear quartered, mirrored", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 9, 3.6f, 6, 10, 0.99f, 0.05f, 0.02f,
       0.95f, false, 0},
      {"bilinear magnified past both edges", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 0, 0, 150, 70, -0.2f, -0.1f, 1.3f,
       1.1f, false, 0},
      {"bilinear magnified, wrapped", kLinear, kSrc, kInv, kWrap, 0xFFA0FFFFu, 1, 1, 143, 61, -0.3f, 0, 1.4f, 1, false, 0},
      {"bilinear mirrored", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 2, 3, 97, 40, 1, 0, 0, 1, false, 0},
      {"point magnified, tinted", kPoint, kSrc, kInv, kClamp, 0x80FFFFFFu, 1, 1, 150, 75, 0, 0, 1, 1, false, 0},
      {"point minified", kPoint, kSrc, kInv, kClamp, 0xFFFFFFFFu, 5, 5, 13, 7, 0, 0, 1, 1, false, 0},
      {"additive, alpha tested", kLinear, kOne, kOne, kClamp, 0xFF80C0FFu, 1, 2, 131, 50, 0, 0, 1, 1, false, 0},
      {"source alpha added", kPoint, kSrc, kOne, kClamp, 0xC0FFFFFFu, 1, 2, 131, 50, 0, 0, 1, 1, false, 0},
      {"copy, alpha tested", kPoint, kOne, D3DBLEND_ZERO, kClamp, 0xFFFFFFFFu, 2, 1, 140, 90, 0, 0, 1, 1, false, 0},
      {"copy of rows that all pass the alpha test", kLinear, kOne, D3DBLEND_ZERO, kClamp, 0xFFFFFFFFu, 2, 1, 32, 8, 0, 0,
       1, 0.5f, false, 0},
      {"point, turned", kPoint, kSrc, kInv, kClamp, 0xC0FFE0A0u, 60, 10, 70, 50, 0, 0, 1, 1, false, 30},
      {"bilinear, turned", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 60, 10, 70, 50, 0, 0, 1, 1, false, 30},
      {"bilinear, turned the other way, wrapped", kLinear, kSrc, kInv, kWrap, 0xFFFFFFFFu, 30, 60, 90, 40, -0.5f, 0, 1.5f,
       1, false, -110},
      {"point, turned past the texture", kPoint, kSrc, kInv, kClamp, 0xFFFFFFFFu, 80, 5, 60, 60, -0.2f, -0.2f, 1.2f, 1.2f,
       false, 200},
      {"texture factor stage", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 0, 0, 140, 60, -0.1f, 0, 1.1f, 1, true, 0},
      {"clear margins, texel-exact point", kPoint, kSrc, kInv, kClamp, 0xFFFFFFFFu, 3, 2, 32, 16, 0, 0, 1, 1, false, 0,
       true},
      {"clear margins, point minified, source alpha added", kPoint, kSrc, kOne, kClamp, 0xC0FFFFFFu, 5, 5, 13, 7, 0, 0,
       1, 1, false, 0, true},
      {"clear margins, bilinear minified past twice", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 3, 2.3f, 11, 6, 0.01f,
       0, 0.98f, 1, false, 0, true},
      {"clear margins, bilinear between texel centres, tinted", kLinear, kSrc, kInv, kClamp, 0xC080FF40u, 3.5f, 2.25f,
       32, 16, 0, 0, 1, 1, false, 0, true},
      {"clear margins, bilinear magnified over chunks", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 1, 1, 157, 70, 0.02f,
       0, 0.97f, 1, false, 0, true},
      {"clear margins, bilinear mirrored", kLinear, kSrc, kInv, kClamp, 0xFFFFFFFFu, 2, 3, 97, 40, 1, 0, 0, 1, false, 0,
       true},
      {"clear margins, bilinear past the edges, wrapped", kLinear, kSrc, kInv, kWrap, 0xFFFFFFFFu, 1, 1, 143, 61, -0.3f,
       0, 1.4f, 1, false, 0, true},
  };
  // Alpha is 0 only on every fifth texel of rows 8 to 15. Elsewhere, every third texel is 0x7F and
  // the rest are 0xFF.
  std::vector<uint32_t> texels(32 * 16);
  for (size_t i = 0; i < texels.size(); ++i) {
    // Clear texels only in the lower half, so that some runs pass the alpha test whole.
    const uint32_t alpha = i % 5 == 0 && i >= 32 * 8 ? 0u : i % 3 == 0 ? 0x7Fu : 0xFFu;
    texels[i] = (static_cast<uint32_t>(i * 2654435761u) & 0x00FFFFFFu) | alpha << 24;
  }
  IDirect3DTexture8* texture = MakeTexture(32, 16, texels);
  // In the margined copy, rows 0 to 1 and columns 0 to 5 and 27 to 31 lose their alpha, except
  // texel (3, 9).
  std::vector<uint32_t> margined = texels;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x)
      if ((y < 2 || x < 6 || x >= 27) && !(x == 3 && y == 9)) margined[static_cast<size_t>(y) * 32 + x] &= 0x00FFFFFFu;
  IDirect3DTexture8* marginTexture = MakeTexture(32, 16, margined);
  // Each draw starts from ApplyDisplayStates and then applies the case's filter, blend and U
  // address. It also decides whether stage 1 adds the factor 0x302010.
  auto draw = [&](const FastPathCase& c) {
    ApplyDisplayStates();
    SetFilter(c.filter);
    SetBlend(c.src, c.dst);
    device_->SetTextureStageState(0, D3DTSS_ADDRESSU, c.addressU);
    device_->SetTextureStageState(1, D3DTSS_COLOROP, c.factorStage ? D3DTOP_ADD : D3DTOP_DISABLE);
    device_->SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
    device_->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    device_->SetRenderState(D3DRS_TEXTUREFACTOR, 0x00302010u);
    ClearTo(0xFF204060u);
    // Twice, the second over the first, so the blends meet varied destinations.
    for (const float shift : {0.0f, 1.0f}) {
      // The quad is drawn at the origin and moved by the world translation, so the turn is about
      // its top-left corner. The second pass is moved by (5, 3) so that it lands over the first.
      const float angle = c.degrees * 3.14159265f / 180.0f;
      D3DMATRIX world{};
      world._11 = world._22 = std::cos(angle);
      world._12 = std::sin(angle);
      world._21 = -world._12;
      world._33 = world._44 = 1;
      world._41 = c.x + 5 * shift;
      world._42 = c.y + 3 * shift;
      device_->SetTransform(D3DTS_WORLD, &world);
      DrawQuad(0, 0, c.w, c.h, c.color, c.clearMargins ? marginTexture : texture, c.u0, c.v0, c.u1, c.v1);
    }
    return BackBuffer();
  };
  // For every vector level and case, the same draw runs with the shortcuts on and then off. The
  // frames must match exactly, and more than 50 pixels must differ from the clear colour, which
  // proves the case drew something.
  for (const Vectors level : kEveryVectorLevel) {
    UseVectors(level);
    for (const FastPathCase& c : cases) {
      d3d8::SetFastPathsDisabled(false);
      const d3d8test::Frame fast = draw(c);
      d3d8::SetFastPathsDisabled(true);
      const d3d8test::Frame general = draw(c);
      ASSERT_EQ(fast.pixels.size(), general.pixels.size());
      int differing = 0, drawn = 0;
      for (size_t i = 0; i < fast.pixels.size(); ++i) {
        differing += fast.pixels[i] != general.pixels[i];
        drawn += general.pixels[i] != 0xFF204060u;
      }
      EXPECT_EQ(differing, 0) << c.name << Named(level);
      EXPECT_GT(drawn, 50) << c.name;
    }
  }
  texture->Release();
  marginTexture->Release();
}

// Rows minified past sixteen times take gathered taps in place of the rows' pre-pass.
TEST_F(FastPathTest, RowsMinifiedPastSixteenTimesMatchTheGeneralPath) {
  std::vector<uint32_t> texels(700 * 8);
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint32_t>(i * 2654435761u) | 0x80000000u;
  // Setting the top bit gives every texel an alpha of at least 0x80.
  IDirect3DTexture8* texture = MakeTexture(700, 8, texels);
  auto draw = [&] {
    ApplyDisplayStates();
    SetFilter(D3DTEXF_LINEAR);
    ClearTo(0xFF204060u);
    // The quad spans 0.997 * 700 ≈ 698 texels over 37 pixels, about 18.9 texels a pixel, which is
    // past sixteen.
    DrawQuad(3, 2.3f, 37, 5, 0xFFFFFFFFu, texture, 0.001f, 0.02f, 0.998f, 0.97f);
    return BackBuffer();
  };
  for (const Vectors level : kEveryVectorLevel) {
    UseVectors(level);
    d3d8::SetFastPathsDisabled(false);
    const d3d8test::Frame fast = draw();
    d3d8::SetFastPathsDisabled(true);
    const d3d8test::Frame general = draw();
    int differing = 0;
    for (size_t i = 0; i < fast.pixels.size(); ++i) differing += fast.pixels[i] != general.pixels[i];
    EXPECT_EQ(differing, 0) << Named(level);
    // Pixel (20, 4) lies inside the quad, which covers x 3 to 40 and y 2.3 to 7.3, so it must have
    // been drawn.
    EXPECT_NE(fast.At(20, 4), 0xFF204060u);
  }
  texture->Release();
}

// The widest texture squeezed into a few pixels, turned or not, repeated many times over: the
// vector loops' per-step texel strides must not overflow where a row is too short to take a step.
TEST_F(FastPathTest, AWideTextureSqueezedIntoAFewPixelsKeepsItsColour) {
  constexpr D3DCOLOR kTexel = 0xFF336699u;
  // Every texel has the same colour, so any filter, address mode or repeat count must give kTexel
  // wherever the quad covers a pixel.
  IDirect3DTexture8* texture = MakeTexture(4096, 4, std::vector<uint32_t>(4096 * 4, kTexel));
  for (const bool general : {false, true})
    for (const Vectors level : kEveryVectorLevel) {
      UseVectors(level);
      d3d8::SetFastPathsDisabled(general);
      for (const DWORD filter : {D3DTEXF_POINT, D3DTEXF_LINEAR})
        for (const DWORD address : {D3DTADDRESS_CLAMP, D3DTADDRESS_WRAP})
          for (const float degrees : {0.0f, 30.0f})
            for (const float width : {1.0f, 3.0f, 9.0f})
              for (const float repeats : {1.0f, 900.0f}) {
                SetFilter(filter);
                device_->SetTextureStageState(0, D3DTSS_ADDRESSU, address);
                device_->SetTextureStageState(0, D3DTSS_ADDRESSV, address);
                const float angle = degrees * 3.14159265f / 180.0f, c = std::cos(angle), s = std::sin(angle);
                D3DMATRIX world{};
                world._11 = world._22 = c;
                world._12 = s;
                world._21 = -s;
                world._33 = world._44 = 1;
                world._41 = world._42 = 20;
                device_->SetTransform(D3DTS_WORLD, &world);
                ClearTo(0xFF204060u);
                // With 900 repeats, u crosses 900 * 4096 texel widths over at most 9 pixels.
                DrawQuad(0, 0, width, 4, 0xFFFFFFFFu, texture, 0, 0, repeats, repeats);
                if (degrees == 0.0f) {
                  // Only unturned draws are checked. The world translation of (20, 20) puts pixel
                  // (20, 21) inside the 4-pixel-tall quad.
                  EXPECT_EQ(BackBuffer().At(20, 21), kTexel) << width << " px, " << repeats << " repeats"
                                                             << (general ? ", general path" : "") << Named(level);
                }
              }
    }
  texture->Release();
}

// Drawing skips a texture's clear margins as they were when it was last drawn: every way of
// changing its texels afterwards must show.
TEST_F(FastPathTest, TexelsChangedAfterADrawAreDrawnAsTheyAreNow) {
  constexpr D3DCOLOR kBackground = 0xFF204060u, kPainted = 0xFFC03010u;
  IDirect3DSurface8* backBuffer = nullptr;
  ASSERT_EQ(device_->GetRenderTarget(&backBuffer), D3D_OK);
  struct Change {
    const char* name;
    DWORD usage;
    D3DPOOL pool;
  };
  // The texture's texels are changed in one of two ways: a lock and write on a managed texture, or
  // a clear of a default-pool render target.
  for (const Change& change : {Change{"locked and written", 0, D3DPOOL_MANAGED},
                               Change{"cleared as a render target", D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT}}) {
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device_->CreateTexture(32, 16, 1, change.usage, D3DFMT_A8R8G8B8, change.pool, &texture), D3D_OK);
    IDirect3DSurface8* level = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &level), D3D_OK);
    auto paint = [&](D3DCOLOR color) {
      if (change.usage & D3DUSAGE_RENDERTARGET) {
        // The clear goes to the texture's level, and the back buffer is set as the target again so
        // that later draws and reads use the screen.
        ASSERT_EQ(device_->SetRenderTarget(level, nullptr), D3D_OK);
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, color, 1.0f, 0), D3D_OK);
        ASSERT_EQ(device_->SetRenderTarget(backBuffer, nullptr), D3D_OK);
        return;
      }
      D3DLOCKED_RECT locked;
      ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
      for (int y = 0; y < 16; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch), 32, color);
      ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
    };
    for (const DWORD filter : {D3DTEXF_POINT, D3DTEXF_LINEAR}) {
      // Transparent white makes the first draw leave pixel (10, 10) as background. The later
      // opaque paint must then show at the same pixel.
      paint(0x00FFFFFFu);
      ApplyDisplayStates();
      SetFilter(filter);
      ClearTo(kBackground);
      DrawQuad(3, 2, 32, 16, 0xFFFFFFFFu, texture);
      // Pixel (10, 10) lies inside the quad, which covers x 3 to 34 and y 2 to 17.
      EXPECT_EQ(BackBuffer().At(10, 10), kBackground) << change.name;
      paint(kPainted);
      DrawQuad(3, 2, 32, 16, 0xFFFFFFFFu, texture);
      EXPECT_EQ(BackBuffer().At(10, 10), kPainted) << change.name << (filter == D3DTEXF_LINEAR ? ", bilinear" : "");
    }
    level->Release();
    texture->Release();
  }
  backBuffer->Release();
}

}  // namespace
