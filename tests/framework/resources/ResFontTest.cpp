/*
 * Checks that a font definition bakes its atlas from a TrueType file and loads it. The fixture's
 * manager is replaced by one built on an ImageLoaderGDI, and definitions are read from inline XML.
 * GetFontById returns the loaded font, or null when the file or the id is unknown. The test needs
 * DejaVu at a fixed system path and skips without it.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/resources/ResFont.h"
#include "framework/resources/XmlData.h"
#include "render/fonts/Font.h"
#include "render/images/ImageLoaderGDI.h"
#include "tests/framework/ResourceFixture.h"

namespace zs::test {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Fonts bake their atlas as a PNG file and read it back, so they need a loader that really
// writes and reads PNG files.
class ResFontTest : public ResourceTest {
 protected:
  ResFontTest() {
    // Unsets the process-wide manager first, so it does not refer to the old manager while the
    // assignment below destroys it.
    SetResourceManager(nullptr);
    resources_ = std::make_unique<ResourceManager>(&png_, &display_, files_.get());
    SetResourceManager(resources_.get());
  }
  ImageLoaderGDI png_;
};

TEST_F(ResFontTest, FontDefinitionsBakeAndLoadTheirFont) {
  if (!std::filesystem::exists(kFontFile)) GTEST_SKIP() << "no DejaVu font installed";
  XmlData xml;
  ASSERT_TRUE(xml.ParseNarrow(std::string("<d><font id='body' file='") + kFontFile +
                                  "' size='12' bold='yes' perm='yes'/><font id='nofile' file='fonts/none.ttf' size='12'/></d>",
                              L""));
  resources_->ReadDefinitions(&xml);
  ResFont* body = resources_->GetFontById(L"body");
  ASSERT_NE(body, nullptr);
  ASSERT_NE(body->GetFont(), nullptr);
  EXPECT_TRUE(body->GetFont()->IsLoaded());
  EXPECT_EQ(body->GetSize(), 12);
  EXPECT_TRUE(body->IsPermanent());
  // The baked atlas is written under fonts in the game folder and named after the font id.
  EXPECT_TRUE(std::filesystem::exists(folder_ / "fonts" / "body.png"));
  EXPECT_EQ(resources_->GetFontById(L"body"), body);

  // A definition whose font file does not exist yields null, just like an id that was never
  // defined.
  EXPECT_EQ(resources_->GetFontById(L"nofile"), nullptr);
  EXPECT_EQ(resources_->GetFontById(L"undefined"), nullptr);

}

}  // namespace
}  // namespace zs::test
