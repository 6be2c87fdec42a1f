// The cached and outlined actor bases: where the outline copies are drawn and with what, what is
// restored after the pass, and when the "Baked" cache is made and dropped.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/OutlineableActor.h"
#include "tests/model/ModelFixture.h"
#include "widgets/screen/ColorRect.h"

namespace modeltest {
namespace {

using zs::Color;
using zs::Point;
using zs::PointF;

// What the outlined actor looked like each time its child was drawn, and the pass hooks.
struct DrawRecord {
  std::string what;  // "begin", "draw", "end"
  PointF position;
  int32_t alpha = 0;
  Color addColor;
};

class RecordingOutline : public OutlineableActor {
 public:
  void BeginOutlinePass() override { records.push_back({"begin", GetPositionF(), GetAlpha(), GetAddColor()}); }
  void EndOutlinePass() override { records.push_back({"end", GetPositionF(), GetAlpha(), GetAddColor()}); }
  std::vector<DrawRecord> records;
};

// A child that notes its parent's draw state whenever it is drawn.
class Probe : public zs::Item {
 public:
  explicit Probe(RecordingOutline& owner) : owner_(owner) {}
  void Draw(const zs::DrawContext&) override {
    owner_.records.push_back({"draw", owner_.GetPositionF(), owner_.GetAlpha(), owner_.GetAddColor()});
  }

 private:
  RecordingOutline& owner_;
};

class OutlineTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    actor_.AddChild(&probe_);
    actor_.SetPositionF(100.5f, 50.25f);
    root_->AddChild(&actor_);
  }
  void TearDown() override {
    root_->RemoveChild(&actor_);
    ModelTest::TearDown();
  }
  void DrawOnce() {
    actor_.records.clear();
    root_->Render(&display_);
  }
  std::vector<DrawRecord> Copies() const {
    std::vector<DrawRecord> copies;
    for (size_t i = 0; i + 1 < actor_.records.size(); ++i) {
      if (actor_.records[i].what == "draw") copies.push_back(actor_.records[i]);
    }
    return copies;
  }

  zs::itemtest::RecordingDisplay display_;
  RecordingOutline actor_;
  Probe probe_{actor_};
};

TEST_F(OutlineTest, CopiesAreDrawnOnAGridOffTheAxesAroundTheExactPosition) {
  struct Case {
    int32_t thickness;
    float coefficient;
    std::vector<int> offsets;  // per axis; the step and the reach R follow from them
  } const cases[] = {
      {1, 0.75f, {-1, 1}},          {2, 0.75f, {-2, 2}},         {3, 0.75f, {-4, -2, 2, 4}},
      {4, 0.75f, {-6, -3, 3, 6}},   {3, 1.0f, {-3, 3}},          {0, 0.75f, {-1, 1}},
      {-5, 0.75f, {-1, 1}},         {1, 0.4f, {-1, 1}},          {1, 0.0f, {-1, 1}},
      {2, 0.0f, {-2, -1, 1, 2}},
  };
  actor_.SetOutlineEnable(true);
  for (const Case& c : cases) {
    actor_.SetOutlineThickness(c.thickness);
    actor_.SetOutlineThicknessStepCoefficient(c.coefficient);
    DrawOnce();
    const std::string label = std::to_string(c.thickness) + " x " + std::to_string(c.coefficient);
    std::vector<std::pair<float, float>> expected;
    for (int dy : c.offsets) {
      for (int dx : c.offsets) expected.emplace_back(100.5f + dx, 50.25f + dy);
    }
    std::vector<std::pair<float, float>> drawn;
    for (const DrawRecord& r : Copies()) drawn.emplace_back(r.position.x, r.position.y);
    EXPECT_EQ(drawn, expected) << label;
    // The pass is framed by its hooks, and the actor itself is drawn last, where it stands.
    ASSERT_GE(actor_.records.size(), 3u) << label;
    EXPECT_EQ(actor_.records.front().what, "begin") << label;
    EXPECT_EQ(actor_.records[actor_.records.size() - 2].what, "end") << label;
    EXPECT_EQ(actor_.records.back().what, "draw") << label;
    EXPECT_EQ(actor_.records.back().position, PointF(100.5f, 50.25f)) << label;
  }
}

