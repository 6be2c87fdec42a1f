// Slider knobs, radio groups, progress bars and scroll bars.
#include <gtest/gtest.h>

#include "framework/handlers/DragHandler.h"
#include "framework/handlers/EventManager.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/ProgressBar.h"
#include "widgets/controls/RadioGroup.h"
#include "widgets/controls/ScrollBar.h"
#include "widgets/controls/ScrollItem.h"
#include "widgets/controls/SliderKnob.h"

namespace zs::widgettest {
namespace {

using ValueWidgetTest = WidgetTest;

// Rect(100,0,200,0) acts here as a start at x 100 with a 200-pixel range, so value 0.5 places the
// knob at 100 + 0.5 * 200 = 200. The change event carries the click id in P0 and the value times
// 1000 in P1. P2 is 0 for a value that was set.
TEST_F(ValueWidgetTest, SliderValueFollowsTheKnobAcrossItsConfines) {
  SliderKnob knob;
  knob.SetClickID(77);
  knob.GetDragHandler()->SetConfines(Rect(100, 0, 200, 0));
  root_->ClearPosted();
  knob.SetValue(0.5f, true);
  EXPECT_EQ(knob.GetPosition().x, 200);
  std::vector<Event> moves = PostedOfKind(kEventSliderChanged);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].GetEventInt(kPropFrameworkP0), 77);
  EXPECT_EQ(moves[0].GetEventInt(kPropFrameworkP1), 500);
  EXPECT_EQ(moves[0].GetEventInt(kPropFrameworkP2), 0);

  struct Case {
    int x;
    float value;
  } cases[] = {{100, 0.0f}, {300, 1.0f}, {150, 0.25f}};
  for (const Case& c : cases) {
    knob.SetPosition(Point(c.x, 0));
    knob.OnMovedByCursor(false);
    EXPECT_FLOAT_EQ(knob.GetValue(), c.value) << c.x;
  }
  // Changes reported through OnMovedByCursor(false) post P2 as -1, unlike SetValue's 0.
  EXPECT_EQ(PostedOfKind(kEventSliderChanged).back().GetEventInt(kPropFrameworkP2), -1);
}

// The confines start at y 50 and cover 100 pixels. The top (50) is value 1 and the bottom (150) is
// value 0, so value = 1 - (y - 50) / 100.
TEST_F(ValueWidgetTest, VerticalSliderCountsUpwards) {
  SliderKnob knob;
  knob.SetHorizontal(false);
  knob.GetDragHandler()->SetConfines(Rect(0, 50, 0, 100));
  knob.SetPosition(Point(0, 50));
  knob.NotifyValue();
  EXPECT_FLOAT_EQ(knob.GetValue(), 1.0f);
  knob.SetPosition(Point(0, 150));
  knob.NotifyValue();
  EXPECT_FLOAT_EQ(knob.GetValue(), 0.0f);
}

// With zero width and height, the position cannot give a value. The value set stays at 0.25 in
// both orientations, NotifyValue leaves it alone, and the posted event still reports 250.
TEST_F(ValueWidgetTest, SliderWithAConfineOfNoExtentKeepsItsValue) {
  for (bool horizontal : {true, false}) {
    SliderKnob knob;
    knob.SetHorizontal(horizontal);
    knob.GetDragHandler()->SetConfines(Rect(40, 40, 0, 0));
    root_->ClearPosted();
    knob.SetValue(0.25f, true);
    EXPECT_FLOAT_EQ(knob.GetValue(), 0.25f);
    knob.NotifyValue();
    EXPECT_FLOAT_EQ(knob.GetValue(), 0.25f);
    ASSERT_FALSE(PostedOfKind(kEventSliderChanged).empty());
    EXPECT_EQ(PostedOfKind(kEventSliderChanged).back().GetEventInt(kPropFrameworkP1), 250);
  }
}

// The first SetValue plays the click sound even though its id is empty, recorded as an empty
// string. Setting 0.5 again plays nothing but still posts one change event with P2 0.
TEST_F(ValueWidgetTest, SliderPassesItsClickSoundOnEvenWhenEmptyAndOnlyForANewValue) {
  SliderKnob knob;
  knob.GetDragHandler()->SetConfines(Rect(0, 0, 100, 0));
  knob.SetValue(0.5f, true);
  ASSERT_EQ(sound_.played.size(), 1u);
  EXPECT_EQ(sound_.played[0], L"");
  root_->ClearPosted();
  knob.SetValue(0.5f, true);
  EXPECT_EQ(sound_.played.size(), 1u);
  ASSERT_EQ(PostedOfKind(kEventSliderChanged).size(), 1u);
  EXPECT_EQ(PostedOfKind(kEventSliderChanged)[0].GetEventInt(kPropFrameworkP2), 0);
}

