// Scaffolding of the screen actor tests: a live root with a hand-moved frame clock, a resource
// manager over a private game folder with a fake image decoder, and frames read back from the
// CPU device.
#pragma once

#include <cstdint>
#include <string>

#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "render/DisplayDX.h"
#include "tests/framework/DeviceFrame.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/ResourceFixture.h"
#include "tests/render/FakeDisplay.h"
#include "tests/support/ColorMatch.h"

namespace zs::screentest {

class ScreensTest : public itemtest::FrameworkTest, protected test::GameFolderResources {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Moves the frame clock to the time in steps, cycling the root at each step.
  void RunUntil(uint32_t ms, uint32_t stepMs = 10);
  // How many kept log lines hold the text.
  static int CountLogLines(const std::wstring& text);
};

using test::RenderFrame;
using test::SolidTexture;
// Colour channels within the tolerance (alpha is not compared).
inline bool Near(uint32_t argb, uint32_t expected, int tolerance = 3) { return test::ColorsNear(argb, expected, tolerance); }

}  // namespace zs::screentest
