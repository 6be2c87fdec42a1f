/*
 * Checks Arranger layouts, the AnimatedMovementArranger that glides Actor children with MoveTo,
 * its observable properties, and ModifierQueue. The fixture's Column adds children 50 wide to an
 * owner 300 by 500, so each layout's spacing follows from those sizes. An arranger places children
 * as soon as it is attached and again when children are added, and never finishes. A queue runs
 * its modifiers one after another, each starting at the frame after the previous one ended, and
 * cues its target once when the last one is done.
 */
#include <utility>

#include "framework/TypeIds.h"
#include "tests/widgets/ModifierFixture.h"
#include "widgets/modifiers/Fader.h"
#include "widgets/modifiers/ModifierQueue.h"
#include "widgets/movers/AnimatedMovementArranger.h"
#include "widgets/movers/Arranger.h"
#include "widgets/movers/MoveTo.h"

namespace zs::modtest {
namespace {

class ArrangerTest : public ModifierTest {
 protected:
  // Children of the given heights (all 50 wide) in an owner 300 wide and 500 high.
  template <class T = Item>
  std::vector<Item*> Column(std::initializer_list<int> heights) {
    owner_->SetWidth(300);
    owner_->SetHeight(500);
    std::vector<Item*> children;
    for (int h : heights) {
      // T lets the animated tests make Actor children, which can carry MoveTo modifiers.
      Item* child = new T();
      child->SetWidth(50);
      child->SetHeight(h);
      owner_->AddChild(child);
      children.push_back(child);
    }
    return children;
  }