// Only slider events whose P0 matches setting id 5 are taken. P1 700 in thousandths becomes 70
// percent.
TEST_F(ValueWidgetTest, ProgressBarFollowsItsSliderOnly) {
  ProgressBar bar;
  bar.SetSettingID(5);
  Event other;
  other.type = kEventSliderChanged;
  other.p0 = 6;
  other.p1 = 700;
  bar.HandleEvent(other);
  EXPECT_FLOAT_EQ(bar.GetPercentage(), 0.0f);
  other.p0 = 5;
  bar.HandleEvent(other);
  EXPECT_FLOAT_EQ(bar.GetPercentage(), 70.0f);
}

// Out-of-range percentages are clamped: 150 gives the last frame, 9, and -20 the first, 0. A value
// just under 100 already maps to the last frame.
TEST_F(ValueWidgetTest, ProgressBarFramesOfASequence) {
  ProgressBar bar;
  struct Case {
    float percentage;
    int frame;
  } cases[] = {{0.0f, 0}, {50.0f, 4}, {100.0f, 9}, {99.9995f, 9}, {150.0f, 9}, {-20.0f, 0}};
  for (const Case& c : cases) {
    bar.SetPercentage(c.percentage);
    EXPECT_EQ(bar.FrameFor(10), c.frame) << c.percentage;
  }
}

// The red full image is drawn over the blue empty one for a fraction of the 40-pixel width
// starting at x 10. At 50%, x 10–29 are red. Anything above 100 stays at 40 columns. Row 15 lies
// inside the 10-pixel-high bar.
TEST_F(ValueWidgetTest, ProgressBarDrawsTheFullImageByItsFraction) {
  if (!MakeDisplayAndFont()) GTEST_SKIP() << "no TrueType font";
  auto empty = MakeAnim(40, 10, 1, 1, 0xFF0000FFu);
  auto full = MakeAnim(40, 10, 1, 1, 0xFFFF0000u);
  ProgressBar bar;
  bar.SetAnimEmpty(empty.get());
  bar.SetAnimFull(full.get());
  bar.SetPosition(Point(10, 10));
  root_->AddChild(&bar);
  EXPECT_EQ(bar.GetWidth(), 40);
  struct Case {
    float percentage;
    int redColumns;
  } cases[] = {{0.0f, 0}, {50.0f, 20}, {100.0f, 40}, {250.0f, 40}};
  for (const Case& c : cases) {
    bar.SetPercentage(c.percentage);
    RenderFrame();
    int red = 0;
    for (int x = 10; x < 50; ++x) red += Pixel(x, 15) == 0xFF0000u ? 1 : 0;
    EXPECT_EQ(red, c.redColumns) << c.percentage;
    // The first column after the red part is blue. The exception is 100%, where x 50 is past the
    // bar and stays black.
    EXPECT_EQ(Pixel(10 + c.redColumns, 15), c.redColumns == 40 ? 0u : 0x0000FFu);
  }
  bar.SetType(1);  // vertical: the top part
  bar.SetPercentage(50.0f);
  RenderFrame();
  // At 50% the 10-pixel bar's upper rows show the full image and its lower rows the empty one, so
  // y 11 is red and y 18 blue.
  EXPECT_EQ(Pixel(45, 11), 0xFF0000u);
  EXPECT_EQ(Pixel(45, 18), 0x0000FFu);
  bar.RemoveItem(true);
}

// Selecting b after a deselects and unpresses a. A toggle event is matched to a child by its click
// id, so 3 selects c. An unknown name leaves the selection unchanged.
TEST_F(ValueWidgetTest, RadioGroupKeepsOneSelected) {
  RadioGroup group;
  Button a, b, c;
  a.SetName(L"a");
  b.SetName(L"b");
  c.SetName(L"c");
  a.SetClickID(1);
  b.SetClickID(2);
  c.SetClickID(3);
  for (Button* x : {&a, &b, &c}) group.AddChild(x);
  group.Select(&a);
  group.Select(&b);
  EXPECT_FALSE(a.IsSelected());
  EXPECT_FALSE(a.IsPressed());
  EXPECT_TRUE(b.IsSelected());
  EXPECT_TRUE(b.IsPressed());
  EXPECT_EQ(group.GetSelected(), &b);

  Event toggle;
  toggle.type = kEventToggle;
  toggle.p0 = 3;
  EXPECT_TRUE(group.HandleEvent(toggle));
  EXPECT_TRUE(c.IsSelected());
  EXPECT_FALSE(b.IsSelected());
  EXPECT_EQ(group.GetSelected(), &c);

  group.SelectByName(L"nobody");
  EXPECT_EQ(group.GetSelected(), &c);
  EXPECT_TRUE(c.IsSelected());
  group.SelectByName(L"a");
  EXPECT_EQ(group.GetSelected(), &a);
  // The buttons are stack objects, so they are detached before they go out of scope.
  for (Button* x : {&a, &b, &c}) group.RemoveChild(x);
}

