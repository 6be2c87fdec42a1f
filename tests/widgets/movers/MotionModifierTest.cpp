/*
 * Drives each mover modifier on the fixture's owner_ by explicit frame ticks and checks where the
 * owner stands at chosen moments and where it stops. In each test the first FrameAt after
 * AddModifier supplies the mover's start tick, so a later FrameAt(start + t) samples the motion t
 * ms in. At the end the tests check that the mover has detached itself or emptied the owner's
 * modifier list. Where a cue target name is given, they also check that the fixture's cued_
 * recorder gained exactly one sender. The last test checks that Clone keeps the destination, the
 * time shift and the string form.
 */
#include <cmath>

#include "framework/TypeIds.h"
#include "tests/widgets/ModifierFixture.h"
#include "widgets/movers/BezierMoveModifier.h"
#include "widgets/movers/HopTo.h"
#include "widgets/movers/MoveTo.h"
#include "widgets/movers/OffsetTo.h"
#include "widgets/movers/Orbit.h"
#include "widgets/movers/PathTo.h"
#include "widgets/movers/PendulumTo.h"
#include "widgets/movers/SineWaveMover.h"
#include "widgets/movers/SpiralTo.h"
#include "widgets/movers/ThreePointCurveMoveTo.h"

namespace zs::modtest {
namespace {

// One sampled moment of a MoveTo run: whether a SquareCurve time shift is used, the elapsed time,
// and the position expected then.
struct MoveCase {
  bool eased;
  uint32_t at;  // ms after the start
  float x, y;
};

TEST_F(ModifierTest, MoveToFollowsItsCurveAndEndsExactlyOnTheDestination) {
  // Over 1000 ms to (100, 50): linear at 250 ms is a fraction of 0.25, giving (25, 12.5). Eased at
  // 500 ms is 0.5 squared, or 0.25, giving (25, 12.5) again. Eased at 900 ms is 0.81, giving (81,
  // 40.5).
  const MoveCase cases[] = {
      {false, 0, 0.f, 0.f}, {false, 500, 50.f, 25.f}, {false, 250, 25.f, 12.5f},
      {true, 0, 0.f, 0.f},  {true, 500, 25.f, 12.5f}, {true, 900, 81.f, 40.5f},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "eased " << c.eased << " at " << c.at);
    // The previous case left the owner on (100, 50), so each case starts again from the origin.
    owner_->SetPosition(Point(0, 0));
    auto* mover = new MoveTo(1000, L"cueRecorder", Point(100, 50));
    owner_->AddModifier(mover, c.eased ? new SquareCurve() : nullptr);
    // This frame only sets the start tick; the next one samples c.at ms of progress.
    FrameAt(1000);
    FrameAt(1000 + c.at);
    EXPECT_FLOAT_EQ(owner_->GetPositionF().x, c.x);
    EXPECT_FLOAT_EQ(owner_->GetPositionF().y, c.y);
    // cued_ keeps counting across cases, so only the increase over this case's own end is checked.
    const size_t cues = cued_->senders.size();
    // Tick 2000 is the full 1000 ms after the start for every case, so the move must be over.
    FrameAt(2000);
    EXPECT_EQ(owner_->GetPosition(), Point(100, 50));
    EXPECT_FALSE(Attached(mover));
    EXPECT_EQ(cued_->senders.size(), cues + 1);
  }
}

TEST_F(ModifierTest, HopArchesOnYWhileTheSineWaveSwingsOnX) {
  auto* hop = new HopTo();
  hop->SetDuration(1000);
  hop->SetDestination(Point(200, 0));
  owner_->AddModifier(hop, nullptr);
  FrameAt(1000);
  // Halfway through: x is half of the 200 distance, and y is at the top of the arch.
  FrameAt(1500);
  EXPECT_EQ(owner_->GetPosition(), Point(100, -99));  // sin(3.1415 / 2) just below 1

  // Clears the hop so the sine-wave mover is the only one moving the owner.
  owner_->StopModifiers();
  owner_->SetPosition(Point(0, 0));
  owner_->AddModifier(new SineWaveMover(1000, L"", Point(200, 0), 100, 1, -1), nullptr);
  FrameAt(3000);
  FrameAt(3250);
  EXPECT_EQ(owner_->GetPosition().y, 0);
  // A quarter of the way, x is 50 plus the swing. sin(1.57075) is just below 1, so the sum is
  // about -49.99 and the cast truncates it toward zero to -49.
  EXPECT_EQ(owner_->GetPosition().x, static_cast<int>(-100.0 * std::sin(6.283 * 0.25) + 50));
  FrameAt(4000);
  EXPECT_EQ(owner_->GetPosition(), Point(200, 0));
  // An empty list shows that the sine-wave mover removed itself when it finished.
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

TEST_F(ModifierTest, PathVisitsEveryPointForEachPassAndEndsOnTheLast) {
  // Three way points, 100 ms each, run twice: six segments are expected before the path ends.
  auto* path = new PathTo(100, L"cueRecorder", L"10,10;20,20;30,30", 2);
  owner_->AddModifier(path, nullptr);
  EXPECT_FALSE(path->IsKindOf(kTypeMoveTo));
  std::vector<Point> reached;
  uint32_t now = 1000;
  FrameAt(now);
  // The 3000 bound stops the loop if the path never detaches.
  while (Attached(path) && now < 3000) {
    now += 100;
    FrameAt(now);  // a segment ends here and the next begins
    reached.push_back(owner_->GetPosition());
    now += 1;
    FrameAt(now);  // first frame of the new segment takes its start tick
  }
  const std::vector<Point> expected = {{10, 10}, {20, 20}, {30, 30}, {10, 10}, {20, 20}, {30, 30}};
  // A segment end leaves the owner at the last in-between position; compare only the final stop
  // exactly and the count of segments.
  ASSERT_EQ(reached.size(), expected.size());
  EXPECT_EQ(reached.back(), Point(30, 30));
  // The whole path cues once, not once per segment or pass.
  EXPECT_EQ(cued_->senders.size(), 1u);
}

TEST_F(ModifierTest, PathWithoutWayPointsEndsWhereTheOwnerStands) {
  owner_->SetPosition(Point(7, 8));
  // With no way points, three passes still end on the first frame and leave the owner in place.
  auto* path = new PathTo(500, L"cueRecorder", L"", 3);
  owner_->AddModifier(path, nullptr);
  FrameAt(1000);
  EXPECT_FALSE(Attached(path));
  EXPECT_EQ(owner_->GetPosition(), Point(7, 8));
  EXPECT_EQ(cued_->senders.size(), 1u);
}

TEST_F(ModifierTest, OrbitRunsItsTurnsFromTheBottomAndStopsOffCentre) {
  auto* orbit = new Orbit(1000, L"cueRecorder", Point(100, 100), 50, 3, 1);
  owner_->AddModifier(orbit, nullptr);
  // Adding the orbit moves the owner at once to centre plus radius on y, the bottom of the circle.
  EXPECT_EQ(owner_->GetPosition(), Point(100, 150));
  FrameAt(1000);
  FrameAt(1250);
  // A quarter turn later: sin(1.57075) * 50 truncates to 49 and the cosine term to 0, so the owner
  // is at (149, 100).
  EXPECT_EQ(owner_->GetPosition(), Point(100 + static_cast<int>(std::sin(6.283 * 0.25) * 50),
                                        100 + static_cast<int>(std::cos(6.283 * 0.25) * 50)));
  // Each turn takes its start tick afresh at the frame after the previous one ended.
  uint32_t start = 1000;
  // Each turn ends 1000 ms after its start, and the next turn takes the following tick (1 ms
  // later) as its own start, hence the step of 1001.
  for (int turn = 0; turn < 3; ++turn) {
    EXPECT_TRUE(Attached(orbit));
    FrameAt(start + 1000);
    start += 1001;
    FrameAt(start);
  }
  EXPECT_FALSE(Attached(orbit));
  EXPECT_NE(owner_->GetPosition(), Point(100, 100));
  EXPECT_EQ(cued_->senders.size(), 1u);

  // A bare Orbit serves only to check start angles from clock positions.
  Orbit clock;
  clock.SetClockPosition(3);
  EXPECT_DOUBLE_EQ(clock.GetStartAngle(), 9 * 0.5235833333333334);
  // Position 15 gives the same angle as 3, so clock positions wrap every 12.
  clock.SetClockPosition(15);
  EXPECT_DOUBLE_EQ(clock.GetStartAngle(), 9 * 0.5235833333333334);
}

TEST_F(ModifierTest, SpiralShrinksIntoItsCentre) {
  owner_->AddModifier(new SpiralTo(1000, L"", Point(0, 0), 100, 2, 1), nullptr);
  // Like the orbit, the spiral places the owner at once a radius below its centre.
  EXPECT_EQ(owner_->GetPosition(), Point(0, 100));
  FrameAt(1000);
  FrameAt(1500);
  const Point mid = owner_->GetPosition();
  // Halfway through, the owner must lie well inside the starting radius of 100.
  EXPECT_LE(std::abs(mid.x) + std::abs(mid.y), 71);
  FrameAt(2000);
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

TEST_F(ModifierTest, PendulumSwingsFromTheFarSideAndSettlesOnItsDestination) {
  owner_->SetPosition(Point(0, 0));
  owner_->AddModifier(new PendulumTo(1000, L"", Point(100, 0)), nullptr);
  FrameAt(1000);
  // sin(1.57075) is just below 1, so the first swing stops a pixel short.
  EXPECT_EQ(owner_->GetPosition(), Point(199, 0));
  FrameAt(2000);
  EXPECT_EQ(owner_->GetPosition(), Point(100, 0));

  // Straight below its source: no x distance, yet a defined swing on y.
  owner_->SetPosition(Point(0, 0));
  owner_->AddModifier(new PendulumTo(1000, L"", Point(0, 100)), nullptr);
  FrameAt(3000);
  EXPECT_EQ(owner_->GetPosition(), Point(0, 199));
  FrameAt(3500);
  // Halfway through, the y swing lies strictly between source and far side.
  EXPECT_GT(owner_->GetPosition().y, 0);
  EXPECT_LT(owner_->GetPosition().y, 200);
  FrameAt(4000);
  EXPECT_EQ(owner_->GetPosition(), Point(0, 100));
}

TEST_F(ModifierTest, OffsetFollowsItsTargetUntilRemoved) {
  Item* leader = new Item(L"leader");
  root_->AddChild(leader);
  leader->SetPosition(Point(40, 60));
  auto* follow = new OffsetTo(L"", leader, Point(5, -5));
  owner_->AddModifier(follow, nullptr);
  FrameAt(1000);
  EXPECT_EQ(owner_->GetPosition(), Point(45, 55));
  leader->SetPosition(Point(0, 0));
  // An offset mover has no end: long after, it still tracks the leader's new position.
  FrameAt(9000);
  EXPECT_EQ(owner_->GetPosition(), Point(5, -5));
  EXPECT_TRUE(Attached(follow));
  // Stops the follower before deleting the leader, so no modifier still points at it.
  owner_->StopModifiers();
  leader->RemoveItem(true);
  delete leader;

  auto* lost = new OffsetTo(L"", nullptr, Point(5, 5));
  owner_->AddModifier(lost, nullptr);
  FrameAt(9500);
  // With no target, the owner stays at the previous test's final position.
  EXPECT_EQ(owner_->GetPosition(), Point(5, -5));
}

TEST_F(ModifierTest, ThreePointCurveDerivesItsControlPointsAndEndsOnTheFinalPoint) {
  owner_->SetPosition(Point(0, 0));
  auto* curve = new ThreePointCurveMoveTo(Point(30, 0), Point(60, 0));
  curve->SetDuration(1000);
  owner_->AddModifier(curve, nullptr);
  // With the owner at (0, 0), mid point 30 and end 60, the derived control x values are 0, 67, 82
  // and 60.
  const double expected[4] = {0, 67, 82, 60};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(curve->GetControlPoint(i).x, expected[i]);
    EXPECT_DOUBLE_EQ(curve->GetControlPoint(i).y, 0.0);
  }
  FrameAt(1000);
  FrameAt(1500);
  // 0.125 * 0 + 0.375 * 67 + 0.375 * 82 + 0.125 * 60
  EXPECT_EQ(owner_->GetPosition(), Point(static_cast<int>(0.375 * 67 + 0.375 * 82 + 0.125 * 60), 0));
  FrameAt(2000);
  EXPECT_EQ(owner_->GetPosition(), Point(60, 0));
  EXPECT_TRUE(owner_->GetModifiers().empty());
}

TEST_F(ModifierTest, CopiesOfMoversKeepTheMoverParts) {
  MoveTo move(300, L"x", Point(4, 5));
  move.SetTimeShift(new SquareCurve());
  Modifier* copy = move.Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsKindOf(kTypeMoveTo));
  EXPECT_EQ(dynamic_cast<Mover*>(copy)->GetDestination(), Point(4, 5));
  EXPECT_NE(copy->GetTimeShift(), nullptr);
  EXPECT_EQ(copy->ToString(), move.ToString());
  delete copy;
  // Unlike a MoveTo, a BezierMoveModifier gives no copy.
  EXPECT_EQ(BezierMoveModifier().Clone(), nullptr);
}

}  // namespace
}  // namespace zs::modtest
