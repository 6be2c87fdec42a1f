/*
 * Tests ButtonHandler and RollOverHandler on actors in the framework fixture's root. The cases
 * cover clicks from press and release, synthesised double clicks, key equivalents, inactive
 * owners, presses already taken above, and removing handlers by kind. TestButton is an actor that
 * ButtonHandler treats as a button through IsKindOf and ButtonKeys. It records each click and
 * double click it is told of.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/TypeIds.h"
#include "framework/handlers/ButtonHandler.h"
#include "framework/handlers/ButtonKeys.h"
#include "framework/handlers/EventManager.h"
#include "framework/handlers/RollOverHandler.h"
#include "tests/framework/FrameworkFixture.h"

namespace zs::itemtest {
namespace {

using HandlerTest = FrameworkTest;

// A button-like actor that takes clicks anywhere in its bounds and counts them.
class TestButton : public Actor, public ButtonKeys {
 public:
  TestButton() : Actor(L"testButton") {
    SetSize(Point(40, 20));
    SetIsOnIgnoresTrans(true);
    AddHandler(new ButtonHandler());
  }
  // Falls back to Actor::IsKindOf so the actor still matches its ordinary kinds as well as the
  // button kind.
  bool IsKindOf(int32_t typeId) const override { return typeId == kTypeButton || Actor::IsKindOf(typeId); }
  bool IsToggle() const override { return toggle; }
  int32_t GetKeyEquivalent(int32_t index) const override { return keys[index]; }
  void OnClick(int32_t button) override { clicks.push_back(button); }
  void OnDoubleClick(int32_t button) override { doubleClicks.push_back(button); }

  bool toggle = false;
  int32_t keys[3] = {0, 0, 0};
  std::vector<int32_t> clicks;
  std::vector<int32_t> doubleClicks;
};

TEST_F(HandlerTest, PressAndReleaseOnTheOwnerClick) {
  TestButton button;
  root_->AddChild(&button);
  button.SetPosition(Point(100, 100));
  Event down = MouseEvent(kEventButtonDown, 110, 105);
  root_->DispatchEvent(down);
  EXPECT_TRUE(button.IsPressed());
  // The handler claims the press by setting handled to 1.
  EXPECT_EQ(down.handled, 1);
  // The up lands one pixel away but still inside the 40 x 20 bounds at (100, 100), so it counts as
  // a click.
  Event up = MouseEvent(kEventButtonUp, 111, 106, 1);
  root_->DispatchEvent(up);
  EXPECT_EQ(button.clicks, std::vector<int32_t>{1});
  EXPECT_FALSE(button.IsPressed());

  // Released off the button: no click.
  Event down2 = MouseEvent(kEventButtonDown, 110, 105);
  root_->DispatchEvent(down2);
  // (300, 300) is outside the button, so this release only clears the press.
  Event up2 = MouseEvent(kEventButtonUp, 300, 300);
  root_->DispatchEvent(up2);
  EXPECT_EQ(button.clicks.size(), 1u);
}

TEST_F(HandlerTest, ASynthesisedDoubleClickReachesTheButton) {
  TestButton button;
  root_->AddChild(&button);
  button.SetPosition(Point(100, 100));
  root_->SetDoubleClickEnabled(true);
  // Two press-release pairs 200 ms apart at the same spot. The first up is a click and the second
  // becomes the double click, so each list ends with one entry.
  for (uint32_t t : {3000u, 3200u}) {
    SetFrameTime(t);
    Event down = MouseEvent(kEventButtonDown, 110, 105);
    root_->DispatchEvent(down);
    Event up = MouseEvent(kEventButtonUp, 110, 105);
    root_->DispatchEvent(up);
  }
  EXPECT_EQ(button.clicks, std::vector<int32_t>{1});
  EXPECT_EQ(button.doubleClicks, std::vector<int32_t>{1});
}

TEST_F(HandlerTest, KeyEquivalentsPostAClickWithoutTakingTheKey) {
  TestButton button;
  root_->AddChild(&button);
  button.SetClickID(42);
  button.keys[1] = 'k';
  auto* collector = new EventCollector();
  root_->AddHandler(collector);
  Event other = KeyDownEvent('j');
  root_->DispatchEvent(other);
  Event key = KeyDownEvent('k');
  root_->DispatchEvent(key);
  // The key is left unhandled for other handlers, while the button queues a click to be delivered
  // on the next cycle.
  EXPECT_EQ(key.handled, 0);
  collector->events.clear();  // the keys themselves
  root_->Cycle();
  // Exactly one posted event, because the unmatched 'j' posted nothing.
  ASSERT_EQ(collector->events.size(), 1u);
  const Event& click = collector->events[0];
  EXPECT_EQ(click.GetEventType(), kEventButtonClick);
  EXPECT_EQ(click.GetEventInt(kPropFrameworkP0), 42);
  // P1 is 0 for a click that came from a key.
  EXPECT_EQ(click.GetEventInt(kPropFrameworkP1), 0);
}

TEST_F(HandlerTest, InactiveOwnersIgnoreInput) {
  Item panel(L"panel");
  TestButton button;
  root_->AddChild(&panel);
  panel.AddChild(&button);
  // Each variant makes the button inactive in exactly one way, leaving the other two settings
  // active: disabled, parent hidden, or alpha 0.
  for (int variant = 0; variant < 3; ++variant) {
    button.SetEnabled(variant != 0);
    panel.SetVisible(variant != 1);
    button.SetAlpha(variant == 2 ? 0 : 255);
    Event down = MouseEvent(kEventButtonDown, 5, 5);
    root_->DispatchEvent(down);
    EXPECT_FALSE(button.IsPressed()) << "variant " << variant;
  }
  panel.RemoveItem(true);
}

TEST_F(HandlerTest, ATakenButtonDownIsIgnoredBelow) {
  TestButton lower, upper;
  root_->AddChild(&lower);
  root_->AddChild(&upper);
  // Both buttons cover (5, 5). The higher-priority upper one takes the press, and the lower one
  // ignores it as already taken.
  upper.SetPriority(1);
  Event down = MouseEvent(kEventButtonDown, 5, 5);
  root_->DispatchEvent(down);
  EXPECT_TRUE(upper.IsPressed());
  EXPECT_FALSE(lower.IsPressed());
}

TEST_F(HandlerTest, RollOverFollowsThePointer) {
  Actor actor;
  actor.SetSize(Point(10, 10));
  actor.SetIsOnIgnoresTrans(true);
  actor.AddHandler(new RollOverHandler());
  root_->AddChild(&actor);
  Event in = MouseEvent(kEventMouseMotion, 5, 5);
  root_->DispatchEvent(in);
  EXPECT_TRUE(actor.IsMouseOver());
  Event out = MouseEvent(kEventMouseMotion, 50, 5);
  root_->DispatchEvent(out);
  EXPECT_FALSE(actor.IsMouseOver());
}

TEST_F(HandlerTest, RemovingHandlersOfAKindRemovesAdjacentOnes) {
  Item item(L"handled");
  auto* first = new RollOverHandler();
  auto* second = new RollOverHandler();
  auto* other = new EvtHandler();
  auto* third = new ButtonHandler();  // a roll-over handler too
  for (EvtHandler* h : {static_cast<EvtHandler*>(first), static_cast<EvtHandler*>(second), other,
                        static_cast<EvtHandler*>(third)}) {
    item.AddHandler(h);
  }
  // Removes first, second and third, all roll-over kinds, and keeps only the plain handler.
  item.RemoveHandlersOfKind(kTypeRollOverHandler);
  EXPECT_EQ(item.GetHandlers(), std::vector<EvtHandler*>{other});
  // Removed handlers are not deleted: they go back to whoever removed them.
  delete first;
  delete second;
  delete third;
}

}  // namespace
}  // namespace zs::itemtest