// 50x50 content inside a 100x100 frame has nothing to scroll, so even full fractions keep offset
// 0. Growing it to 300 tall gives 200 pixels of range, and fraction 0.5 moves it up by 100.
TEST_F(ValueWidgetTest, ScrollItemSmallerThanItsParentStaysAtTheClipOrigin) {
  Item frame(L"frame");
  frame.SetSize(Point(100, 100));
  ScrollItem content;
  Actor small;
  small.SetSize(Point(50, 50));
  content.AddChild(&small);
  frame.AddChild(&content);
  root_->AddChild(&frame);
  content.ScrollToFraction(1.0, 1.0);
  EXPECT_EQ(content.GetScrollOffset(), Point(0, 0));
  EXPECT_FALSE(content.CanScrollVertically());
  small.SetSize(Point(50, 300));
  EXPECT_TRUE(content.CanScrollVertically());
  content.ScrollToFraction(0.0, 0.5);
  EXPECT_EQ(content.GetScrollOffset().y, -100);
  content.RemoveChild(&small);
  frame.RemoveChild(&content);
  frame.RemoveItem(true);
}

TEST_F(ValueWidgetTest, ScrollBarThumbClampsInsideItsConfines) {
  ScrollBar bar;
  Point p;
  bar.ClampThumbPosition(p, -30);  // no parts: confines of no extent never invert the clamp
  EXPECT_EQ(p, Point(0, 0));
  // The confines start at y 10 and cover 100 pixels, with the thumb at 20. A delta of -30 clamps
  // to the top, 10, and +500 to the lowest allowed, 109. A delta of +30 lands at 20 + 30 = 50, so
  // each clamp starts from the thumb's position, not from p.
  bar.GetThumb().GetDragHandler()->SetConfines(Rect(0, 10, 0, 100));
  bar.GetThumb().SetPosition(Point(0, 20));
  bar.ClampThumbPosition(p, -30);
  EXPECT_EQ(p.y, 10);
  bar.ClampThumbPosition(p, 500);
  EXPECT_EQ(p.y, 109);
  bar.ClampThumbPosition(p, 30);
  EXPECT_EQ(p.y, 50);
}

}  // namespace
}  // namespace zs::widgettest

namespace zs::widgettest {
namespace {

// A 100-pixel frame over 400-pixel content leaves 300 pixels to scroll. The up step at the top
// keeps the thumb at 0. The down step glides the thumb by one line size. On the next cycle the
// content takes the thumb's share of the 100-pixel confine, and the expected -90 implies a line
// size of 30.
TEST_F(ValueWidgetTest, ScrollBarStepButtonsGlideTheThumbAndStopAtTheTop) {
  Item frame(L"frame");
  frame.SetSize(Point(100, 100));
  ScrollItem content;
  Actor tall;
  tall.SetSize(Point(50, 400));
  content.AddChild(&tall);
  frame.AddChild(&content);
  root_->AddChild(&frame);
  ScrollBar bar;
  root_->AddChild(&bar);
  bar.SetScrollItem(&content);
  auto thumb = MakeAnim(10, 10, 1, 1);
  bar.GetThumb().SetAnim(thumb.get(), 0, 0);
  bar.AddChild(&bar.GetThumb());
  bar.GetThumb().GetDragHandler()->SetConfines(Rect(0, 0, 0, 100));

  Event up;
  up.type = kEventButtonClick;
  up.p0 = bar.GetBaseClickID() + ScrollBar::kUp;
  EXPECT_TRUE(bar.HandleEvent(up));
  SetFrameTime(filter_->frame + 300);
  root_->Cycle();
  SetFrameTime(filter_->frame + 300);
  root_->Cycle();
  EXPECT_EQ(bar.GetThumb().GetPosition(), Point(0, 0));

  Event down = up;
  down.p0 = bar.GetBaseClickID() + ScrollBar::kDown;
  EXPECT_TRUE(bar.HandleEvent(down));
  for (int i = 0; i < 3; ++i) {
    SetFrameTime(filter_->frame + 200);
    root_->Cycle();
  }
  EXPECT_EQ(bar.GetThumb().GetPosition(), Point(0, content.GetLineSize()));
  root_->Cycle();  // the content follows the thumb at the bar's next cycle
  EXPECT_EQ(content.GetScrollOffset().y, -(400 - 100) * 30 / 100);

  Event stranger = up;
  stranger.p0 = bar.GetBaseClickID() + 9;
  // Base id plus 9 is neither step id, so the bar does not take the click.
  EXPECT_FALSE(bar.HandleEvent(stranger));
  // The bar is removed first, then the stack content is detached in reverse order of assembly.
  bar.RemoveItem(true);
  content.RemoveChild(&tall);
  frame.RemoveChild(&content);
  frame.RemoveItem(true);
}

}  // namespace
}  // namespace zs::widgettest
