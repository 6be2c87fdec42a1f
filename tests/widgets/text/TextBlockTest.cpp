// Text wrapping, vertical alignment and click spans of the multi-line text actor.
#include <gtest/gtest.h>

#include "framework/handlers/EventManager.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/text/TextBlock.h"

namespace zs::widgettest {
namespace {

// Fixture for the multi-line text actor. SetUp records whether a font could be made, and each test
// skips when none could.
class TextBlockTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    hasFont_ = MakeDisplayAndFont();
  }
  // Width in pixels of the text in the test font.
  int W(const std::wstring& text) const { return font_->GetFont()->Measure(text, 0).x; }
  // A block of the given width with the test font and the text.
  void Fill(TextBlock& block, int width, const std::wstring& text) {
    // The 200-pixel height leaves room for every line these tests produce.
    block.SetSize(Point(width, 200));
    block.SetFontResource(font_.get());
    block.SetText(text);
  }
  bool hasFont_ = false;
};

using Lines = std::vector<std::wstring>;

TEST_F(TextBlockTest, LineBreaksAndBlankLines) {
  if (!hasFont_) GTEST_SKIP() << "no TrueType font";
  struct Case {
    std::wstring text;
    Lines lines;
  } cases[] = {
      {L"one{n}two{n}three", {L"one", L"two", L"three"}},
      {L"one\ntwo", {L"one", L"two"}},
      {L"one\n\ntwo", {L"one", L" ", L"two"}},
      {L"one\n\n\ntwo", {L"one", L" ", L" ", L"two"}},
      {L"  lead and trail  ", {L"lead and trail"}},
  };
  for (const Case& c : cases) {
    TextBlock block;
    Fill(block, 700, c.text);
    EXPECT_EQ(block.GetLines(), c.lines) << std::string(c.text.begin(), c.text.end());
  }
}

TEST_F(TextBlockTest, WrapsAtBlanksAndKeepsLongWordsWhole) {
  if (!hasFont_) GTEST_SKIP() << "no TrueType font";
  TextBlock block;
  // The box is 2 pixels wider than "aaaa bbbb", so the first two words share a line. The W word is
  // wider than the box and still stays whole on a line of its own.
  const int box = W(L"aaaa bbbb") + 2;
  Fill(block, box, L"aaaa bbbb cccc WWWWWWWWWWWWWWWW dd");
  EXPECT_EQ(block.GetLines(), (Lines{L"aaaa bbbb", L"cccc", L"WWWWWWWWWWWWWWWW", L"dd"}));
  ASSERT_GT(W(L"WWWWWWWWWWWWWWWW"), box);
  Rect bounds;
  block.GetTextBounds(bounds);
  // The bounds take the width of the widest line, and the height is four lines at the font height.
  EXPECT_EQ(bounds.width, W(L"WWWWWWWWWWWWWWWW"));
  EXPECT_EQ(bounds.height, 4 * font_->GetFont()->GetHeight());
}

TEST_F(TextBlockTest, HyphenStaysWhenItFitsAndIsDroppedWhenItDoesNot) {
  if (!hasFont_) GTEST_SKIP() << "no TrueType font";
  TextBlock fits;
  // A box as wide as "well-kno" has room for "well-", so the break keeps the hyphen. At the width
  // of "well" plus 1 it does not fit and is dropped.
  Fill(fits, W(L"well-kno") + 2, L"well-known");
  EXPECT_EQ(fits.GetLines(), (Lines{L"well-", L"known"}));
  TextBlock dropped;
  Fill(dropped, W(L"well") + 1, L"well-known");
  EXPECT_EQ(dropped.GetLines(), (Lines{L"well", L"known"}));
}

TEST_F(TextBlockTest, SpacingSetAfterTheTextDoesNotRewrap) {
  if (!hasFont_) GTEST_SKIP() << "no TrueType font";
  TextBlock block;
  Fill(block, W(L"aaaa bbbb") + 2, L"aaaa bbbb");
  // The property is accepted, but the lines stay as they were. Only the next SetText wraps again
  // with the extra spacing, and the two words no longer fit together.
  EXPECT_TRUE(block.SetProperty(L"spacing", L"5"));
  EXPECT_EQ(block.GetLines(), (Lines{L"aaaa bbbb"}));
  block.SetText(block.GetText());
  EXPECT_EQ(block.GetLines(), (Lines{L"aaaa", L"bbbb"}));
}

TEST_F(TextBlockTest, BlockWithoutWidthStillWrapsAndEnds) {
  if (!hasFont_) GTEST_SKIP() << "no TrueType font";
  TextBlock block;
  // With zero width every blank becomes a break, and wrapping still ends.
  Fill(block, 0, L"ab cd");
  EXPECT_EQ(block.GetLines(), (Lines{L"ab", L"cd"}));
}

TEST_F(TextBlockTest, VerticalAlignmentOverflowsAtBothEnds) {
  if (!hasFont_) GTEST_SKIP() << "no TrueType font";
  TextBlock block;
  Fill(block, 700, L"a{n}b{n}c");
  block.SetSize(Point(700, 10));
  block.SetLineSkip(20);
  block.SetVAlign(2);
  // Three lines at a skip of 20 make 60 pixels in a 10-pixel box. Centred, the offset is -25;
  // aligned to the bottom it is -50; aligned to the top it is 0.
  EXPECT_EQ(block.GetVerticalOffset(), (10 - 60) / 2);
  block.SetVAlign(3);
  EXPECT_EQ(block.GetVerticalOffset(), -50);
  block.SetVAlign(1);
  EXPECT_EQ(block.GetVerticalOffset(), 0);
}

TEST_F(TextBlockTest, ClickSpansPostOnlyWhenPressAndReleaseMeetOnOneId) {
  if (!hasFont_) GTEST_SKIP() << "no TrueType font";
  TextBlock block;
  Fill(block, 700, L"{click=7}AAAA{/click}{click=8}BBBB{/click} plain");
  block.SetPosition(Point(100, 50));
  root_->AddChild(&block);
  // a falls in the middle of the span with id 7 and b in the middle of the span with id 8. y is
  // half a line below the top of the first line.
  const int a = 100 + W(L"AA"), b = 100 + W(L"AAAA") + W(L"BB"), y = 50 + font_->GetFont()->GetHeight() / 2;
  root_->ClearPosted();

  Event down = MouseEvent(kEventButtonDown, a, y);
  EXPECT_TRUE(block.HandleEvent(down));
  Event up = MouseEvent(kEventButtonUp, a, y);
  EXPECT_TRUE(block.HandleEvent(up));
  std::vector<Event> clicks = PostedOfKind(kEventButtonClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].GetEventInt(kPropFrameworkP0), 7);

  root_->ClearPosted();
  Event down2 = MouseEvent(kEventButtonDown, a, y);
  block.HandleEvent(down2);
  Event up2 = MouseEvent(kEventButtonUp, b, y);
  // The release is consumed, yet no click is posted, because press and release fell on different
  // ids.
  EXPECT_TRUE(block.HandleEvent(up2));  // consumed, but on another id
  EXPECT_TRUE(PostedOfKind(kEventButtonClick).empty());

  Event plain = MouseEvent(kEventButtonDown, 100 + W(L"AAAABBBB plai"), y);
  // A press on text outside any click span is not consumed.
  EXPECT_FALSE(block.HandleEvent(plain));
  block.RemoveItem(true);
}

}  // namespace
}  // namespace zs::widgettest
