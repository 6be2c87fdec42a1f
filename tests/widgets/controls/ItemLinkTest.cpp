// Widgets that link to items they do not own keep working, without touching freed memory, once
// those items are deleted (the sanitizers catch any read of a deleted item).
#include <gtest/gtest.h>

#include "framework/handlers/DragHandler.h"
#include "framework/handlers/EventManager.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/controls/FixedButton.h"
#include "widgets/controls/RadioGroup.h"
#include "widgets/controls/ScrollBar.h"
#include "widgets/controls/ScrollItem.h"
#include "widgets/movers/OffsetTo.h"

namespace zs::widgettest {
namespace {

using ItemLinkTest = WidgetTest;

TEST_F(ItemLinkTest, FixedButtonLooksItsMaskUpAgainOnceTheMaskIsDeleted) {
  auto anim = MakeAnim(20, 20, 1, 1);
  FixedButton button;
  button.SetAnim(anim.get(), 0, 0);
  root_->AddChild(&button);
  button.SetProperty(L"mask", L"buttonMask");
  auto* mask = new Actor(L"buttonMask");
  mask->SetSurface(SolidTexture(60, 20, 0xFFFFFFFFu));
  root_->AddChild(mask);
  EXPECT_TRUE(button.HitTest(Point(50, 5)));  // the mask's area
  delete mask;
  EXPECT_EQ(button.GetMask(), nullptr);
  EXPECT_FALSE(button.HitTest(Point(50, 5)));  // back to its own image
  EXPECT_TRUE(button.HitTest(Point(5, 5)));
  DrawContext context;
  button.Draw(context);  // no mask to show or hide
  button.RemoveItem(true);
}

TEST_F(ItemLinkTest, ScrollBarWhoseListIsDeletedFirstStopsScrolling) {
  ScrollBar bar;
  root_->AddChild(&bar);
  auto thumb = MakeAnim(10, 10, 1, 1);
  bar.GetThumb().SetAnim(thumb.get(), 0, 0);
  bar.AddChild(&bar.GetThumb());
  bar.GetThumb().GetDragHandler()->SetConfines(Rect(0, 0, 0, 100));
  auto* list = new ScrollItem();
  root_->AddChild(list);
  bar.SetScrollItem(list);
  EXPECT_EQ(bar.GetScrollItem(), list);
  delete list;
  EXPECT_EQ(bar.GetScrollItem(), nullptr);
  bar.Cycle();
  Event down;
  down.type = kEventButtonClick;
  down.p0 = bar.GetBaseClickID() + ScrollBar::kDown;
  bar.HandleEvent(down);
  EXPECT_FALSE(down.handled);  // no list, so the step button is not taken
  bar.RemoveItem(true);
}

TEST_F(ItemLinkTest, OffsetStaysPutOnceItsTargetIsDeleted) {
  auto* leader = new Item(L"leader");
  root_->AddChild(leader);
  leader->SetPosition(Point(40, 60));
  Actor follower;
  root_->AddChild(&follower);
  follower.AddModifier(new OffsetTo(L"", leader, Point(5, 5)), nullptr);
  SetFrameTime(2000);
  root_->Cycle();
  EXPECT_EQ(follower.GetPosition(), Point(45, 65));
  delete leader;
  SetFrameTime(3000);
  root_->Cycle();
  EXPECT_EQ(follower.GetPosition(), Point(45, 65));
  follower.RemoveItem(true);
}

TEST_F(ItemLinkTest, RadioGroupForgetsADeletedSelectionEvenWhenItsAddressComesBack) {
  RadioGroup group;
  auto* first = new Item(L"first");
  group.AddChild(first);
  group.Select(first);
  EXPECT_EQ(group.GetSelected(), first);
  delete first;
  EXPECT_EQ(group.GetSelected(), nullptr);
  // A new child may well be allocated where the deleted one was: it is not the selection.
  for (int i = 0; i < 4; ++i) {
    auto* later = new Item(L"later");
    group.AddChild(later);
    EXPECT_EQ(group.GetSelected(), nullptr);
    delete later;
  }
}

}  // namespace
}  // namespace zs::widgettest
