// Buttons: the single roll-over look, toggles, key equivalents, double clicks and sounds.
#include <gtest/gtest.h>

#include "framework/handlers/EventManager.h"
#include "shell/KeyCode.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/FixedButton.h"
#include "widgets/text/ClickableLabel.h"
#include "widgets/text/ClickableLabelHandler.h"

namespace zs::widgettest {
namespace {

// Every test gets a 20x20 animation of 2 loops by 4 cels, so a button can show cels 0–3 on loops
// 0–1.
class ButtonTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    anim_ = MakeAnim(20, 20, 2, 4);
  }
  // A button at x showing the four-cel, two-loop test animation.
  void Place(Button& b, int x, int id) {
    // The button sits at (x, 0) with 20-pixel cels. A point such as (5,5) therefore hits a button
    // placed at 0, and (35,5) hits one placed at 30.
    b.SetAnim(anim_.get(), 0, 0);
    b.SetPosition(Point(x, 0));
    b.SetClickID(id);
    root_->AddChild(&b);
  }
  // Events go through the root's dispatch, not straight to a button, so hit testing decides which
  // button receives them.
  void Dispatch(Event e) { root_->DispatchEvent(e); }
  std::unique_ptr<ResAnim> anim_;
};

// Moving from one button to the other moves the roll-over cel 2 across and updates the shared
// roll-over pointer. Moving off both buttons returns them to cel 0 and clears the pointer.
TEST_F(ButtonTest, OnlyOneButtonShowsTheRollOverLook) {
  Button left, right;
  Place(left, 0, 1);
  Place(right, 30, 2);
  Dispatch(MouseEvent(kEventMouseMotion, 5, 5));
  EXPECT_EQ(left.GetCel(), 2);
  EXPECT_EQ(right.GetCel(), 0);
  EXPECT_EQ(Button::GetRollOverButton(), &left);
  Dispatch(MouseEvent(kEventMouseMotion, 35, 5));
  EXPECT_EQ(left.GetCel(), 0);
  EXPECT_EQ(right.GetCel(), 2);
  EXPECT_EQ(Button::GetRollOverButton(), &right);
  Dispatch(MouseEvent(kEventMouseMotion, 300, 300));
  EXPECT_EQ(right.GetCel(), 0);
  EXPECT_EQ(Button::GetRollOverButton(), nullptr);
  // Both buttons are stack objects, so they are removed from the root before they go out of scope.
  left.RemoveItem(true);
  right.RemoveItem(true);
}

// Here the roll-over button is destroyed without being removed first. Its destruction alone must
// reset the shared pointer.
TEST_F(ButtonTest, DestroyedRollOverButtonClearsThePointer) {
  {
    Button b;
    Place(b, 0, 1);
    Dispatch(MouseEvent(kEventMouseMotion, 5, 5));
    EXPECT_EQ(Button::GetRollOverButton(), &b);
  }
  EXPECT_EQ(Button::GetRollOverButton(), nullptr);
}

// A selected toggle shows loop 1. Roll-over then gives cel 2 on the toggle but leaves the selected
// plain button at cel 0.
TEST_F(ButtonTest, SelectedPlainButtonTakesNoRollOverLookButAToggleDoes) {
  Button plain, toggle;
  Place(plain, 0, 1);
  Place(toggle, 30, 2);
  toggle.SetToggle(true);
  plain.SetSelected(true);
  toggle.SetSelected(true);
  EXPECT_EQ(toggle.GetLoop(), 1);
  plain.SetMouseOver(true);
  EXPECT_EQ(plain.GetCel(), 0);
  toggle.SetMouseOver(true);
  EXPECT_EQ(toggle.GetCel(), 2);
  plain.RemoveItem(true);
  toggle.RemoveItem(true);
}

