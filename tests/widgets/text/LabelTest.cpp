// Labels drawn through the Direct3D display on the CPU device and read back from the frame.
#include <gtest/gtest.h>

#include "tests/widgets/WidgetFixture.h"
#include "widgets/text/Label.h"
#include "widgets/text/MarkupTokenizer.h"
#include "widgets/text/RenderTextLine.h"

namespace zs::widgettest {
namespace {

// Fixture that sorts the read-back pixels of a rectangle by their main colour, using fixed
// thresholds.
class LabelTest : public WidgetTest {
 protected:
  // Pixels in columns [x0, x1) of rows [y0, y1) whose colour is mostly red / green / white.
  struct Counts {
    int red = 0, green = 0, white = 0, other = 0;
  };
  Counts Count(int x0, int x1, int y0, int y1) const {
    Counts c;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const uint32_t p = Pixel(x, y);
        // The pixel is read as 0xRRGGBB, taking red from bits 16 to 23, green from bits 8 to 15
        // and blue from the low byte.
        const int r = static_cast<int>(p >> 16 & 255), g = static_cast<int>(p >> 8 & 255), b = static_cast<int>(p & 255);
        // For example (60, 60, 60) sums to 180 and is skipped. (200, 30, 30) counts as red, and
        // (200, 200, 100) falls into other.
        if (r + g + b < 200) continue;  // background or faint edge
        if (r > 150 && g < 60 && b < 60) ++c.red;
        else if (g > 150 && r < 60 && b < 60) ++c.green;
        else if (r > 150 && g > 150 && b > 150) ++c.white;
        else ++c.other;
      }
    }
    return c;
  }
  // Valid only after MakeDisplayAndFont has succeeded, since it dereferences font_.
  const Font& F() const { return *font_->GetFont(); }
};

// The label has no font resource: no text, back fill or white child is drawn, and MeasureText
// returns false.
TEST_F(LabelTest, WithoutAFontNothingIsDrawnNotEvenBackFillOrChildren) {
  if (!MakeDisplayAndFont()) GTEST_SKIP() << "no TrueType font";
  Label label;
  label.SetSize(Point(100, 30));
  label.SetPosition(Point(10, 10));
  label.SetBackFill(true);
  label.SetBackColor(Color(255, 255, 255, 255));
  label.SetText(L"Hello");
  Actor child;
  child.SetSurface(SolidTexture(10, 10, 0xFFFFFFFFu));
  label.AddChild(&child);
  root_->AddChild(&label);
  RenderFrame();
  EXPECT_EQ(Count(0, 200, 0, 60).white, 0);
  int32_t w = 0, h = 0;
  EXPECT_FALSE(label.MeasureText(L"Hello", w, h));
  // Once the font is set, MeasureText succeeds and the child is drawn with the label.
  label.SetFontResource(font_.get());
  EXPECT_TRUE(label.MeasureText(L"Hello", w, h));
  EXPECT_GT(w, 0);
  RenderFrame();
  EXPECT_GT(Count(10, 20, 10, 20).white, 50);  // the child now shows, over the half-alpha fill
  label.RemoveChild(&child);
}

TEST_F(LabelTest, ColourSpanPaintsOnlyItsWordsAndMeasuresWithoutMarkup) {
  if (!MakeDisplayAndFont()) GTEST_SKIP() << "no TrueType font";
  Label label;
  label.SetFontResource(font_.get());
  label.SetSize(Point(300, 30));
  label.SetPosition(Point(20, 20));
  label.SetText(L"{c=FF0000}HHH{/c} HHH");
  root_->AddChild(&label);
  RenderFrame();
  const int first = F().Measure(L"HHH", 0).x;
  const int all = F().Measure(L"HHH HHH", 0).x;
  // The red span covers the width of the first "HHH" from x 20. The rest runs from there to the
  // end of the whole string, plus 2 pixels of edge.
  const Counts redPart = Count(20, 20 + first, 20, 45);
  const Counts rest = Count(20 + first, 20 + all + 2, 20, 45);
  EXPECT_GT(redPart.red, 20);
  EXPECT_EQ(redPart.white, 0);
  EXPECT_GT(rest.white, 20);
  EXPECT_EQ(rest.red, 0);
  int32_t w = 0, h = 0;
  ASSERT_TRUE(label.MeasureText(label.GetText(), w, h));
  // The measured width equals that of the text without its markup.
  EXPECT_EQ(w, all);
}

TEST_F(LabelTest, StrayClosingTagKeepsTheActorColour) {
  if (!MakeDisplayAndFont()) GTEST_SKIP() << "no TrueType font";
  Label label;
  label.SetFontResource(font_.get());
  label.SetSize(Point(300, 30));
  label.SetColor(Color(0, 255, 0, 255));
  // Closing tags with nothing open leave the green actor colour in force for all five letters.
  label.SetText(L"{/c}HHH{/color}HH");
  root_->AddChild(&label);
  RenderFrame();
  const Counts c = Count(0, 100, 0, 25);
  EXPECT_GT(c.green, 30);
  EXPECT_EQ(c.white + c.red, 0);
}