// Numbers from the data that would hold the frame (a billion copies) or overflow the step: the
// reach stops at 32 pixels and the step stays an int.
TEST_F(OutlineTest, HugeThicknessesAndCoefficientsFromTheDataAreBounded) {
  const struct {
    const wchar_t* thickness;
    const wchar_t* coefficient;
    size_t copies;
    float firstX;  // the first copy's offset on each axis
  } cases[] = {
      {L"1000000000", L"0", 64u * 64u, -32.0f},
      {L"2147483647", L"0.75", 16u, -48.0f},
      {L"5", L"1e30", 4u, -65536.0f},
  };
  actor_.SetOutlineEnable(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.thickness) + L" x " + c.coefficient);
    actor_.SetProperty(L"outlineThickness", c.thickness);
    actor_.SetProperty(L"outlineThicknessStepCoefficient", c.coefficient);
    DrawOnce();
    const std::vector<DrawRecord> copies = Copies();
    ASSERT_EQ(copies.size(), c.copies);
    EXPECT_EQ(copies.front().position, PointF(100.5f + c.firstX, 50.25f + c.firstX));
  }
  actor_.SetOutlineThickness(5);
  actor_.SetOutlineThicknessStepCoefficient(std::nanf(""));
  DrawOnce();
  EXPECT_EQ(Copies().size(), 100u) << "a step of 1";
}

TEST_F(OutlineTest, ThePassFadesAndTintsTheCopiesWithThePulseAndPutsEverythingBack) {
  SetFrameTime(0);  // the root's clock reads the frame time
  ASSERT_EQ(actor_.GetTicks(), 0);
  EXPECT_FLOAT_EQ(OutlineableActor::OutlinePulse(0), 0.75f);
  actor_.SetAlpha(255);
  actor_.SetAddColor(Color(1, 2, 3, 0));
  actor_.SetOutlineEnable(true);
  for (const int outlineAlpha : {255, 0}) {  // the outline colour's alpha plays no part
    actor_.SetOutlineColor(Color(200, 100, 40, outlineAlpha));
    DrawOnce();
    const std::vector<DrawRecord> copies = Copies();
    ASSERT_EQ(copies.size(), 16u);
    for (const DrawRecord& copy : copies) {
      EXPECT_EQ(copy.alpha, 31);  // 255 x 0.75 x 0.165
      EXPECT_EQ(copy.addColor.GetARGB(), Color(150, 75, 30, 0).GetARGB()) << outlineAlpha;
    }
    const DrawRecord& last = actor_.records.back();
    EXPECT_EQ(last.alpha, 255);
    EXPECT_EQ(last.addColor.GetARGB(), Color(1, 2, 3, 0).GetARGB());
    EXPECT_EQ(actor_.GetPositionF(), PointF(100.5f, 50.25f));
    EXPECT_EQ(actor_.GetAlpha(), 255);
    EXPECT_EQ(actor_.GetAddColor().GetARGB(), Color(1, 2, 3, 0).GetARGB());
  }
  // Later in the pulse the copies fade further: at 335 ms the pulse is near its low of 0.5.
  SetFrameTime(335);
  DrawOnce();
  ASSERT_FALSE(Copies().empty());
  EXPECT_EQ(Copies().front().alpha, static_cast<int32_t>(255 * OutlineableActor::OutlinePulse(335) * 0.165f));
  EXPECT_NEAR(OutlineableActor::OutlinePulse(335), 0.5f, 0.001f);
}

TEST_F(OutlineTest, WithoutTheOutlineTheActorIsDrawnOnceAndTheHooksAreNotCalled) {
  DrawOnce();
  ASSERT_EQ(actor_.records.size(), 1u);
  EXPECT_EQ(actor_.records[0].what, "draw");
}

