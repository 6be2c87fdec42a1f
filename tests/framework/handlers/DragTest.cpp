/*
 * Tests DragHandler on an actor in the framework fixture's root. A press followed by a move starts
 * a drag, the item then follows the pointer, and the release ends it. The start and end are posted
 * as events that an EventCollector on the root captures. Move, Press and Release each set the
 * pointer, dispatch a mouse event and then cycle, so posted events are delivered before the next
 * step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/TypeIds.h"
#include "framework/handlers/DragHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/handlers/MoveWithCursor.h"
#include "tests/framework/FrameworkFixture.h"

namespace zs::itemtest {
namespace {

// A draggable 100 x 50 actor that takes the pointer anywhere in its bounds.
class DragTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    actor_ = new Actor(L"dragged");
    actor_->SetSize(Point(100, 50));
    actor_->SetIsOnIgnoresTrans(true);
    // This click id comes back in P2 of the drag events.
    actor_->SetClickID(9);
    drag_ = new DragHandler();
    actor_->AddHandler(drag_);
    root_->AddChild(actor_);
    collector_ = new EventCollector();
    root_->AddHandler(collector_);
  }
  void TearDown() override {
    // The actor is deleted while the base fixture's root still exists.
    delete actor_;
    FrameworkTest::TearDown();
  }

  // Moves the pointer as the shell would: the queue's last position, then a motion event.
  void Move(int x, int y) {
    MovePointer(x, y);
    Event e = MouseEvent(kEventMouseMotion, x, y);
    root_->DispatchEvent(e);
    root_->Cycle();
  }
  void Press(int x, int y) {
    MovePointer(x, y);
    Event e = MouseEvent(kEventButtonDown, x, y);
    root_->DispatchEvent(e);
    root_->Cycle();
  }
  void Release(int x, int y) {
    MovePointer(x, y);
    Event e = MouseEvent(kEventButtonUp, x, y);
    root_->DispatchEvent(e);
    root_->Cycle();
  }
  std::vector<int> PostedKinds() const {
    std::vector<int> kinds;
    for (const Event& e : collector_->events) {
      // Keeps only drag starts and ends; the collector also receives the mouse events themselves.
      if (e.GetEventType() == kEventDragStarted || e.GetEventType() == kEventDragEnded) kinds.push_back(e.type);
    }
    return kinds;
  }

  Actor* actor_ = nullptr;
  DragHandler* drag_ = nullptr;
  EventCollector* collector_ = nullptr;
};

TEST_F(DragTest, AOnePixelMoveAfterAPressStartsTheDragAndTheItemFollows) {
  actor_->SetPosition(Point(200, 200));
  Press(210, 210);
  EXPECT_TRUE(PostedKinds().empty());
  Move(211, 210);
  EXPECT_TRUE(drag_->IsDragging());
  Move(260, 240);
  // The grab offset is taken when the drag starts, at (211, 210) with the item at (200, 200),
  // which gives (11, 10). The pointer at (260, 240) therefore places the item at (249, 230).
  EXPECT_EQ(actor_->GetPosition(), Point(249, 230));  // keeps the offset of where the drag began
  Release(260, 240);
  EXPECT_FALSE(drag_->IsDragging());
  // The modifier that moved the item is gone after the release.
  EXPECT_TRUE(actor_->GetModifiers().empty());
  EXPECT_EQ(PostedKinds(), (std::vector<int>{kEventDragStarted, kEventDragEnded}));
  for (const Event& e : collector_->events) {
    if (e.GetEventType() != kEventDragStarted && e.GetEventType() != kEventDragEnded) continue;
    // P0 repeats the event kind, P1 carries the actor and P2 its click id, 9.
    EXPECT_EQ(e.GetEventInt(kPropFrameworkP0), e.GetEventType());
    EXPECT_EQ(reinterpret_cast<Item*>(e.GetEventInt(kPropFrameworkP1)), actor_);
    EXPECT_EQ(e.GetEventInt(kPropFrameworkP2), 9);
  }
}

struct SnapCase {
  int releasedAtX;
  int expectedX;
};

TEST_F(DragTest, ReleasedItemsSnapToTheGridOfTheConfines) {
  // Grid lines fall at 5 + 10k, counted from the confines' left edge at 5. Each case gives a
  // release x and the x the snap should leave.
  const SnapCase cases[] = {{27, 25}, {29, 35}, {5, 5}, {14, 15}};
  drag_->SetSnapTo(10);
  drag_->SetConfines(Rect(5, 0, 700, 550));
  for (const SnapCase& c : cases) {
    actor_->SetPosition(Point(100, 100));
    Press(100, 100);
    Move(100, 100);  // starts the drag with no grab offset
    Move(c.releasedAtX, 100);
    // Before release the item sits exactly under the pointer, unsnapped.
    ASSERT_EQ(actor_->GetX(), c.releasedAtX);
    Release(c.releasedAtX, 100);
    EXPECT_EQ(actor_->GetX(), c.expectedX) << "released at " << c.releasedAtX;
  }
}

TEST_F(DragTest, ConfineToScreenKeepsTheWholeItemOnScreen) {
  drag_->SetConfineToScreen(true);
  actor_->SetPosition(Point(10, 10));
  Press(10, 10);
  Move(11, 10);
  Move(900, 700);
  // Clamped so the far edges stay on screen: 700 + 100 = 800 and 550 + 50 = 600.
  EXPECT_EQ(actor_->GetPosition(), Point(700, 550));
  Move(-50, -80);
  // On the other side, the item's top-left corner is clamped to 0, 0.
  EXPECT_EQ(actor_->GetPosition(), Point(0, 0));
  Release(-50, -80);
}

TEST_F(DragTest, EndingADragWhoseMoverWasDeletedIsSafe) {
  actor_->SetPosition(Point(0, 0));
  Press(5, 5);
  Move(6, 5);
  ASSERT_TRUE(drag_->IsDragging());
  actor_->StopModifiers();  // deletes the mover under the handler
  // Losing the mover ends the drag by itself. The later release still posts exactly one end event.
  EXPECT_FALSE(drag_->IsDragging());
  Release(6, 5);
  EXPECT_EQ(PostedKinds(), (std::vector<int>{kEventDragStarted, kEventDragEnded}));

  // And the handler going first leaves the mover nothing to clear.
  Press(5, 5);
  Move(7, 5);
  // Handlers go first here, so the StopModifiers that follows exercises the opposite order of
  // teardown.
  actor_->RemoveHandlers();
  actor_->StopModifiers();
}

TEST_F(DragTest, ADownTakenAboveDoesNotStartADragBelow) {
  Actor cover(L"cover");
  cover.SetSize(Point(800, 600));
  cover.SetIsOnIgnoresTrans(true);
  struct Taker : EvtHandler {
    // Marking the down handled stops it before it reaches the actor below.
    void OnMouseDown(Event& event) override { event.handled = 1; }
  };
  cover.AddHandler(new Taker());
  cover.SetPriority(5);
  root_->AddChild(&cover);
  Press(5, 5);
  Move(6, 5);
  // The actor below saw no press, so the following move cannot start a drag.
  EXPECT_FALSE(drag_->IsDragging());
  EXPECT_FALSE(actor_->IsPressed());
}

}  // namespace
}  // namespace zs::itemtest
