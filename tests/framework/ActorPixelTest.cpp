// Actors drawn through the Direct3D display on the CPU device, read back from the presented frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "FrameworkFixture.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "render/DisplayDX.h"
#include "tests/framework/DeviceFrame.h"
#include "tests/support/ColorMatch.h"

namespace zs::itemtest {
namespace {

using ActorPixelTest = FrameworkTest;

bool Near(uint32_t argb, uint32_t expected) { return test::ColorsNear(argb, expected, 3); }

TEST_F(ActorPixelTest, ActorsAndTheirChildrenReachTheScreen) {
  DisplayDX display;
  ASSERT_TRUE(test::InitTestDevice(display));
  Actor panel(L"panel"), badge(L"badge"), hidden(L"hidden");
  root_->AddChild(&panel);
  panel.AddChild(&badge);
  panel.AddChild(&hidden);
  panel.SetSurface(test::SolidTexture(display, 40, 20, 0xFFFF0000u));
  badge.SetSurface(test::SolidTexture(display, 10, 10, 0xFF00FF00u));
  hidden.SetSurface(test::SolidTexture(display, 10, 10, 0xFF0000FFu));
  ASSERT_TRUE(panel.GetSurface());
  panel.SetPosition(Point(100, 50));
  panel.SetOrigin(Point(20, 10));  // centred on its position
  badge.SetPosition(Point(30, 0));
  badge.SetAlpha(128);
  hidden.SetAlpha(0);

  d3d8test::Frame frame;
  ASSERT_TRUE(test::RenderFrame(*root_, display, frame));

  EXPECT_TRUE(Near(frame.At(80, 40), 0xFF0000)) << std::hex << frame.At(80, 40);     // panel's top left
  EXPECT_TRUE(Near(frame.At(79, 40), 0x000000)) << std::hex << frame.At(79, 40);
  EXPECT_TRUE(Near(frame.At(119, 59), 0xFF0000)) << std::hex << frame.At(119, 59);   // bottom right
  EXPECT_TRUE(Near(frame.At(115, 45), 0x7F8000)) << std::hex << frame.At(115, 45);   // badge at half alpha
  EXPECT_TRUE(Near(frame.At(85, 45), 0xFF0000)) << std::hex << frame.At(85, 45);     // hidden: not drawn
  panel.RemoveItem(true);
}

}  // namespace
}  // namespace zs::itemtest
