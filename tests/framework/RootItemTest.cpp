/*
 * Tests RootItem event dispatch using FrameworkTest's root and its settable frame clock. The cases
 * cover double clicks synthesised from button-ups, modal items, input filters, the posted-event
 * queue that Cycle drains, deferred deletion and suspension. Recorder and Chainer are handlers
 * added to items to observe which events reach them. Both return through the base handler or
 * decline, so dispatch continues as it would without them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FrameworkFixture.h"
#include "framework/handlers/ButtonHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/handlers/EvtHandler.h"

namespace zs::itemtest {
namespace {

using RootItemTest = FrameworkTest;

// Remembers the kinds of the events its owner was offered.
class Recorder : public EvtHandler {
 public:
  explicit Recorder(std::vector<int>* kinds) : kinds_(kinds) {}
  // Records before the base handler runs, so every offered event is logged whether or not it ends
  // up handled.
  bool HandleEvent(Event& event) override {
    kinds_->push_back(event.GetEventType());
    return EvtHandler::HandleEvent(event);
  }

 private:
  std::vector<int>* kinds_;
};

// Describes the second button-up of a pair that follows a first up at (100, 100), and the kind the
// recorder should see for that second up.
struct ClickCase {
  bool enabled;
  uint32_t secondAfterMs;
  Point secondAt;
  int secondButton;
  int expectedKind;
};

TEST_F(RootItemTest, DoubleClicksAreSynthesisedFromNearbyQuickButtonUps) {
  // Only the first case, 2 pixels away after 300 ms, is a double click; each other case breaks one
  // condition.
  const ClickCase cases[] = {
      {true, 300, Point(102, 100), 1, kEventDoubleClick},
      {true, 300, Point(103, 104), 1, kEventButtonUp},  // 3 and 4 pixels away: too far
      {true, 300, Point(100, 100), 3, kEventButtonUp},  // other button
      {true, 500, Point(100, 100), 1, kEventButtonUp},  // the double-click time has passed
      {false, 300, Point(100, 100), 1, kEventButtonUp},  // synthesis off
  };
  for (const ClickCase& c : cases) {
    // A fresh root for each case keeps a previous case's clicks from pairing with this one's.
    RootItem root;
    root.SetSuspended(false);
    root.SetDoubleClickEnabled(c.enabled);
    std::vector<int> kinds;
    root.AddHandler(new Recorder(&kinds));
    // Frame time is set explicitly, so the gap between the two ups is exactly secondAfterMs.
    SetFrameTime(10000);
    Event first = MouseEvent(kEventButtonUp, 100, 100);
    root.DispatchEvent(first);
    SetFrameTime(10000 + c.secondAfterMs);
    Event second = MouseEvent(kEventButtonUp, c.secondAt.x, c.secondAt.y, c.secondButton);
    root.DispatchEvent(second);
    EXPECT_EQ(kinds, (std::vector<int>{kEventButtonUp, c.expectedKind}))
        << "after " << c.secondAfterMs << " ms at " << c.secondAt.x << "," << c.secondAt.y;
  }
}

TEST_F(RootItemTest, AThirdQuickClickIsADoubleClickAgain) {
  root_->SetDoubleClickEnabled(true);
  std::vector<int> kinds;
  root_->AddHandler(new Recorder(&kinds));
  // The ups are 300 ms apart. The third pairs with the second just as the second paired with the
  // first, so a synthesised double click does not stop the next up from pairing.
  for (uint32_t t : {20000u, 20300u, 20600u}) {
    SetFrameTime(t);
    Event up = MouseEvent(kEventButtonUp, 50, 50);
    root_->DispatchEvent(up);
  }
  EXPECT_EQ(kinds, (std::vector<int>{kEventButtonUp, kEventDoubleClick, kEventDoubleClick}));
}

TEST_F(RootItemTest, AModalItemSwallowsUnclaimedInputButPassesPostedClicks) {
  Item below(L"below"), dialog(L"dialog");
  std::vector<int> belowKinds, dialogKinds;
  below.AddHandler(new Recorder(&belowKinds));
  dialog.AddHandler(new Recorder(&dialogKinds));
  root_->AddChild(&below);
  root_->AddChild(&dialog);
  // Higher priority plus modality lets the dialog see input first and keeps unclaimed input from
  // the item below.
  dialog.SetPriority(10);
  dialog.SetModal(true);
  root_->Cycle();

  Event down = MouseEvent(kEventButtonDown, 5, 5);
  // Returns true even though the recorder leaves the event unhandled, because the modal dialog
  // swallows unclaimed input.
  EXPECT_TRUE(root_->DispatchEvent(down));
  Event key = KeyDownEvent('a');
  EXPECT_TRUE(root_->DispatchEvent(key));
  // Posted events bypass the modal block: below still receives this click and the pause, after the
  // dialog.
  root_->PostEvent(kEventButtonClick, 7, 1, 0);
  root_->PostEvent(kEventClockPause, 1, 0, 0);
  root_->Cycle();
  Event quit;
  quit.type = kEventQuit;
  // Quit is not swallowed: dispatch returns false and both items still receive it.
  EXPECT_FALSE(root_->DispatchEvent(quit));

  EXPECT_EQ(dialogKinds, (std::vector<int>{kEventButtonDown, kEventKeyDown, kEventButtonClick, kEventClockPause,
                                           kEventQuit}));
  EXPECT_EQ(belowKinds, (std::vector<int>{kEventButtonClick, kEventClockPause, kEventQuit}));
}

TEST_F(RootItemTest, InputFiltersStopMouseOrKeyEventsForASubtree) {
  Item panel(L"panel"), button(L"button");
  std::vector<int> kinds;
  button.AddHandler(new Recorder(&kinds));
  root_->AddChild(&panel);
  panel.AddChild(&button);
  // Turning off mouse input on the panel cuts off motion for its whole subtree, but the key still
  // reaches the button.
  panel.SetAcceptsMouseEvents(false);
  Event move = MouseEvent(kEventMouseMotion, 1, 1);
  Event key = KeyDownEvent('x');
  root_->DispatchEvent(move);
  root_->DispatchEvent(key);
  EXPECT_EQ(kinds, std::vector<int>{kEventKeyDown});
  // Disabling the panel blocks keys as well, so the count stays at 1.
  panel.SetEnabled(false);
  root_->DispatchEvent(key);
  EXPECT_EQ(kinds.size(), 1u);
  // Takes the panel out of the root's tree before the stack-allocated items go out of scope.
  panel.RemoveItem(true);
}

// Posts another event from inside the handling of a posted one.
class Chainer : public EvtHandler {
 public:
  explicit Chainer(std::vector<intptr_t>* codes) : codes_(codes) {}
  bool HandleEvent(Event& event) override {
    if (event.GetEventType() != kEventToggle) return false;
    const intptr_t code = event.GetEventInt(kPropFrameworkP0);
    codes_->push_back(code);
    // Only code 1 posts a follow-up, so the chain stops after a single extra event rather than
    // reposting forever.
    if (code == 1) GetRootItem()->PostEvent(kEventToggle, 2, 0, 0);
    return false;
  }

 private:
  std::vector<intptr_t>* codes_;
};

TEST_F(RootItemTest, PostedEventsAreDeliveredAfterTheUpdateInTheSamePass) {
  std::vector<intptr_t> codes;
  root_->AddHandler(new Chainer(&codes));
  Item item(L"poster");
  root_->AddChild(&item);
  root_->PostEvent(kEventToggle, 1, reinterpret_cast<intptr_t>(&item), 0, L"text");
  // Posting only queues the event; nothing is delivered until Cycle.
  EXPECT_TRUE(codes.empty());
  root_->Cycle();
  // The event posted while Cycle was delivering is handled in the same pass, so the queue ends
  // empty.
  EXPECT_EQ(codes, (std::vector<intptr_t>{1, 2}));
  EXPECT_EQ(root_->GetPendingEventCount(), 0u);
}

TEST_F(RootItemTest, PostedEventsCarryPointersWhole) {
  Item item(L"carried");
  // The item's address travels in the P1 slot as an intptr_t and must come back as the same
  // pointer.
  root_->PostEvent(kEventDragStarted, kEventDragStarted, reinterpret_cast<intptr_t>(&item), 3);
  struct Catcher : EvtHandler {
    bool HandleEvent(Event& event) override {
      carried = reinterpret_cast<Item*>(event.GetEventInt(kPropFrameworkP1));
      return false;
    }
    Item* carried = nullptr;
  };
  auto* catcher = new Catcher();
  root_->AddHandler(catcher);
  root_->Cycle();
  EXPECT_EQ(catcher->carried, &item);
}

TEST_F(RootItemTest, DeferredDeletionDeletesOnceAtTheNextRunningUpdate) {
  struct Tracked : Item {
    explicit Tracked(int* deaths) : Item(L"tracked"), deaths_(deaths) {}
    ~Tracked() override { ++*deaths_; }
    int* deaths_;
  };
  int deaths = 0;
  auto* item = new Tracked(&deaths);
  root_->AddChild(item);
  // The second DeleteLater must not queue a second deletion; deaths reaching exactly 1 checks
  // this.
  item->DeleteLater();
  item->DeleteLater();
  root_->SetSuspended(true);
  // A suspended update runs no deferred deletions; the item survives until the next running
  // update.
  root_->Cycle();
  EXPECT_EQ(deaths, 0);
  root_->SetSuspended(false);
  root_->Cycle();
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(root_->GetChildren().empty());
}

TEST_F(RootItemTest, ItemsStillQueuedForDeletionGoWithTheRoot) {
  struct Tracked : Item {
    explicit Tracked(int* deaths) : Item(L"tracked"), deaths_(deaths) {}
    ~Tracked() override { ++*deaths_; }
    int* deaths_;
  };
  int deaths = 0;
  auto* item = new Tracked(&deaths);
  root_->AddChild(item);
  item->DeleteLater();
  // The queued item dies with the root, exactly once, even though no update ran.
  delete root_;
  // Cleared after the delete so the fixture is left holding no dangling root.
  root_ = nullptr;
  EXPECT_EQ(deaths, 1);
}

TEST_F(RootItemTest, InputAndPostedEventsAreDroppedWhileSuspended) {
  std::vector<int> kinds;
  root_->AddHandler(new Recorder(&kinds));
  root_->SetSuspended(true);
  Event down = MouseEvent(kEventButtonDown, 1, 1);
  // A suspended root refuses input, so dispatch returns false.
  EXPECT_FALSE(root_->DispatchEvent(down));
  root_->PostEvent(kEventButtonClick, 1, 0, 0);
  root_->Cycle();
  root_->SetSuspended(false);
  // The click posted while suspended was dropped, not held, so resuming and cycling delivers
  // nothing.
  root_->Cycle();
  EXPECT_TRUE(kinds.empty());
}

}  // namespace
}  // namespace zs::itemtest
