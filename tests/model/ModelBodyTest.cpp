// The model body: looks applied in a fixed order, list names kept but never applied, the hair
// moving between parents, and the enter and idle animations on the body clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "data/ZuvoResource.h"
#include "data/ZuvoResourceRegistry.h"
#include "framework/TypeIds.h"
#include "framework/modifiers/Modifier.h"
#include "model/ModelBodyActor.h"
#include "platform/win32/CrtRandom.h"
#include "tests/model/DressedModelFixture.h"
#include "widgets/BlocksModifierFactory.h"
#include "widgets/modifiers/Cycler.h"

namespace modeltest {
namespace {

class ModelBodyTest : public DressedModelTest {
 protected:
  void SetUp() override {
    DressedModelTest::SetUp();
    zs::SetModifierFactory(&modifiers_);
    // A six-cel strip, so that cels are kept and stepped.
    WriteFile("strip.img", zs::test::FakeImage(60, 20));
    DefineImages(R"(<image id="strip" file="strip.img" cels="6"/>)");
    WriteFile("female_looks.xml", R"(<looks><face alpha="105"/></looks>)");
    body_ = new ModelBodyActor();
    root_->AddChild(body_);
    body_->GetBodyLayer().SetAnimById(L"strip", 0, 0);
  }
  void TearDown() override {
    delete body_;
    zs::SetModifierFactory(nullptr);
    DressedModelTest::TearDown();
  }
  zs::Modifier* BodyModifier(int typeId) { return body_->GetBodyLayer().GetModifier(typeId); }

