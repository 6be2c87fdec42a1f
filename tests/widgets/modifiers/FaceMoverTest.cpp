/*
 * Checks FaceMover, which is attached to a layer whose parent is a RecordingBody and moves that
 * body's hair and face positions through its offset list. The body starts from (10,10) and
 * (20,20), records every write, and lets a test see both where the head stands and whether it was
 * touched at all. The mover's duration is split evenly over its offsets; running out restores the
 * start positions, while deleting it midway leaves the last step. On an owner with no such body
 * the mover ends without writing.
 */
#include "framework/TypeIds.h"
#include "tests/widgets/ModifierFixture.h"
#include "widgets/modifiers/FaceMover.h"
#include "widgets/modifiers/HeadLayers.h"

namespace zs::modtest {
namespace {

// A model body that only keeps its two head positions and every write to them.
class RecordingBody : public Actor, public HeadLayers {
 public:
  // Reports the stored positions, which the mover adds each offset to.
  void GetHairAndFacePositions(Point& hair, Point& face) override {
    hair = hairPosition;
    face = facePosition;
  }
  // Stores the positions and logs the pair, so a test can prove that no write happened.
  void SetHairAndFacePositions(const Point& hair, const Point& face) override {
    hairPosition = hair;
    facePosition = face;
    writes.push_back({hair, face});
  }
  Point hairPosition{10, 10};
  Point facePosition{20, 20};
  std::vector<std::pair<Point, Point>> writes;
};

class FaceMoverTest : public ModifierTest {
 protected:
  void SetUp() override {
    ModifierTest::SetUp();
    body_ = new RecordingBody();
    layer_ = new Actor(L"layer");
    body_->AddChild(layer_);
    root_->AddChild(body_);
  }
  // The body leaves the tree before body and layer are deleted.
  void TearDown() override {
    body_->RemoveItem(true);
    delete body_;
    delete layer_;
    ModifierTest::TearDown();
  }

  RecordingBody* body_ = nullptr;
  Actor* layer_ = nullptr;
};

// Four offsets over 1000 ms give 250 ms each: 0 and 250 fall on the two (0,0) steps, 500 on
// (1,-2), 999 on (3,4).
TEST_F(FaceMoverTest, StepsThroughItsOffsetsAndPutsHeadBackAtTheEnd) {
  auto* mover = new FaceMover(1000, L"0,0*1;1,-2;3,4");
  ASSERT_EQ(mover->GetOffsets().size(), 4u);
  layer_->AddModifier(mover, nullptr);
  const std::pair<uint32_t, Point> steps[] = {{0, {0, 0}}, {250, {0, 0}}, {500, {1, -2}}, {999, {3, 4}}};
  for (const auto& [at, offset] : steps) {
    FrameAt(1000 + at);
    EXPECT_EQ(body_->hairPosition, Point(10, 10) + offset) << at;
    EXPECT_EQ(body_->facePosition, Point(20, 20) + offset) << at;
  }
  FrameAt(2000);
  EXPECT_EQ(body_->hairPosition, Point(10, 10));
  EXPECT_EQ(body_->facePosition, Point(20, 20));
  EXPECT_TRUE(layer_->GetModifiers().empty());
}

TEST_F(FaceMoverTest, FinishRestoresWhileDeletingLeavesTheLastStep) {
  auto* early = new FaceMover(1000, L"5,5");
  layer_->AddModifier(early, nullptr);
  FrameAt(1000);
  EXPECT_EQ(body_->hairPosition, Point(15, 15));
  // Finish puts the head back at (10,10) and removes the mover straight away.
  early->Finish();
  EXPECT_EQ(body_->hairPosition, Point(10, 10));
  EXPECT_TRUE(layer_->GetModifiers().empty());

  layer_->AddModifier(new FaceMover(1000, L"5,5"), nullptr);
  FrameAt(2000);
  // Deleting the mover midway keeps the (5,5) step written at 2000.
  layer_->StopModifiers();
  EXPECT_EQ(body_->hairPosition, Point(15, 15));
  EXPECT_EQ(body_->facePosition, Point(25, 25));
}

TEST_F(FaceMoverTest, OffsetTexts) {
  // "*2" gives three copies, as in the cycler lists; empty entries are dropped.
  EXPECT_EQ(FaceMover(1, L"0,0*2;1,-2").GetOffsets(),
            (std::vector<Point>{{0, 0}, {0, 0}, {0, 0}, {1, -2}}));
  EXPECT_EQ(FaceMover(1, L"1,2;;3,4;").GetOffsets(), (std::vector<Point>{{1, 2}, {3, 4}}));
  EXPECT_TRUE(FaceMover(1, L"").GetOffsets().empty());
  EXPECT_TRUE(FaceMover(1, L"").IsKindOf(kTypeFaceMover));
}

TEST_F(FaceMoverTest, WithoutAModelBodyItRunsOutQuietly) {
  auto* mover = new FaceMover(100, L"1,1");
  owner_->AddModifier(mover, nullptr);
  FrameAt(1000);
  FrameAt(1100);
  EXPECT_TRUE(owner_->GetModifiers().empty());
  EXPECT_TRUE(body_->writes.empty());
}

}  // namespace
}  // namespace zs::modtest