// Pressing inside shows cel 1. Releasing inside selects the toggle and posts exactly two events: a
// toggle event carrying click id 42 and value 1, then a click. The named click sound plays once.
TEST_F(ButtonTest, ToggleClickFlipsSelectionAndPostsToggleThenClick) {
  Button b;
  Place(b, 0, 42);
  EXPECT_TRUE(b.SetProperty(L"toggle", L"yes"));
  EXPECT_TRUE(b.SetProperty(L"clickSound", L"sfxClick"));
  root_->ClearPosted();
  Dispatch(MouseEvent(kEventButtonDown, 5, 5));
  EXPECT_EQ(b.GetCel(), 1);
  Dispatch(MouseEvent(kEventButtonUp, 5, 5, 1));
  EXPECT_TRUE(b.IsSelected());
  EXPECT_FALSE(b.IsPressed());
  EXPECT_EQ(b.GetLoop(), 1);
  ASSERT_EQ(root_->Posted().size(), 2u);
  EXPECT_EQ(root_->Posted()[0].GetEventType(), kEventToggle);
  EXPECT_EQ(root_->Posted()[0].GetEventInt(kPropFrameworkP0), 42);
  EXPECT_EQ(root_->Posted()[0].GetEventInt(kPropFrameworkP1), 1);
  EXPECT_EQ(root_->Posted()[1].GetEventType(), kEventButtonClick);
  EXPECT_EQ(root_->Posted()[1].GetEventInt(kPropFrameworkP1), 1);
  EXPECT_EQ(sound_.played, std::vector<std::wstring>{L"sfxClick"});
  b.RemoveItem(true);
}

// "13,32" fills the first two key slots, and a slot that was not filled reads 0. A key-down with
// code 32 in p3 posts one click with id 9. Code 65 matches neither slot and posts nothing more.
TEST_F(ButtonTest, KeyEquivalentsPostClicks) {
  Button b;
  Place(b, 0, 9);
  EXPECT_TRUE(b.SetProperty(L"keyEquivalents", L"13,32"));
  EXPECT_EQ(b.GetKeyEquivalent(0), 13);
  EXPECT_EQ(b.GetKeyEquivalent(1), 32);
  EXPECT_EQ(b.GetKeyEquivalent(2), 0);
  root_->ClearPosted();
  Event key;
  key.type = kEventKeyDown;
  key.p1 = 1;
  key.p3 = 32;
  Dispatch(key);
  const std::vector<Event> clicks = PostedOfKind(kEventButtonClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].GetEventInt(kPropFrameworkP0), 9);
  key.p3 = 65;
  Dispatch(key);
  EXPECT_EQ(PostedOfKind(kEventButtonClick).size(), 1u);
  b.RemoveItem(true);
}

// With no click sound set, a click plays nothing. The mouse-down sound plays on the press alone,
// before any release.
TEST_F(ButtonTest, ClickSoundIsSkippedForAnEmptyId) {
  Button b;
  Place(b, 0, 3);
  b.OnClick(1);
  EXPECT_TRUE(sound_.played.empty());
  b.SetProperty(L"mouseDownClickSound", L"sfxDown");
  Dispatch(MouseEvent(kEventButtonDown, 5, 5));
  EXPECT_EQ(sound_.played, std::vector<std::wstring>{L"sfxDown"});
  b.RemoveItem(true);
}

// A double click posts a double-click event by default. Once send_only_buttonclick is set, even to
// "false", a double click posts a click instead. So the property's presence decides, not its
// value.
TEST_F(ButtonTest, SendOnlyButtonClickTurnsDoubleClicksIntoClicksWhateverItsValue) {
  Button b;
  Place(b, 0, 5);
  root_->ClearPosted();
  b.OnDoubleClick(1);
  EXPECT_EQ(PostedOfKind(kEventButtonDoubleClick).size(), 1u);
  EXPECT_TRUE(b.SetProperty(L"send_only_buttonclick", L"false"));
  b.OnDoubleClick(1);
  EXPECT_EQ(PostedOfKind(kEventButtonDoubleClick).size(), 1u);
  EXPECT_EQ(PostedOfKind(kEventButtonClick).size(), 1u);
  b.RemoveItem(true);
}