TEST_F(LabelTest, UnclosedBraceIsMeasuredButNotDrawn) {
  if (!MakeDisplayAndFont()) GTEST_SKIP() << "no TrueType font";
  // An unclosed brace is kept as text. In "a{x}b{y" the closed tag is removed and the trailing
  // "{y" stays.
  EXPECT_EQ(StripMarkup(L"HH{c=FF"), L"HH{c=FF");
  EXPECT_EQ(StripMarkup(L"a{x}b{y"), L"ab{y");
  Label label;
  label.SetFontResource(font_.get());
  label.SetSize(Point(300, 30));
  label.SetText(L"HH{c=FF0000HHHH");
  root_->AddChild(&label);
  int32_t w = 0, h = 0;
  ASSERT_TRUE(label.MeasureText(label.GetText(), w, h));
  // The width counts the unclosed brace and everything after it as plain text. The drawing check
  // below finds white only over "HH".
  EXPECT_EQ(w, F().Measure(L"HH{c=FF0000HHHH", 0).x);
  RenderFrame();
  const int drawn = F().Measure(L"HH", 0).x;
  EXPECT_GT(Count(0, drawn, 0, 25).white, 10);
  EXPECT_EQ(Count(drawn + 1, 300, 0, 25).white, 0);
}

TEST_F(LabelTest, CentredTextWiderThanTheBoxOverhangsOnBothSides) {
  if (!MakeDisplayAndFont()) GTEST_SKIP() << "no TrueType font";
  const std::wstring text = L"HHHHHHHHHH";
  const int width = F().Measure(text, 0).x;
  ASSERT_GT(width, 40);
  // Align 2 centres, so a line wider than the 20-pixel box gets a negative offset. For example, a
  // width of 80 gives -30. Align 3 right-aligns, giving 20 - 80 = -60. Align 4 with argument 3
  // shifts left by the width of the first three characters.
  EXPECT_EQ(AlignmentOffset(F(), 2, 20, 0, 0, text), (20 - width) / 2);
  EXPECT_EQ(AlignmentOffset(F(), 3, 20, 0, 0, text), 20 - width);
  EXPECT_EQ(AlignmentOffset(F(), 4, 20, 3, 0, text), -F().Measure(L"HHH", 0).x);
  Label label;
  label.SetFontResource(font_.get());
  label.SetSize(Point(20, 30));
  label.SetPosition(Point(200, 100));
  label.SetAlign(2, 0);
  label.SetText(text);
  root_->AddChild(&label);
  RenderFrame();
  // The box spans x 200 to 220, and white is found both left of 200 and right of 220.
  EXPECT_GT(Count(200 - width / 2, 200, 100, 125).white, 10);
  EXPECT_GT(Count(220, 220 + width / 2, 100, 125).white, 10);
}

// outlinecolor takes six hex digits. color and backColor take decimal lists, with alpha 255 when
// only three are given.
TEST_F(LabelTest, OutlineColourIsHexadecimalWhileTextAndBackColoursAreDecimal) {
  Label label;
  EXPECT_TRUE(label.SetProperty(L"outlinecolor", L"FF0000"));
  EXPECT_EQ(label.GetOutlineColor(), Color(255, 0, 0, 255));
  EXPECT_TRUE(label.SetProperty(L"color", L"255,0,0"));
  EXPECT_EQ(label.GetColor(), Color(255, 0, 0, 255));
  EXPECT_TRUE(label.SetProperty(L"backColor", L"0,0,255,10"));
  EXPECT_EQ(label.GetBackColor(), Color(0, 0, 255, 10));
  EXPECT_TRUE(label.SetProperty(L"align", L"3"));
  EXPECT_EQ(label.GetAlign(), 3);
  EXPECT_TRUE(label.SetProperty(L"size", L"40,12"));
  EXPECT_EQ(label.GetWidth(), 40);
  // An unknown key returns false.
  EXPECT_FALSE(label.SetProperty(L"noSuchKey", L"1"));
}

TEST_F(LabelTest, GlyphQuadsCarryAtlasCoordinatesAndTheSpanColour) {
  std::vector<Vertex> list;
  // The first rect is read against the 100 x 200 atlas: u = 10/100 = 0.1 and v = 20/200 = 0.1 at
  // the first corner, and 15/100 and 30/200 at the last. The second rect places the quad, so its
  // last corner is at (100 + 5, 50 + 10).
  AppendGlyphQuad(list, Rect(10, 20, 5, 10), Rect(100, 50, 5, 10), 100, 200, Color(255, 0, 0, 128));
  // Six vertices form two triangles, with vertices 2 and 3 on the same x.
  ASSERT_EQ(list.size(), 6u);
  EXPECT_FLOAT_EQ(list[0].u, 0.1f);
  EXPECT_FLOAT_EQ(list[0].v, 0.1f);
  EXPECT_FLOAT_EQ(list[5].u, 0.15f);
  EXPECT_FLOAT_EQ(list[5].v, 0.15f);
  EXPECT_FLOAT_EQ(list[5].x, 105.0f);
  EXPECT_FLOAT_EQ(list[5].y, 60.0f);
  EXPECT_EQ(list[2].x, list[3].x);
  // The colour is packed as ARGB, with alpha 128 in the top byte.
  EXPECT_EQ(list[0].color, 0x80FF0000u);
}

}  // namespace
}  // namespace zs::widgettest
