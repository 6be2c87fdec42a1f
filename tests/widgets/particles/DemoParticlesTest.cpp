// The demo data's particle definitions define every effect the game asks for, with images that exist.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ParticleFixture.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/win32/Utf8.h"
#include "render/DisplayDX.h"
#include "render/images/ImageLoaderDX.h"
#include "shell/files/ArchivePassword.h"
#include "shell/files/FileSystemWin32.h"
#include "tests/framework/DeviceFrame.h"
#include "tests/support/SourceFolder.h"
#include "widgets/particles/ParticleLibrary.h"
#include "widgets/particles/ParticleRect.h"

namespace zs::particletest {
namespace {

using DemoParticlesTest = ParticleTest;

using test::SourceFolder;

// A data file stands either in the source's assets or among the images the build draws
// (the build folder's generated/art, next to the tests' working folder).
bool AssetExists(const std::string& assets, std::wstring name) {
  for (wchar_t& c : name) c = c == L'\\' ? L'/' : c;
  const std::string relative = WideToUtf8(name);
  const std::filesystem::path generated = test::BuildFolder() / "generated" / "art";
  return std::filesystem::exists(std::filesystem::path(assets) / relative) ||
         std::filesystem::exists(generated / relative);
}

TEST_F(DemoParticlesTest, EveryEffectTheGameUsesIsDefinedWithItsImages) {
  const std::string source = SourceFolder();
  ASSERT_FALSE(source.empty()) << "the source folder is not known";
  const std::string assets = source + "/assets";
  std::ifstream file(assets + "/xml/Particles.xml", std::ios::binary);
  ASSERT_TRUE(file.good());
  std::stringstream text;
  text << file.rdbuf();
  XmlMutableData document;
  ASSERT_TRUE(document.ParseNarrow(text.str(), L""));
  defined_ = {2, 3, 10, 11, 12, 13, 14, 15, 16};
  ASSERT_TRUE(GetParticleLibrary().LoadParticleDocument(document));
  for (int32_t id : defined_) {
    SCOPED_TRACE(id);
    const ParticleSystemTemplate& t = *GetParticleLibrary().GetTemplate(id);
    EXPECT_GT(t.poolSize, 0);
    EXPECT_EQ(t.particleCount, 1);
    EXPECT_EQ(t.particles[0].isSprite, 1);
    EXPECT_TRUE(!t.animationRgb.empty() || !t.animationListRgb.empty());
    if (!t.animationRgb.empty()) {
      EXPECT_TRUE(AssetExists(assets, t.animationRgb));
    }
    for (const std::wstring& rgb : t.animationListRgb) EXPECT_TRUE(AssetExists(assets, rgb));
  }
  EXPECT_EQ(GetParticleLibrary().GetTemplate(15)->links.size(), 1u);
}

// Read as the game reads it, through the resource manager over the packed data.zip the build
// made, each effect puts lit pixels on the screen around where it plays.
TEST_F(DemoParticlesTest, TheDemoEffectsDrawOnTheScreen) {
  const std::filesystem::path bin = test::BinFolder();
  ASSERT_TRUE(std::filesystem::exists(bin / "data.zip")) << "no data.zip in " << bin;
  DisplayDX display;
  ASSERT_TRUE(test::InitTestDevice(display));
  ImageLoaderDX images;
  images.SetDevice(display.GetDevice());
  FileSystemWin32 files;
  files.SetGameFolder(Utf8ToWide(bin.string()));
  files.OpenArchive(L"data.zip", GetArchivePassword().c_str());
  files.SetUserFolder(nullptr);
  ResourceManager resources(&images, &display, &files);
  SetResourceManager(&resources);
  defined_ = {2, 3, 10, 11, 12, 13, 14, 15, 16};
  ASSERT_TRUE(GetParticleLibrary().LoadParticleFile(L"xml/Particles.xml"));
  ASSERT_NE(GetParticleLibrary().GetTemplate(10)->animation, nullptr);
  EXPECT_EQ(GetParticleLibrary().GetTemplate(10)->animation->GetCelCount(), 4);

  for (int32_t id : {2, 3, 10, 11, 12, 13, 14, 15}) {
    SCOPED_TRACE(id);
    ParticleRect effect;
    effect.GetSystem(0, id);
    // The winner's effects are made for where the end-game ceremony puts them, a room's Dazzle
    // for a dressing room's corner.
    Point at(400, 300);
    if (id == 14 || id == 15) at = Point(0, -100);
    if (id == 3) at = Point(330, 0);
    effect.SetPosition(at);
    root_->AddChild(&effect);
    for (int frame = 0; frame < 30; ++frame) {
      AdvanceFrame(16);
      root_->Cycle();
    }
    d3d8test::Frame frame;
    ASSERT_TRUE(test::RenderFrame(*root_, display, frame));
    int lit = 0;
    for (int y = 100; y < 500; ++y) {
      for (int x = 200; x < 600; ++x) lit += (frame.At(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
    }
    EXPECT_GT(lit, 10);
    effect.RemoveItem(true);
  }
  SetResourceManager(nullptr);
}

}  // namespace
}  // namespace zs::particletest
