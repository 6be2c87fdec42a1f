// The power-up award icon the scoring step puts on the show: the icon of the award's power-up,
// its second loop for the shuffle-shoes award on a male model, hidden for an award outside the
// twelve.
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <string>

#include "data/ZuvoResource.h"
#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/Actor.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "levels/LevelFactories.h"
#include "levels/styles/StyleRegistry.h"
#include "model/DressedModelActor.h"
#include "scoring/show/stage/ScoringDressedModel.h"
#include "tests/scoring/show/ShowFixture.h"

namespace {

// Each test starts from an emptied catalog with the wardrobe loaded, the two icon animations, the
// models file, and an actor named "PowerUpIcon" on root_. The scoring step sets and hides this
// actor.
class AwardIcon : public showtest::ShowTest {
 protected:
  void SetUp() override {
    ShowTest::SetUp();
    ResetCatalog();
    // A wardrobe whose pieces all carry the style's one attribute, so that the outfit scores.
    WriteFile("defs.xml", R"(<defs>
        <kit name="k_top" kitType="Shirt" layer="3"/><kit name="k_bottom" kitType="Pants" layer="2"/>
        <kit name="k_shoes" kitType="Shoes" layer="1"/>
        <Style name="Male Athletic"><attribute id="sporty"/></Style>
        <shirt name="t" kit="k_top"><attribute id="sporty"/></shirt>
        <pants name="b" kit="k_bottom"><attribute id="sporty"/></pants>
        <shoes name="s" kit="k_shoes"><attribute id="sporty"/></shoes>
      </defs>)");
    LoadResourceFile(istring(L"defs.xml"));
    // Both icon ids use this image with one cel and two loops, so loop 1 exists for the
    // shuffle-shoes case.
    WriteFile("icons.png", zs::test::FakeImage(56, 112));
    WriteFile("icons.xml", R"(<icons><resources>
        <image id="s2_anim_PowerUp_Dazzle" file="icons.png" cels="1" loops="2"/>
        <image id="s2_anim_PowerUp_ShuffleShoes" file="icons.png" cels="1" loops="2"/>
      </resources></icons>)");
    ASSERT_TRUE(zs::GetResourceManager()->LoadResources(L"icons.xml:resources"));
    // The models' descriptions give their gender, as the runway's do.
    WriteFile("models.xml", R"(<models><male gender="male"/><female gender="female"/></models>)");
    icon_ = Add(new zs::Actor());
    icon_->SetName(L"PowerUpIcon");
  }
  void TearDown() override {
    ResetCatalog();
    ShowTest::TearDown();
  }
  // The registries are cleared and the factories registered again, so defs.xml loads into empty
  // registries and nothing carries over between tests. TearDown does the same.
  static void ResetCatalog() {
    GetResourceRegistry().ResetForTests();
    RegisterClothingFactories(GetResourceRegistry());
    RegisterLevelFactories(GetResourceRegistry());
    GetClothingKitRegistry().Clear();
    GetClothingItemRegistry().Clear();
    GetStyleRegistry().Clear();
  }
  // Every Judge redefines this resource, so the award a case forces does not depend on the cases
  // before it.
  static void ForceAward(int index) {
    GetResourceRegistry().DefineResource(istring(L"BPT_FORCE_AwardPowerupIndex"),
                                         std::make_shared<ZuvoResource>(std::any(index)));
  }
  // A model of the gender in the wardrobe, judged for the style with the given forced award.
  std::shared_ptr<ModelScoringResult> Judge(const wchar_t* gender, int award) {
    ForceAward(award);
    DressedModelActor source;
    source.SetModelDescription(std::wstring(L"models.xml:") + gender);
    source.SetTop(L"t");
    source.SetBottom(L"b");
    source.SetShoes(L"s");
    ScoringDressedModel model;
    // The dressed model is copied for the "Male Athletic" style. Scoring then runs against root_,
    // where it finds the icon. The result is held by shared_ptr and outlives both local models.
    model.InitFrom(source, istring(L"Male Athletic"), 0);
    model.ScoreModelStep(nullptr, root_);
    return model.GetResult();
  }

  zs::Actor* icon_ = nullptr;
};

TEST_F(AwardIcon, TheShuffleShoesAwardShowsItsSecondLoopOnAManOnly) {
  const struct {
    const wchar_t* gender;
    int award;
    const wchar_t* anim;
    int loop;
    bool visible;
  } cases[] = {
      {L"male", 4, L"s2_anim_PowerUp_ShuffleShoes", 1, true},
      {L"female", 4, L"s2_anim_PowerUp_ShuffleShoes", 0, true},
      {L"male", 0, nullptr, 0, false},  // 0 forces nothing: no award, the icon hidden
      {L"male", 12, L"s2_anim_PowerUp_Dazzle", 0, false},
  };
  for (const auto& c : cases) {
    const std::string label = std::string(c.gender == std::wstring(L"male") ? "male" : "female") + " award " +
                              std::to_string(c.award);
    // The icon is reset to Dazzle, loop 0 and visible before each case, so every difference comes
    // from that case's scoring step.
    icon_->SetAnimById(L"s2_anim_PowerUp_Dazzle", 0, 0);
    icon_->SetVisible(true);
    const auto result = Judge(c.gender, c.award);
    ASSERT_NE(result, nullptr) << label;
    // Every piece carries "sporty", so the base score is positive and an award can be given.
    ASSERT_GT(result->GetStage(ModelScoringResult::kBaseScoreFromScoringLogic), 0) << label;
    // For award 12, the expected anim and loop are the ones set before the case: the icon keeps
    // them and is only hidden.
    if (!c.anim) {
      EXPECT_EQ(result->awardIndex, -1) << label;
      EXPECT_FALSE(icon_->IsVisible()) << label;
      continue;
    }
    EXPECT_EQ(result->awardIndex, c.award) << label;
    ASSERT_NE(icon_->GetAnim(), nullptr) << label;
    EXPECT_EQ(icon_->GetAnim()->GetId(), c.anim) << label;
    EXPECT_EQ(icon_->GetLoop(), c.loop) << label;
    EXPECT_EQ(icon_->IsVisible(), c.visible) << label;
  }
}

}  // namespace

TEST(ShowMultipliers, MultipliersFromTheDataAreCutTowardZeroAndBounded) {
  const struct {
    float value;
    int whole;
  } cases[] = {{2.9f, 2}, {0.0f, 0}, {1000.0f, 1000}, {1e30f, 1000}, {-5.0f, 0}, {-1e30f, 0},
               {std::numeric_limits<float>::quiet_NaN(), 1}, {std::numeric_limits<float>::infinity(), 1000}};
  // Multipliers are cut toward zero and bounded to 0..1000, so 2.9 gives 2 and -5 gives 0. NaN
  // gives 1, and +infinity, like 1e30, gives 1000.
  for (const auto& c : cases) EXPECT_EQ(ScoringDressedModel::WholeMultiplierOf(c.value), c.whole) << c.value;
}
