// The demo data end to end: the packed archive, the image loader on the device, the resource
// manager, and cels drawn on the CPU device and read back from the presented frame.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "framework/resources/ResAnim.h"
#include "framework/resources/ResFont.h"
#include "framework/resources/ResourceManager.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/win32/Utf8.h"
#include "render/DisplayDX.h"
#include "render/fonts/Font.h"
#include "render/images/ImageLoaderDX.h"
#include "render/pixels/PixelFormat.h"
#include "shell/files/ArchivePassword.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/geometry/Rect.h"
#include "tests/support/ColorMatch.h"
#include "tests/support/SourceFolder.h"

namespace zs::test {
namespace {

bool Near(uint32_t argb, uint32_t expected) { return ColorsNear(argb, expected, 3); }

// The packed demo data as the game opens it: the display on the CPU device, its image loader and
// the archive in the game folder, under a resource manager set as the process's one.
struct PackedDemo {
  void Open(const std::filesystem::path& bin) {
    ASSERT_TRUE(display.Init(800, 600, false, false, false));
    images.SetDevice(display.GetDevice());
    files.SetGameFolder(Utf8ToWide(bin.string()));
    files.SetUserFolder(nullptr);
    files.OpenArchive(L"data.zip", GetArchivePassword().c_str());
    resources = std::make_unique<ResourceManager>(&images, &display, &files);
    SetResourceManager(resources.get());
  }
  ~PackedDemo() { SetResourceManager(nullptr); }

  DisplayDX display;
  ImageLoaderDX images;
  FileSystemWin32 files;
  std::unique_ptr<ResourceManager> resources;
};

TEST(ResourcePipelineTest, DemoCelsDrawFromThePackedData) {
  const std::filesystem::path bin = test::BinFolder();
  ASSERT_TRUE(std::filesystem::exists(bin / "data.zip")) << "no data.zip in " << bin;
  d3d8test::ResetHooks();
  PackedDemo demo;
  ASSERT_NO_FATAL_FAILURE(demo.Open(bin));
  ResourceManager& resources = *demo.resources;
  DisplayDX& display = demo.display;
  ASSERT_TRUE(resources.LoadResources(L"xml/Resources.xml:appResources"));

  ResAnim* button = resources.GetAnim(L"button");
  ASSERT_NE(button, nullptr);
  ResAnim* background = resources.GetAnim(L"background");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetImage()->GetFormat(), R5G6B5);

  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.Clear(0, 0, 0, 255);
  // The third cel of the strip is the pressed state; the first the normal one.
  button->GetCelSurface(0, 2)->Draw(display, nullptr, Rect(100, 100, 120, 40));
  button->GetCelSurface(0, 0)->Draw(display, nullptr, Rect(300, 100, 120, 40));
  display.FinishFrame();
  d3d8test::Frame frame;
  ASSERT_TRUE(d3d8test::ReadPresentedFrame(frame, display.GetDevice()));
  EXPECT_TRUE(Near(frame.At(160, 120), 0xAA326E)) << std::hex << frame.At(160, 120);
  EXPECT_TRUE(Near(frame.At(360, 120), 0xE65A96)) << std::hex << frame.At(360, 120);
  EXPECT_TRUE(Near(frame.At(100, 100), 0x3C1428)) << std::hex << frame.At(100, 100);
  EXPECT_TRUE(Near(frame.At(250, 120), 0x000000)) << std::hex << frame.At(250, 120);

  resources.UnloadAll(true);
  d3d8test::ResetHooks();
}

// The demo fonts name their TrueType file relative to the game folder, which is the current
// directory when the game runs; the first load bakes the cache into "fonts" there.
TEST(ResourcePipelineTest, DemoFontsLoadInTheGameFolder) {
  const std::filesystem::path bin = test::BinFolder();
  ASSERT_TRUE(std::filesystem::exists(bin / "data.zip")) << "no data.zip in " << bin;
  ASSERT_TRUE(std::filesystem::exists(bin / "fonts" / "DejaVuSans.ttf")) << "no demo font in " << bin;
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(bin);
  {
    d3d8test::ResetHooks();
    PackedDemo demo;
    ASSERT_NO_FATAL_FAILURE(demo.Open(bin));
    EXPECT_TRUE(demo.resources->LoadResources(L"xml/Resources.xml:appResources"));
    ResFont* body = demo.resources->GetFontById(L"fontBody");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetFont()->Measure(L"Play", 0).y, 16);
    EXPECT_GT(body->GetFont()->Measure(L"Play", 0).x, 10);
  }
  d3d8test::ResetHooks();
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace zs::test
