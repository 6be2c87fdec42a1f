// The garment image definitions: read from the data, or generated from the kits' image lists
// into the accessory, top... folders by gender, releasing the previous generation's images.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/catalog/ClothingImageResources.h"
#include "data/catalog/ImageListFactory.h"
#include "framework/resources/Res.h"
#include "framework/resources/ResourceDef.h"
#include "tests/data/DataFixture.h"

namespace {

class ClothingImages : public datatest::CatalogTest {
 protected:
  // The imagelist factory is registered before the kits load, so front and patterns name image
  // lists. The top kit has no gender, and the male pants point to an undefined list.
  void SetUp() override {
    CatalogTest::SetUp();
    UseResourceManager();
    Registry().RegisterFactory(istring(L"imagelist"), std::make_shared<ImageListFactory>());
    WriteDefinitions("kits.xml", R"(
        <imagelist name="img_hat_front"><i src="img_hat_base"/><i src=""/><i src="img_hat_accent"/></imagelist>
        <imagelist name="img_top_front"><i src="img_top_base"/></imagelist>
        <imagelist name="img_top_patterns"><i src="img_top_dots"/></imagelist>
        <kit name="img_hat" gender="female" kitType="acc" acc_type="Hat" front="img_hat_front"/>
        <kit name="img_top" kitType="Shirt" front="img_top_front" patterns="img_top_patterns"/>
        <kit name="img_male_pants" gender="male" kitType="Pants" front="img_undefined_list"/>)");
    LoadResourceFile(L"kits.xml");
  }

  // Returns the file of the definition, or "(none)" when the id is undefined.
  std::wstring FileOf(const std::wstring& id) {
    zs::ResourceDef* definition = resources_->FindDefinition(id);
    return definition ? definition->file : L"(none)";
  }
};

TEST_F(ClothingImages, WithoutTheSwitchTheDataDefinesThem) {
  // Without the switch, the definitions come from this data file and no generated file is written.
  WriteFile("xml/v3_clothing_image_resources.xml",
            R"(<root><resources><image id="img_hat_base" file="hat.png"/></resources></root>)");
  LoadClothingImageResources();
  EXPECT_EQ(FileOf(L"img_hat_base"), L"hat.png");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "xml/generated_v3_clothing_image_resources.xml"));
}

TEST_F(ClothingImages, GenerationDefinesEveryEntryByTypeAndGender) {
  WriteDefinitions("switch.xml", R"(<bool name="bGENERATE_IMAGE_RESOURCES_FROM_SOURCE_ART" value="true"/>)");
  LoadResourceFile(L"switch.xml");
  LoadClothingImageResources();
  // The hat is an accessory with gender female; the genderless top is also placed under female.
  EXPECT_EQ(FileOf(L"img_hat_base"), L"images\\game_screen_images\\v3\\accessories\\female\\img_hat_base.png");
  EXPECT_EQ(FileOf(L"img_hat_accent"), L"images\\game_screen_images\\v3\\accessories\\female\\img_hat_accent.png");
  EXPECT_EQ(FileOf(L"img_top_base"), L"images\\game_screen_images\\v3\\tops\\female\\img_top_base.png");
  EXPECT_EQ(FileOf(L"img_top_dots"), L"images\\game_screen_images\\v3\\tops\\female\\img_top_dots.png");
  // Four ids: two from the hat list, whose empty src is skipped, plus one front and one pattern of
  // the top. The male pants' undefined list adds none.
  EXPECT_EQ(GetGeneratedImageIds().size(), 4u);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "xml/generated_v3_clothing_image_resources.xml"));

  // The images the first generation loaded are let go by the second.
  WriteFile("images/game_screen_images/v3/tops/female/img_top_base.png", zs::test::FakeImage(4, 4));
  ASSERT_NE(resources_->GetAnim(L"img_top_base"), nullptr);
  ASSERT_NE(resources_->FindLoaded(L"img_top_base"), nullptr);
  LoadClothingImageResources();
  EXPECT_EQ(resources_->FindLoaded(L"img_top_base"), nullptr);
  // The second generation replaces the id list rather than adding to it.
  EXPECT_EQ(GetGeneratedImageIds().size(), 4u);
}

}  // namespace
