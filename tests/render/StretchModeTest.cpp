// Choice of the stretched full-screen mode and the fit of the logical frame into it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/win32/WinMessageBox.h"
#include "render/DisplayDX.h"

namespace zs {
namespace {

// Builds a 60 Hz mode with X8R8G8B8 by default. In "nothing qualifies" the R5G6B5 1280 x 800 mode
// would hold 800 x 600 within the monitor yet is not chosen, so the format is part of the choice.
D3DDISPLAYMODE Mode(UINT w, UINT h, D3DFORMAT format = D3DFMT_X8R8G8B8) { return {w, h, 60, format}; }

// The return value and the chosen size are checked separately: "fallback to any aspect" expects
// false but still a mode of 800 x 600. In "later of equal areas" all three modes hold 700 x 700,
// and 1024 x 768 and 768 x 1024 tie at 786432 pixels, below 1280 x 720's 921600, so the later one
// wins.
TEST(StretchModeTest, ChoiceTable) {
  const std::vector<D3DDISPLAYMODE> wide = {
      Mode(640, 480),  Mode(800, 600),  Mode(1024, 768), Mode(1280, 800),
      Mode(1440, 900), Mode(1680, 1050), Mode(1280, 800, D3DFMT_R5G6B5), Mode(1920, 1200)};
  const struct {
    const char* what;
    std::vector<D3DDISPLAYMODE> modes;
    int monitorW, monitorH, logicalW, logicalH;
    bool result;
    int w, h;
  } cases[] = {
      // The smallest mode of the monitor's 16:10 aspect that holds 800 x 600.
      {"aspect match", wide, 1920, 1200, 800, 600, true, 1280, 800},
      // Nothing of the aspect holds the logical size: any mode up to the monitor's area.
      {"fallback to any aspect", {Mode(1024, 768), Mode(800, 600), Mode(1280, 720)}, 1920, 1200,
       800, 600, false, 800, 600},
      {"fallback takes the smaller area", {Mode(1024, 768), Mode(1280, 720)}, 1920, 1200, 800,
       600, true, 1024, 768},
      // Equal areas: the later mode wins.
      {"later of equal areas", {Mode(1024, 768), Mode(1280, 720), Mode(768, 1024)}, 1920, 1200,
       700, 700, true, 768, 1024},
      {"nothing qualifies", {Mode(640, 480), Mode(1280, 800, D3DFMT_R5G6B5)}, 1920, 1200, 800,
       600, false, -1, -1},
      {"larger than the monitor", {Mode(2560, 1600)}, 1920, 1200, 800, 600, false, -1, -1},
  };
  for (const auto& c : cases) {
    // Starting at -1 shows that a case with no qualifying mode leaves both outputs untouched.
    int w = -1, h = -1;
    EXPECT_EQ(DisplayDX::ChooseStretchModeFrom(c.modes, c.monitorW, c.monitorH, c.logicalW,
                                               c.logicalH, w, h),
              c.result)
        << c.what;
    EXPECT_EQ(w, c.w) << c.what;
    EXPECT_EQ(h, c.h) << c.what;
  }
}

// The scale is the smaller of the two ratios: for 1280 x 1024 over 800 x 600 that is min(1.6,
// 1.707) = 1.6, and 600 * 1.6 = 960 leaves bars of (1024 - 960) / 2 = 32 above and below. A fit
// just above 1, as 1.05, stays at 1.0 with the frame centred.
TEST(StretchModeTest, FitFactorAndBars) {
  const struct {
    int sw, sh, lw, lh;
    float scale, x, y;
  } cases[] = {
      {1280, 800, 800, 600, 1.3333334f, 106.0f, 0.0f},  // pillar-boxed: bars left and right
      {1920, 1200, 800, 600, 2.0f, 160.0f, 0.0f},
      {1280, 720, 800, 600, 1.2f, 160.0f, 0.0f},  // 1.2f * 800 is a hair above 960: bars of one width
      {840, 630, 800, 600, 1.0f, 20.0f, 15.0f},  // fit 1.05: unscaled and centred
      {800, 600, 800, 600, 1.0f, 0.0f, 0.0f},
      {1280, 1024, 800, 600, 1.6f, 0.0f, 32.0f},  // letter-boxed
  };
  for (const auto& c : cases) {
    float scale = 0, x = 0, y = 0;
    DisplayDX::StretchFit(c.sw, c.sh, c.lw, c.lh, scale, x, y);
    EXPECT_FLOAT_EQ(scale, c.scale) << c.sw << "x" << c.sh;
    EXPECT_FLOAT_EQ(x, c.x) << c.sw << "x" << c.sh;
    EXPECT_FLOAT_EQ(y, c.y) << c.sw << "x" << c.sh;
  }
}

TEST(DisplayDXTest, NoDirect3DShowsTheMessageAndFails) {
  // The hook makes Direct3D creation fail; the display's scope closes before ResetHooks, so its
  // destructor also runs with the hook set.
  d3d8test::SetDirect3DUnavailable(true);
  ClearRecordedMessageBoxes();
  {
    DisplayDX display;
    EXPECT_FALSE(display.Init(800, 600, false, false, false));
    EXPECT_EQ(display.GetWindow(), nullptr);
  }
  d3d8test::ResetHooks();
  const auto boxes = GetRecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"can't create Direct3D, is dx8.1 installed?");
  EXPECT_EQ(boxes[0].caption, L"error");
}

TEST(DisplayDXTest, SupportedFormatsBeforeAnyDevice) {
  DisplayDX display;
  // Before Init there is no device, so the answers come from defaults: formats 0 to 12 map as
  // listed, and the caps give power-of-two textures up to 512 wide, which rules out a width of
  // 300.
  const int expected[] = {0, 1, 0, 3, 3, 5, 6, 7, 8, 8, 10, 10, 0};
  for (int format = 0; format <= 12; ++format)
    EXPECT_EQ(display.GetSupportedFormat(format), expected[format]) << format;
  const DisplayCaps caps = display.GetCaps();
  EXPECT_EQ(caps.maxTextureWidth, 512);
  EXPECT_TRUE(caps.powerOfTwo);
  EXPECT_FALSE(IsTextureSizeSupported(display, 300, 256));
  EXPECT_TRUE(IsTextureSizeSupported(display, 512, 2));
  EXPECT_FALSE(IsTextureSizeSupported(display, 1, 1));
  EXPECT_EQ(display.GetColor(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace zs
