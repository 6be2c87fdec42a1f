/*
 * Feeds modifiers data at the edges: a FastVector grown past one block and trimmed, cyclers over
 * an animation with no cels, a random scaler with no spread, list texts far longer than a short
 * line, and a path whose way points only arrive by property. Each test checks that the modifier
 * still runs out, keeps every entry or reaches its goal.
 */
#include <string>

#include "framework/resources/ResAnim.h"
#include "tests/widgets/ModifierFixture.h"
#include "widgets/FastVector.h"
#include "widgets/modifiers/Cycler.h"
#include "widgets/modifiers/FaceMover.h"
#include "widgets/modifiers/Scaler.h"
#include "widgets/movers/PathTo.h"

namespace zs::modtest {
namespace {

TEST(FastVectorTest, GrowsByTenKeepsOrderAndRemovesInPlace) {
  FastVector<Point> points;
  // Eleven points overflow the first block of ten, so capacity grows to 20.
  for (int i = 0; i < 11; ++i) points.Add(Point(i, -i));
  EXPECT_EQ(points.GetCapacity(), 20);
  EXPECT_EQ(points.GetCount(), 11);
  points.RemoveAt(0);
  points.RemoveAt(99);  // outside: nothing
  EXPECT_EQ(points.GetCount(), 10);
  EXPECT_EQ(points[0], Point(1, -1));
  EXPECT_EQ(points[9], Point(10, -10));
  // The copy owns its own elements: removing from it leaves the original's first point at (1,-1).
  FastVector<Point> copy = points;
  copy.RemoveAt(0);
  EXPECT_EQ(points[0], Point(1, -1));
  EXPECT_EQ(copy[0], Point(2, -2));
}

TEST_F(ModifierTest, CyclersOverAnimationsWithoutCelsEndWithoutShowingAnything) {
  ResAnim empty;
  owner_->SetAnim(&empty, 0, 0);
  // Every cycler type from 1 to 4 must end by 1300 over an animation with no cels.
  for (int type = 1; type <= 4; ++type) {
    owner_->AddModifier(new Cycler(100, L"", type, 1, L""), nullptr);
    FrameAt(1000);
    FrameAt(1100);
    FrameAt(1300);
    EXPECT_TRUE(owner_->GetModifiers().empty()) << type;
  }
}

TEST_F(ModifierTest, RandomScalerWithEqualScalesStaysPut) {
  owner_->SetScaleXY(2.0, 2.0);
  // Equal start and end scales leave a random scaler nothing to pick, so both axes stay at 2.0
  // through two periods.
  owner_->AddModifier(new Scaler(100, L"", 4, 2.0, 2.0, 2), nullptr);
  FrameAt(1000);
  FrameAt(1100);
  FrameAt(1101);
  FrameAt(1201);
  EXPECT_DOUBLE_EQ(owner_->GetScaleX(), 2.0);
  EXPECT_DOUBLE_EQ(owner_->GetScaleY(), 2.0);
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

TEST_F(ModifierTest, LongListTextsAreReadWhole) {
  std::wstring text;
  // 400 entries, a ten-digit value and a final 8 make 402 frames, all of which must be read.
  for (int i = 0; i < 400; ++i) text += L"7,";  // 800 characters
  text += L"1234567890,";
  text += L"8";
  Cycler cycler(100, L"", 1, 1, text);
  const std::vector<int32_t>& frames = cycler.GetFrames();
  ASSERT_EQ(frames.size(), 402u);
  EXPECT_EQ(frames[400], 1234567890);
  EXPECT_EQ(frames[401], 8);
  std::wstring offsets;
  for (int i = 0; i < 300; ++i) offsets += L"1,2;";  // 1200 characters
  EXPECT_EQ(FaceMover(100, offsets).GetOffsets().size(), 300u);
}

TEST_F(ModifierTest, WayPointsGivenLaterGiveAnEmptyPathSomewhereToGo) {
  auto* path = new PathTo(100, L"", L"", 1);
  // The path was built with no way points; setting "40,50" later must make it travel there and end
  // at 1100.
  path->SetProperty(L"wayPoints", L"40,50");
  owner_->AddModifier(path, nullptr);
  FrameAt(1000);
  FrameAt(1100);
  EXPECT_EQ(owner_->GetPosition(), Point(40, 50));
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

}  // namespace
}  // namespace zs::modtest
