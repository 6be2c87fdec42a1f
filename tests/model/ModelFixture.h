// Scaffolding of the model display tests: a live root with a hand-moved clock, a private game
// folder with a resource manager over it, the definition registry as a new one with the clothing
// tags, and on demand the CPU device with real image decoding, so layers are drawn and read back.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "framework/resources/ResourceManager.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "render/DisplayDX.h"
#include "render/images/ImageLoaderDX.h"
#include "tests/framework/DeviceFrame.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/ResourceFixture.h"
#include "tools/artpaint/PngPaint.h"

namespace modeltest {

class ModelTest : public zs::itemtest::FrameworkTest, protected zs::test::GameFolderResources {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes "<defs>" + body + "</defs>" as the named file and loads it into the registry.
  void Define(const std::string& file, const std::string& body);
  // Writes a resource file of "image" elements (given whole) and reads it into the manager.
  void DefineImages(const std::string& elements);
  // From here on images are decoded for real onto a CPU device of 800 x 600, which draws.
  void UseDevice();
  // Writes a PNG of one colour (ARGB) into the game folder.
  void WriteSolidPng(const std::string& name, int width, int height, uint32_t argb);
  void WritePng(const std::string& name, int width, int height, const artpaint::Painter& paint);
  // Draws the root on the device and reads the frame back.
  bool Render(d3d8test::Frame& frame, uint32_t clearArgb = 0xFF000000u);
  // How many lines logged since the test began contain the text.
  int CountLogged(const std::wstring& text) const;

  std::unique_ptr<zs::DisplayDX> device_;
  std::unique_ptr<zs::ImageLoaderDX> deviceImages_;
};

// Writes the frame as a PNG (for a human look) next to the test program; false on failure.
bool SaveFrame(const d3d8test::Frame& frame, const std::filesystem::path& path);

}  // namespace modeltest
