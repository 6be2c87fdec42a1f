// The statistics overlay: text in the overlay colour at (10, 10) of the presented frame.
#include <gtest/gtest.h>

#include "platform/d3d8/D3D8TestHooks.h"
#include "render/DisplayDX.h"

namespace zs {
namespace {

int LitPixels(const d3d8test::Frame& frame, int x0, int y0, int x1, int y1) {
  int lit = 0;
  for (int y = y0; y < y1 && y < frame.height; ++y)
    for (int x = x0; x < x1 && x < frame.width; ++x) lit += (frame.At(x, y) & 0x00FFFFFFu) != 0;
  return lit;
}

TEST(DisplayOverlay, DrawsItsTextOnlyWhenSwitchedOn) {
  DisplayDX display;
  ASSERT_TRUE(display.Init(320, 240, false, false, false));
  display.SetOverlayText(L"overlay");
  d3d8test::Frame frame;
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.FinishFrame();
  ASSERT_TRUE(d3d8test::ReadPresentedFrame(frame, display.GetDevice()));
  EXPECT_EQ(LitPixels(frame, 0, 0, 320, 240), 0);

  display.SetDebugOverlay(true);
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.FinishFrame();
  ASSERT_TRUE(d3d8test::ReadPresentedFrame(frame, display.GetDevice()));
  EXPECT_GT(LitPixels(frame, 10, 10, 200, 26), 20);  // the text line
  EXPECT_GT(LitPixels(frame, 10, 26, 320, 90), 20);  // the statistics lines below it
  EXPECT_EQ(LitPixels(frame, 0, 0, 9, 240), 0);      // nothing left of x 10
  EXPECT_EQ(LitPixels(frame, 0, 0, 320, 9), 0);      // nothing above y 10
}

}  // namespace
}  // namespace zs