  static std::vector<Point> Positions(const std::vector<Item*>& items) {
    std::vector<Point> out;
    for (const Item* i : items) out.push_back(i->GetPosition());
    return out;
  }
};

// Type 1 stacks 100-high children at 0, 100, 200; type 2 spreads three over 500, leaving 200 for
// two gaps of 100, so 0, 200, 400; type 4 spreads three 50-wide children over 300, leaving 150 for
// two gaps of 75, so 0, 125, 250.
TEST_F(ArrangerTest, LayoutsPlaceChildrenInColumnsAndRows) {
  struct Case {
    int layoutType;
    bool hideMiddle;
    std::vector<Point> expected;
  };
  const Case cases[] = {
      {1, false, {{125, 0}, {125, 100}, {125, 200}}},
      {2, false, {{125, 0}, {125, 200}, {125, 400}}},
      {2, true, {{125, 0}, {125, 200}, {125, 400}}},   // type 2 counts the hidden child
      {6, true, {{125, 0}, {125, 99}, {125, 400}}},    // type 6 skips it: two children, one gap of 300
      {3, false, {{0, 7}, {50, 7}, {100, 7}}},          // rows keep their own y
      {4, false, {{0, 7}, {125, 7}, {250, 7}}},
      {0, false, {{125, 99}, {125, 99}, {125, 99}}},   // no layout at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layoutType);
    std::vector<Item*> children = Column({100, 100, 100});
    for (Item* child : children) child->SetPosition(Point(125, c.layoutType == 3 || c.layoutType == 4 ? 7 : 99));
    children[1]->SetVisible(!c.hideMiddle);
    owner_->AddModifier(new Arranger(c.layoutType, true, true), nullptr);
    // Only the two visible children are checked here: two 100-high children in 500 leave one gap
    // of 300, putting the second at 400.
    if (c.layoutType == 6) {
      EXPECT_EQ(children[0]->GetPosition(), c.expected[0]);
      EXPECT_EQ(children[2]->GetPosition(), Point(125, 300 + 100));
    } else {
      EXPECT_EQ(Positions(children), c.expected);
    }
    // Each case removes its arranger, then its children, so the next case starts with an empty
    // owner.
    owner_->StopModifiers();
    for (Item* child : children) {
      child->RemoveItem(true);
      delete child;
    }
  }
}

TEST_F(ArrangerTest, SingleSpreadChildIsCentredAndNewChildrenArePlacedAtOnce) {
  std::vector<Item*> one = Column({100});
  auto* arranger = new Arranger(2, true, true);
  owner_->AddModifier(arranger, nullptr);
  // A single spread child is centred: (500 - 100) / 2 is 200.
  EXPECT_EQ(one[0]->GetPosition(), Point(125, 200));
  std::vector<Item*> more = Column({100});
  // Adding a child rearranges at once: two children at 0 and 400.
  EXPECT_EQ(more[0]->GetPosition(), Point(125, 400));
  EXPECT_EQ(one[0]->GetPosition(), Point(125, 0));
  FrameAt(5000);
  EXPECT_TRUE(Attached(arranger));  // arrangers never finish
}

// With the default 250 ms move, the second actor holds a MoveTo after the first frame and sits at
// 400 with the MoveTo gone by 1250.
TEST_F(ArrangerTest, AnimatedArrangerGlidesActorsToTheirNewPlaces) {
  std::vector<Item*> actors = Column<Actor>({100, 100});
  owner_->AddModifier(new AnimatedMovementArranger(2, true, true), nullptr);
  FrameAt(1000);
  // The first is already at the top; the second glides down from where it stood.
  EXPECT_EQ(actors[1]->GetPosition(), Point(125, 0));
  EXPECT_NE(actors[1]->GetModifier(kTypeMoveTo), nullptr);
  FrameAt(1250);
  EXPECT_EQ(actors[1]->GetPosition(), Point(125, 400));
  EXPECT_EQ(actors[1]->GetModifier(kTypeMoveTo), nullptr);

  // A third child spreads them again: the second now glides to the middle.
  std::vector<Item*> third = Column<Actor>({100});
  FrameAt(1300);
  EXPECT_NE(actors[1]->GetModifier(kTypeMoveTo), nullptr);
  FrameAt(1550);
  EXPECT_EQ(actors[1]->GetPosition(), Point(125, 200));
  EXPECT_EQ(third[0]->GetPosition(), Point(125, 400));
}

TEST_F(ArrangerTest, AnimatedArrangerWithoutDurationPlacesLikeAPlainOne) {
  std::vector<Item*> actors = Column<Actor>({100, 100, 100});
  auto* arranger = new AnimatedMovementArranger(2, true, true);
  // With no duration the actors are placed directly and get no MoveTo.
  arranger->SetMoveDuration(0);
  owner_->AddModifier(arranger, nullptr);
  EXPECT_EQ(Positions(actors), (std::vector<Point>{{125, 0}, {125, 200}, {125, 400}}));
  EXPECT_EQ(actors[2]->GetModifier(kTypeMoveTo), nullptr);
}

// Each signal passes the new value, then the old; setting the same value sends nothing, and a
// reset to the value already held sends nothing.
TEST_F(ArrangerTest, ObservablePropertiesSignalRealChangesAndTraceThem) {
  AnimatedMovementArranger arranger;
  arranger.SetName(L"arr");
  std::vector<std::pair<int32_t, int32_t>> durations;
  std::vector<std::pair<std::wstring, std::wstring>> curves;
  arranger.ConnectMoveDuration([&](const int32_t& now, const int32_t& was) { durations.emplace_back(now, was); });
  arranger.ConnectMoveTimeShift(
      [&](const std::wstring& now, const std::wstring& was) { curves.emplace_back(now, was); });
  EXPECT_EQ(arranger.GetMoveDuration(), 250);
  EXPECT_EQ(arranger.GetMoveTimeShift(), L"CosineEaseInOutTimeShift");

  arranger.SetProperty(L"moveDuration", L"300");
  // "_MoveDuration" sets the same property as "moveDuration".
  arranger.SetProperty(L"_MoveDuration", L"300");  // same value: no signal
  arranger.ResetMoveDuration();
  EXPECT_EQ(durations, (std::vector<std::pair<int32_t, int32_t>>{{300, 250}, {0, 300}}));

  arranger.SetProperty(L"moveTimeShift", L"crest");
  arranger.ResetMoveTimeShift();
  arranger.ResetMoveTimeShift();
  EXPECT_EQ(curves, (std::vector<std::pair<std::wstring, std::wstring>>{
                        {L"crest", L"CosineEaseInOutTimeShift"}, {L"", L"crest"}}));

  arranger.SetProperty(L"layoutType", L"7");
  EXPECT_EQ(arranger.GetLayoutType(), 7);
  arranger.TraceMoveDuration(300, 250);
  EXPECT_TRUE(LogContains(L"arr.MoveDuration = 300(was 250)"));
  arranger.TraceMoveTimeShift(L"crest", L"trough");
  EXPECT_TRUE(LogContains(L"arr.MoveTimeShift = crest(was trough)"));
}

// The 500 ms move runs first with alpha untouched; the fader starts at the frame after the move
// ends, so it starts at 1600, is halfway at 1750 and ends at 1900.
TEST_F(ArrangerTest, QueueRunsItsModifiersInTurnAndCuesOnceAtTheEnd) {
  owner_->SetPosition(Point(0, 0));
  owner_->SetAlpha(255);
  auto* queue = new ModifierQueue();
  queue->SetCueTarget(L"cueRecorder");
  queue->AddModifier(new MoveTo(500, L"", Point(100, 0)));
  queue->AddModifier(new Fader(300, L"", 0, 2, 1));
  owner_->AddModifier(queue, nullptr);
  FrameAt(1000);
  FrameAt(1250);
  EXPECT_EQ(owner_->GetPosition(), Point(50, 0));
  EXPECT_EQ(owner_->GetAlpha(), 255);
  FrameAt(1500);
  EXPECT_EQ(owner_->GetPosition(), Point(100, 0));
  // Once the move ends the fader has been taken from the pending list, so none are left waiting.
  EXPECT_EQ(queue->GetPendingCount(), 0u);
  FrameAt(1600);
  FrameAt(1750);
  EXPECT_EQ(owner_->GetAlpha(), 128);
  EXPECT_TRUE(cued_->senders.empty());
  FrameAt(1900);
  EXPECT_EQ(owner_->GetAlpha(), 0);
  EXPECT_TRUE(owner_->GetModifiers().empty());
  ASSERT_EQ(cued_->senders.size(), 1u);
  // The queue cues once, as the sender itself, and only after its last modifier.
  EXPECT_EQ(cued_->senders[0], static_cast<Base*>(queue));
}

TEST_F(ArrangerTest, QueueDeletedMidwayTakesItsModifiersAlongAndAnEmptyQueueEnds) {
  auto* queue = new ModifierQueue();
  queue->AddModifier(new MoveTo(500, L"", Point(100, 0)));
  queue->AddModifier(new MoveTo(500, L"", Point(0, 0)));
  owner_->AddModifier(queue, nullptr);
  FrameAt(1000);
  // Stopping midway deletes the queue together with the running and the pending mover.
  owner_->StopModifiers();  // the sanitizer reports anything lost or freed twice

  // A queue with nothing in it ends at its first frame and still cues.
  auto* empty = new ModifierQueue();
  empty->SetCueTarget(L"cueRecorder");
  owner_->AddModifier(empty, nullptr);
  FrameAt(2000);
  EXPECT_TRUE(owner_->GetModifiers().empty());
  EXPECT_EQ(cued_->senders.size(), 1u);
}

TEST_F(ArrangerTest, QueueIgnoresTheItemAttachAndLeavesTheModifierToItsCaller) {
  ModifierQueue queue;
  MoveTo mover(500, L"", Point(10, 0));
  // The two-argument form takes no ownership, so the caller's mover stays unqueued and alive.
  queue.AddModifier(&mover, nullptr);  // attaches nothing and deletes nothing
  EXPECT_EQ(queue.GetPendingCount(), 0u);
  EXPECT_EQ(mover.GetDuration(), 500);  // still the caller's, still alive
}

}  // namespace
}  // namespace zs::modtest
