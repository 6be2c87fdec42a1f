/*
 * Checks the demo data the game ships with. The first test points the fixture's manager at the
 * source tree's assets folder. The second opens the packed data.zip in the binary folder under its
 * own manager, which is built on a CodecImageLoader. Both read the appResources section of
 * xml/Resources.xml before they ask for definitions, strings or decoded images.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceDef.h"
#include "framework/resources/XmlData.h"
#include "platform/win32/Utf8.h"
#include "shell/files/ArchivePassword.h"
#include "tests/framework/ResourceFixture.h"
#include "tests/support/SourceFolder.h"

namespace zs::test {
namespace {

using DemoResourcesTest = ResourceTest;

// The demo data's resource file reads as the game reads it at start.
TEST_F(DemoResourcesTest, ApplicationResourcesDefineImagesFontsAndStrings) {
  const std::string source = SourceFolder();
  // An empty result would make the game folder "/assets", so the test stops here rather than
  // reporting a long list of missing resources.
  ASSERT_FALSE(source.empty()) << "the source folder is not known";
  files_->SetGameFolder(Utf8ToWide(source + "/assets"));
  ASSERT_TRUE(resources_->LoadResources(L"xml/Resources.xml:appResources"));

  EXPECT_EQ(resources_->GetString(L"GAME_TITLE", L""), L"Velas 3");
  for (const wchar_t* id : {L"logo", L"background", L"badge", L"button", L"buttonWide", L"cursor", L"panel"}) {
    ResourceDef* definition = resources_->FindDefinition(id);
    ASSERT_NE(definition, nullptr) << id;
    EXPECT_EQ(definition->type, L"IMAGE");
  }
  // Attribute 2 of an image definition holds its cel count (the clone test in ResourceManagerTest
  // reads it back as "2" for cels='2'), so the wide button is cut into four cels.
  EXPECT_EQ(resources_->FindDefinition(L"buttonWide")->GetAttribute(2), L"4");
  // The logo is loaded as soon as the section is read, before anything asks for it.
  EXPECT_TRUE(resources_->IsLoaded(L"logo"));
  for (const wchar_t* id : {L"fontTitle", L"fontBody", L"fontSmall"}) {
    ResourceDef* definition = resources_->FindDefinition(id);
    ASSERT_NE(definition, nullptr) << id;
    EXPECT_EQ(definition->GetAttribute(1), L"fonts\\DejaVuSans.ttf");
  }

  // menuTexts is a separate section, and its entries join the same string table that GetString
  // reads.
  ASSERT_TRUE(resources_->DefineStringsFromId(L"xml/Resources.xml:menuTexts"));
  EXPECT_EQ(resources_->GetString(L"play", L""), L"Play");
}

// The packed data the build made: every demo image decodes (no placeholder stands in for one).
TEST_F(DemoResourcesTest, PackedDemoImagesDecode) {
  const std::filesystem::path bin = BinFolder();
  ASSERT_TRUE(std::filesystem::exists(bin / "data.zip")) << "no data.zip in " << bin;
  files_->SetGameFolder(Utf8ToWide(bin.string()));
  files_->OpenArchive(L"data.zip", GetArchivePassword().c_str());
  // The CodecImageLoader decodes the real image files. The manager is made current so that code
  // looking up the process's manager finds this one.
  CodecImageLoader codecs;
  ResourceManager resources(&codecs, &display_, files_.get());
  SetResourceManager(&resources);
  ASSERT_TRUE(resources.LoadResources(L"xml/Resources.xml:appResources"));
  const struct {
    const wchar_t* id;
    int width;
    int height;
  } images[] = {{L"logo", 256, 64}, {L"background", 800, 600}, {L"badge", 128, 128}, {L"button", 480, 40}, {L"cursor", 32, 32},
                {L"panel", 200, 150}};
  for (const auto& image : images) {
    ResAnim* anim = resources.GetAnim(image.id);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->GetImage()->GetWidth(), image.width);
    EXPECT_EQ(anim->GetImage()->GetHeight(), image.height);
  }
  EXPECT_FALSE(Logged(L"can't load or find animation"));
  // Cel 3 of the 480-wide button strip: 480 / 120 = 4 cels across.
  EXPECT_EQ(resources.GetAnim(L"button")->GetCelSurface(0, 3)->GetWidth(), 120);
  // The panel's mask gives it transparent corners and an opaque middle.
  SurfacePtr panel = resources.GetAnim(L"panel")->GetImage();
  PixelView view = LockPixelView(*panel, nullptr, true, false);
  ASSERT_NE(view.bits, nullptr);
  // Byte 3 of a 32-bit pixel is its alpha, so index 3 is the top-left alpha. The second index is
  // row 75, column 100, the middle of the 200 by 150 panel.
  EXPECT_EQ(view.bits[3], 0);
  EXPECT_EQ(view.bits[75 * view.pitch + 100 * 4 + 3], 255);
  panel->Unlock();
  // Puts the fixture's manager back, because this local manager is destroyed at the end of the
  // test.
  SetResourceManager(resources_.get());
}

}  // namespace
}  // namespace zs::test