  zs::BlocksModifierFactory modifiers_;
  ModelBodyActor* body_ = nullptr;
};

TEST_F(ModelBodyTest, FaceThenExpressionApplyInThatOrder) {
  body_->SetExpression(L"looks.xml:smile");
  body_->SetFace(L"looks.xml:face_a");
  body_->ApplyPropertyChanges();
  EXPECT_EQ(body_->GetFaceLayer().GetAlpha(), 102);  // the expression last
  EXPECT_EQ(body_->GetFaceLayer().GetX(), 5);         // the face before it
  EXPECT_EQ(body_->GetChangeBits(), 0u);
}

TEST_F(ModelBodyTest, LookListNamesAreStoredButNeverApplied) {
  struct Case {
    const wchar_t* face;
    int alpha;
  } const cases[] = {
      {L"FEMALE_MODEL_FACES", 255},
      {L"MALE_MODEL_FACES", 255},
      {L"female_looks.xml:face", 105},  // lower case is an ordinary id
      {L"looks.xml:face_b", 103},
  };
  for (const Case& c : cases) {
    ModelBodyActor body;
    body.SetFace(c.face);
    body.ApplyPropertyChanges();
    EXPECT_EQ(body.GetFace(), c.face);
    EXPECT_EQ(body.GetFaceLayer().GetAlpha(), c.alpha) << c.face;
  }
}

TEST_F(ModelBodyTest, ADescriptionAppliesItsPropertiesAndDrawsHairAndFace) {
  body_->SetDescription(L"looks.xml:desc_female");
  EXPECT_EQ(body_->GetGender(), L"female");
  EXPECT_EQ(body_->GetHair(), L"looks.xml:hair_long");
  EXPECT_EQ(body_->GetFace(), L"looks.xml:face_a");
  body_->ApplyPropertyChanges();
  EXPECT_EQ(body_->GetHairLayer().GetAlpha(), 77);
  // The body look's cel 3 is set back to 0 after the look.
  EXPECT_EQ(body_->GetBodyLayer().GetAlpha(), 250);
  EXPECT_EQ(body_->GetBodyLayer().GetCel(), 0);
  // A BodyIdle change re-applies the body look at the next frame.
  body_->GetBodyLayer().SetCel(4);
  body_->GetBodyLayer().SetAlpha(9);
  body_->SetBodyIdle(L"anything");
  root_->Cycle();
  EXPECT_EQ(body_->GetBodyLayer().GetAlpha(), 250);
  EXPECT_EQ(body_->GetBodyLayer().GetCel(), 0);
}

TEST_F(ModelBodyTest, HairParentCases) {
  zs::Item other;
  body_->SetHairParent(nullptr, 120);  // already home: the priority stays
  EXPECT_EQ(body_->GetHairLayer().GetParent(), body_);
  EXPECT_EQ(body_->GetHairLayer().GetPriority(), 400);
  body_->SetHairParent(&other, 240);
  EXPECT_EQ(body_->GetHairLayer().GetParent(), &other);
  EXPECT_EQ(body_->GetHairLayer().GetPriority(), 240);
  body_->SetHairParent(&other, 250);  // same parent: the priority only
  EXPECT_EQ(body_->GetHairLayer().GetPriority(), 250);
  body_->SetHairParent(nullptr, 120);  // home again at 400, not 120
  EXPECT_EQ(body_->GetHairLayer().GetParent(), body_);
  EXPECT_EQ(body_->GetHairLayer().GetPriority(), 400);
  EXPECT_TRUE(other.GetChildren().empty());
}

TEST_F(ModelBodyTest, TheEnterAnimationFollowsTheGender) {
  struct Case {
    const wchar_t* gender;
    int duration;
    bool faceMover;
  } const cases[] = {{L"Female", 2400, false}, {L"MALE", 1600, true}, {L"x", 1600, true}};
  for (const Case& c : cases) {
    ModelBodyActor body;
    root_->AddChild(&body);
    body.RequestEnterAnim();
    root_->Cycle();
    EXPECT_TRUE(body.IsEnterPending()) << "no gender yet";
    body.SetGender(c.gender);
    SetFrameTime(20000);
    root_->Cycle();
    EXPECT_FALSE(body.IsEnterPending());
    zs::Modifier* cycler = body.GetBodyLayer().GetModifier(zs::kTypeCycler);
    ASSERT_NE(cycler, nullptr) << c.gender;
    EXPECT_EQ(cycler->GetName(), L"EnterAnim");
    EXPECT_EQ(cycler->GetDuration(), c.duration);
    EXPECT_EQ(body.GetBodyLayer().GetModifier(zs::kTypeFaceMover) != nullptr, c.faceMover) << c.gender;
    EXPECT_TRUE(body.IsIdleAllowed());
    // The first idle comes 1000 ms later than a plain one.
    EXPECT_GE(body.GetNextIdleTime(), 20000 + 5000 + 1000);
    EXPECT_LE(body.GetNextIdleTime(), 20000 + 5999 + 1000);
    // Stopping it: cel 0, no animation, no look re-applied.
    body.StopAnimations();
    EXPECT_EQ(body.GetBodyLayer().GetModifier(zs::kTypeCycler), nullptr);
    EXPECT_EQ(body.GetBodyLayer().GetModifier(zs::kTypeFaceMover), nullptr);
    EXPECT_EQ(body.GetBodyLayer().GetCel(), 0);
    EXPECT_EQ(body.GetChangeBits(), 0u);
    root_->RemoveChild(&body);
  }
}

TEST_F(ModelBodyTest, IdlesFallDueWithinTheDelayAndItsRandomPart) {
  for (unsigned seed : {1u, 7u, 1234u, 99999u}) {
    crt_srand(seed);
    SetFrameTime(10000 + seed);
    body_->SetIdleAllowed(false);
    body_->SetIdleAllowed(true);
    const int32_t due = body_->GetNextIdleTime();
    body_->SetIdleAllowed(true);  // a second allow schedules nothing new
    EXPECT_EQ(body_->GetNextIdleTime(), due);
    const int32_t now = body_->GetTicks();
    EXPECT_GE(due - now, 5000) << seed;
    EXPECT_LE(due - now, 5999) << seed;
  }
  body_->SetIdleAllowed(false);
  EXPECT_EQ(body_->GetNextIdleTime(), 0);
}

// Delays from the tuning data past ten minutes (or below 0) would overflow the model's clock:
// they are logged once and read as ten minutes (or 0).
TEST_F(ModelBodyTest, IdleDelaysPastTheirBoundAreLoggedOnceAndBounded) {
  const struct {
    int delay, spread;
    int32_t least, most;  // the next idle, after now
  } cases[] = {
      {INT32_MAX, 1000, 600000, 600999},
      {5000, INT32_MAX, 5000, 5000 + 599999},
      {-2000000000, 0, 0, 0},
  };
  SetFrameTime(10000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delay);
    GetResourceRegistry().DefineResource(L"ModelIdleAnimDelay", std::make_shared<ZuvoResource>(c.delay));
    GetResourceRegistry().DefineResource(L"ModelIdleAnimDelayRand", std::make_shared<ZuvoResource>(c.spread));
    for (int i = 0; i < 2; ++i) {
      body_->SetIdleAllowed(false);
      body_->SetIdleAllowed(true);
      const int32_t due = body_->GetNextIdleTime() - body_->GetTicks();
      EXPECT_GE(due, c.least);
      EXPECT_LE(due, c.most);
    }
  }
  EXPECT_EQ(CountLogged(L"ModelBodyActor: ModelIdleAnimDelay 2147483647 read as 600000"), 1);
  EXPECT_EQ(CountLogged(L"ModelBodyActor: ModelIdleAnimDelayRand 2147483647 read as 600000"), 1);
  EXPECT_EQ(CountLogged(L"ModelBodyActor: ModelIdleAnimDelay -2000000000 read as 0"), 1);
}

TEST_F(ModelBodyTest, AnIdleRunsTheIdleLookScriptAndStoppingItRestoresTheLooks) {
  body_->SetDescription(L"looks.xml:desc_female");
  SetFrameTime(1000);
  root_->Cycle();
  body_->SetIdleAllowed(true);
  SetFrameTime(static_cast<uint32_t>(body_->GetNextIdleTime()));
  root_->Cycle();  // the idle falls due and starts its script
  root_->Cycle();  // the script adds its cycler
  zs::Modifier* idle = BodyModifier(zs::kTypeCycler);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->GetName(), L"IdleAnim");
  body_->StopAnimations();
  EXPECT_EQ(BodyModifier(zs::kTypeCycler), nullptr);
  EXPECT_EQ(body_->GetChangeBits(), static_cast<uint32_t>(ModelBodyActor::kChangeFace | ModelBodyActor::kChangeHair |
                                                            ModelBodyActor::kChangeBody));
  // A Cycler of another name is left running.
  auto* other = new zs::Cycler(600, L"", 1, 1, L"0,1");
  other->SetName(L"Blink");
  body_->GetBodyLayer().AddModifier(other, nullptr);
  body_->StopAnimations();
  EXPECT_EQ(BodyModifier(zs::kTypeCycler), other);
}

}  // namespace
}  // namespace modeltest
