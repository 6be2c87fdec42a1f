// The demo models as the game dresses them: the whole demo catalogue, the model looks and the
// art the build drew, a woman in a blouse tucked into a skirt (a layering rule) and a man in a
// cap, drawn on the CPU device and saved as "dressed_models.png" for a human look.
#include <gtest/gtest.h>

#include <filesystem>

#include "levels/CatalogLoading.h"
#include "model/DressedModelActor.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/ColorMatch.h"
#include "tests/support/SourceFolder.h"

namespace modeltest {
namespace {

namespace fs = std::filesystem;

class DemoModelsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    const std::string source = zs::test::SourceFolder();
    const fs::path art = zs::test::BuildFolder() / "generated" / "clothingart";
    if (source.empty() || !fs::exists(art)) GTEST_SKIP() << "no source tree or generated art";
    UseDevice();
    // The game folder: the demo data as written, with the drawn art beside it.
    fs::copy(fs::path(source) / "assets", folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(art, folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    RegisterCatalogFactories();
  }
};

TEST_F(DemoModelsTest, AWomanUnderTheLayeringRuleAndAManInAHat) {
  DressedModelActor woman;
  woman.SetModelDescription(L"xml/model_image_resources.xml:example_model_description");
  for (const wchar_t* item : {L"f_blouse_red_item", L"f_skirt_gold_item", L"f_heels_gold_item", L"f_necklace_pearl_item"}) {
    woman.PutOn(item);
  }
  DressedModelActor man;
  man.SetModelDescription(L"xml/model_image_resources.xml:male_model_a_description");
  man.ApplyPropertyChanges();
  for (const wchar_t* item : {L"m_shirt_blue_item", L"m_trousers_black_item", L"m_loafers_black_item", L"m_hat_cap_item",
                              L"m_glasses_sun_item"}) {
    man.PutOn(item);
  }
  woman.SetPosition(zs::Point(250, 120));
  man.SetPosition(zs::Point(450, 120));
  for (DressedModelActor* model : {&woman, &man}) {
    model->SetScale(0.5);
    root_->AddChild(model);
  }
  root_->Cycle();
  d3d8test::Frame frame;
  ASSERT_TRUE(Render(frame, 0xFF405060u));
  EXPECT_TRUE(SaveFrame(frame, fs::current_path() / "dressed_models.png"));

  // The skirt is drawn over the blouse (the blouse is tucked in), the man's hair is its hat variant.
  EXPECT_GT(woman.GetBottomKit().GetPriority(), woman.GetTopKit().GetPriority());
  EXPECT_GE(man.GetBody().GetHair().size(), 4u);
  EXPECT_EQ(man.GetBody().GetHair().substr(man.GetBody().GetHair().size() - 4), L"_hat");
  EXPECT_EQ(man.GetHatlessHair().empty(), false);
  // Both show: the body's and garments' pixels where each model stands, the backdrop between.
  // (The art is 200 by 600; half that size, each figure's middle is 50 pixels right of its place.)
  EXPECT_FALSE(zs::test::ColorsNear(frame.At(250 + 50, 120 + 100), 0xFF405060u, 2));
  EXPECT_FALSE(zs::test::ColorsNear(frame.At(450 + 50, 120 + 100), 0xFF405060u, 2));
  EXPECT_TRUE(zs::test::ColorsNear(frame.At(400, 300), 0xFF405060u, 2));
  for (DressedModelActor* model : {&woman, &man}) root_->RemoveChild(model);
}

}  // namespace
}  // namespace modeltest