// With an unknown mask name, hit testing uses the button's own 20-pixel image: (5,5) hits and
// (25,5) misses. Once an actor with that name exists, the next hit test finds it, and its 40-pixel
// width makes (25,5) a hit.
TEST_F(ButtonTest, FixedButtonWithAnUnknownMaskHitTestsAsAnActor) {
  FixedButton b;
  Place(b, 0, 1);
  EXPECT_TRUE(b.SetProperty(L"mask", L"noSuchMask"));
  EXPECT_TRUE(b.HitTest(Point(5, 5)));
  EXPECT_FALSE(b.HitTest(Point(25, 5)));
  Actor mask(L"noSuchMask");
  mask.SetSurface(SolidTexture(40, 20, 0xFFFFFFFFu));
  root_->AddChild(&mask);
  EXPECT_TRUE(b.HitTest(Point(25, 5)));  // looked up again, now found
  EXPECT_EQ(b.GetMask(), &mask);
  b.RemoveItem(true);
  mask.RemoveItem(true);
}

// Releasing far outside ends the press without a click, so the toggle's selection never flips.
TEST_F(ButtonTest, ToggleFixedButtonPressedInsideAndReleasedOutsideEndsUnpressed) {
  FixedButton b;
  Place(b, 0, 1);
  b.SetToggle(true);
  Dispatch(MouseEvent(kEventButtonDown, 5, 5));
  EXPECT_TRUE(b.IsPressed());
  Dispatch(MouseEvent(kEventButtonUp, 300, 300));
  EXPECT_FALSE(b.IsPressed());
  EXPECT_FALSE(b.IsSelected());
  b.RemoveItem(true);
}

// The default colour is opaque black. The digit after clickStateColor picks the state, and a
// non-digit suffix is still accepted. Each click flips selection and posts a toggle event, then a
// click event. No sound plays because none was set.
TEST_F(ButtonTest, ClickableLabelShowsStatesByColourAndAlwaysToggles) {
  ClickableLabel label;
  EXPECT_EQ(label.GetColor(), Color(0, 0, 0, 255));
  EXPECT_TRUE(label.SetProperty(L"clickStateColor4", L"0,255,0"));
  EXPECT_TRUE(label.SetProperty(L"clickStateColor2", L"1,2,3"));
  EXPECT_TRUE(label.SetProperty(L"clickStateColorX", L"9,9,9"));
  EXPECT_EQ(label.GetStateColor(4), Color(0, 255, 0, 255));
  label.SetClickID(11);
  root_->ClearPosted();
  label.OnClick(1);
  EXPECT_TRUE(label.IsSelected());
  EXPECT_EQ(label.GetColor(), Color(0, 255, 0, 255));  // selected, mouse over cleared
  ASSERT_EQ(root_->Posted().size(), 2u);
  EXPECT_EQ(root_->Posted()[0].GetEventType(), kEventToggle);
  EXPECT_EQ(root_->Posted()[1].GetEventType(), kEventButtonClick);
  label.OnClick(1);
  EXPECT_FALSE(label.IsSelected());
  EXPECT_EQ(label.GetColor(), Color(1, 2, 3, 255));  // unselected again, so the mouse is over it
  EXPECT_TRUE(sound_.played.empty());
}

}  // namespace
}  // namespace zs::widgettest

namespace zs::widgettest {
namespace {

// With only a ClickableLabelHandler attached, a button-down inside the 50x20 label presses it.
TEST_F(ButtonTest, ListHandlerReleasesAnUnselectedClickableLabel) {
  ClickableLabel label;
  label.SetSize(Point(50, 20));
  label.RemoveHandlers();
  label.AddHandler(new ClickableLabelHandler());
  root_->AddChild(&label);
  Dispatch(MouseEvent(kEventButtonDown, 5, 5));
  EXPECT_TRUE(label.IsPressed());
  Dispatch(MouseEvent(kEventButtonUp, 300, 300));  // released away: no click
  EXPECT_FALSE(label.IsPressed());
  EXPECT_FALSE(label.IsSelected());
  label.RemoveItem(true);
}

TEST_F(ButtonTest, LabelDescribesColourAlignmentAndText) {
  Label label(L"title");
  label.SetColor(Color(1, 2, 3, 255));
  label.SetAlign(2, 0);
  label.SetText(L"Hi");
  const std::wstring text = label.ToString();
  // The description must hold the type in brackets, then the colour, the first alignment value and
  // the text, in that order.
  EXPECT_NE(text.find(L" [Label] color=1,2,3 align=2 text=Hi"), std::wstring::npos) << text;
}

}  // namespace
}  // namespace zs::widgettest