TEST_F(OutlineTest, PropertiesComeFromBothKeyFormsAndResetToTheirResetValues) {
  EXPECT_TRUE(actor_.GetOutlineColor().GetARGB() == Color(255, 255, 255, 255).GetARGB());
  EXPECT_EQ(actor_.GetOutlineThickness(), 3);
  actor_.SetProperty(L"outlineEnable", L"yes");
  actor_.SetProperty(L"_OutlineColor", L"10, 20, 30");
  actor_.SetProperty(L"outlineThickness", L"5");
  actor_.SetProperty(L"_OutlineThicknessStepCoefficient", L"0.5");
  EXPECT_TRUE(actor_.GetOutlineEnable());
  EXPECT_EQ(actor_.GetOutlineColor().GetARGB(), Color(10, 20, 30, 255).GetARGB());
  EXPECT_EQ(actor_.GetOutlineThickness(), 5);
  EXPECT_FLOAT_EQ(actor_.GetOutlineThicknessStepCoefficient(), 0.5f);
  actor_.ResetOutlineEnable();
  actor_.ResetOutlineColor();
  actor_.ResetOutlineThickness();
  actor_.ResetOutlineThicknessStepCoefficient();
  EXPECT_FALSE(actor_.GetOutlineEnable());
  EXPECT_EQ(actor_.GetOutlineColor().GetARGB(), Color(0, 0, 0, 255).GetARGB());
  EXPECT_EQ(actor_.GetOutlineThickness(), 0);
  EXPECT_FLOAT_EQ(actor_.GetOutlineThicknessStepCoefficient(), 0.0f);
}

// ---- Baked ------------------------------------------------------------------------------------

class BakedTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    UseDevice();
    part_.SetSize(Point(20, 10));
    part_.SetColor(Color(255, 0, 0, 255));
    actor_.AddChild(&part_);
    actor_.SetPosition(Point(300, 200));
    root_->AddChild(&actor_);
    d3d8test::Frame frame;
    ASSERT_TRUE(Render(frame));  // the actor bakes on the display it last drew on
    actor_.ConnectBaked([this](const bool&, const bool&) { ++changes_; });
  }
  void TearDown() override {
    root_->RemoveChild(&actor_);
    ModelTest::TearDown();
  }

  OutlineableActor actor_;
  zs::ColorRect part_;
  int changes_ = 0;
};

TEST_F(BakedTest, TheKeyBakedBakesAtTheNextCycleAndOtherSpellingsDoNot) {
  actor_.SetProperty(L"baked", L"true");
  EXPECT_FALSE(actor_.GetBaked());
  root_->Cycle();
  EXPECT_FALSE(actor_.GetSurface());

  actor_.SetProperty(L"Baked", L"true");
  EXPECT_TRUE(actor_.GetBaked());
  EXPECT_FALSE(actor_.GetSurface());  // not before the cycle
  root_->Cycle();
  ASSERT_TRUE(actor_.GetSurface());
  EXPECT_TRUE(actor_.IsBakeValid());
  EXPECT_EQ(actor_.GetSurface()->GetWidth(), 20);
  EXPECT_EQ(actor_.GetSurface()->GetHeight(), 10);

  actor_.SetProperty(L"_Baked", L"0");
  EXPECT_FALSE(actor_.GetBaked());
  EXPECT_FALSE(actor_.GetSurface());
}

TEST_F(BakedTest, TheSameValueKeepsTheCacheAndAnyChangeDropsIt) {
  actor_.SetBaked(true);
  root_->Cycle();
  const zs::SurfacePtr cache = actor_.GetSurface();
  ASSERT_TRUE(cache);
  changes_ = 0;

  actor_.SetBaked(true);
  part_.SetColor(Color(0, 0, 255, 255));  // the children changing does not rebake either
  root_->Cycle();
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(actor_.GetSurface().Get(), cache.Get());

  actor_.SetBaked(false);
  EXPECT_EQ(changes_, 1);
  EXPECT_FALSE(actor_.GetSurface());
  EXPECT_FALSE(actor_.IsBakeValid());
  root_->Cycle();
  EXPECT_FALSE(actor_.GetSurface());  // live drawing again

  actor_.SetBaked(true);
  root_->Cycle();
  ASSERT_TRUE(actor_.GetSurface());
  EXPECT_NE(actor_.GetSurface().Get(), cache.Get());
}

TEST_F(BakedTest, ASubtreeWithNothingVisibleBakesNothing) {
  part_.SetVisible(false);
  actor_.SetBaked(true);
  root_->Cycle();
  EXPECT_FALSE(actor_.GetSurface());
  EXPECT_TRUE(actor_.IsBakeValid());  // and it does not try again every cycle
  EXPECT_EQ(CountLogged(L"no texture"), 0);
  d3d8test::Frame frame;
  EXPECT_TRUE(Render(frame));
}

}  // namespace
}  // namespace modeltest
