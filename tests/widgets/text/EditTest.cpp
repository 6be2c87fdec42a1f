// The edit field: filters, limits, caret moves, focus and the key-down pace.
#include <gtest/gtest.h>

#include "framework/clocks/ClockHandler.h"
#include "framework/handlers/EventManager.h"
#include "tests/widgets/WidgetFixture.h"
#include "widgets/text/Edit.h"
#include "widgets/text/Latin1Chars.h"

namespace zs::widgettest {
namespace {

// Fixture for the edit field. SetUp resets the key-down stamp through a class-level call, so a
// key-down from an earlier test cannot pace the first key here.
class EditTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Edit::ResetKeyDownStamp();
  }
  // Each character goes in as one character event, with both of its codes set to the same value.
  void Type(Edit& edit, const std::wstring& text) {
    for (wchar_t c : text) {
      Event e = Character(static_cast<int>(c), static_cast<int>(c));
      edit.HandleEvent(e);
    }
  }
  // Key-downs are paced: each one here comes a full second after the last.
  bool Key(Edit& edit, int code) {
    // Moving the clock 1000 ms before each key-down keeps the pacing from swallowing keys.
    SetFrameTime(filter_->frame + 1000);
    Event e = KeyDownEvent(code);
    return edit.HandleEvent(e);
  }
};

// 0x85 and 0x9F lie in the control range 0x80 to 0x9F, 0xA0 is the first code after it, and 0x20AC
// is above the 0xFF end of Latin-1.
TEST_F(EditTest, Latin1ClassesIgnoreTheLocale) {
  EXPECT_TRUE(IsLatin1Graph(L'a'));
  EXPECT_TRUE(IsLatin1Graph(static_cast<wchar_t>(0xE9)));
  EXPECT_FALSE(IsLatin1Graph(L' '));
  EXPECT_FALSE(IsLatin1Graph(static_cast<wchar_t>(0x85)));
  EXPECT_FALSE(IsLatin1Graph(static_cast<wchar_t>(0x20AC)));
  EXPECT_TRUE(IsLatin1Space(L'\t'));
  EXPECT_TRUE(IsLatin1Space(static_cast<wchar_t>(0xA0)));
  EXPECT_TRUE(IsLatin1Control(static_cast<wchar_t>(0x9F)));
  EXPECT_FALSE(IsLatin1Control(static_cast<wchar_t>(0xA0)));
}

TEST_F(EditTest, AllowedAndDisallowedCharacters) {
  Edit edit;
  edit.SetAllowedChars(L"abc ");
  Event x = Character('x', 'x');
  // A character outside the allowed set returns true but adds nothing to the text.
  EXPECT_TRUE(edit.HandleEvent(x));  // consumed, nothing typed
  EXPECT_EQ(edit.GetText(), L"");
  Type(edit, L"ab c");
  EXPECT_EQ(edit.GetText(), L"ab c");
  // An empty allowed set lifts that filter, and from here only '/' is refused.
  edit.SetAllowedChars(L"");
  edit.SetDisallowedChars(L"/");
  // '/' is disallowed and 0x20AC lies outside Latin-1, so of the three only the 0xE9 character is
  // typed.
  Type(edit, std::wstring(L"/\u00e9") + static_cast<wchar_t>(0x20AC));
  EXPECT_EQ(edit.GetText(), L"ab c\u00e9");
  EXPECT_EQ(std::count(sound_.played.begin(), sound_.played.end(), L"sfxKeyClick"), 4);
  Event control = Character(0x85, 0x85);
  // Control characters are not consumed and return false.
  EXPECT_FALSE(edit.HandleEvent(control));
  Event tab = Character('\t', '\t');
  EXPECT_FALSE(edit.HandleEvent(tab));  // a control character, though blank
  Event noBreak = Character(0xA0, 0xA0);
  EXPECT_TRUE(edit.HandleEvent(noBreak));
  EXPECT_EQ(edit.GetText(), L"ab c\u00e9 ");  // other blanks are typed as a plain blank
  Event enter = Character(13, 13);
  // Enter (13) is also left unconsumed, so it passes on to other handlers.
  EXPECT_FALSE(edit.HandleEvent(enter));
}

TEST_F(EditTest, MaximumLengthAndTextChangeEvents) {
  Edit edit;
  edit.SetClickID(4);
  // maxChars is set as a string property. SetProperty returns true for a key it knows.
  EXPECT_TRUE(edit.SetProperty(L"maxChars", L"3"));
  root_->ClearPosted();
  Type(edit, L"abcd");
  EXPECT_EQ(edit.GetText(), L"abc");
  // One change event is posted per accepted character: three for "abc" and none for the refused
  // 'd'. Each carries the click id 4 in P0.
  EXPECT_EQ(PostedOfKind(kEventEditChanged).size(), 3u);
  EXPECT_EQ(PostedOfKind(kEventEditChanged)[0].GetEventInt(kPropFrameworkP0), 4);
  edit.SetText(L"longer");
  // SetText is cut to the same three-character limit.
  EXPECT_EQ(edit.GetText(), L"lon");
}

TEST_F(EditTest, CaretMovesAndBackspaceAtTheStart) {
  Edit edit;
  Type(edit, L"abcd");
  EXPECT_EQ(edit.GetCaretPos(), 4);
  // The checks below show how the codes behave: 276 moves left, 278 goes to the start, 275 moves
  // right, 279 goes to the end and 127 deletes at the caret. Each is consumed, even when the caret
  // cannot move.
  EXPECT_TRUE(Key(edit, 276));
  EXPECT_EQ(edit.GetCaretPos(), 3);
  EXPECT_TRUE(Key(edit, 278));
  EXPECT_EQ(edit.GetCaretPos(), 0);
  EXPECT_TRUE(Key(edit, 276));
  EXPECT_EQ(edit.GetCaretPos(), 0);
  // Backspace at position 0 is consumed but changes nothing, and it posts no change event.
  Event back = Character(8, 8);
  root_->ClearPosted();
  EXPECT_TRUE(edit.HandleEvent(back));
  EXPECT_EQ(edit.GetText(), L"abcd");
  EXPECT_TRUE(PostedOfKind(kEventEditChanged).empty());
  // 127 removes the character after the caret, so "abcd" becomes "bcd" with the caret staying at
  // 0.
  EXPECT_TRUE(Key(edit, 127));
  EXPECT_EQ(edit.GetText(), L"bcd");
  EXPECT_TRUE(Key(edit, 279));
  EXPECT_EQ(edit.GetCaretPos(), 3);
  EXPECT_TRUE(Key(edit, 275));
  EXPECT_EQ(edit.GetCaretPos(), 3);
  Event back2 = Character(8, 8);
  edit.HandleEvent(back2);
  EXPECT_EQ(edit.GetText(), L"bc");
  EXPECT_EQ(edit.GetCaretPos(), 2);
  // A key-down the field has no use for returns false.
  EXPECT_FALSE(Key(edit, 65));
}

TEST_F(EditTest, KeyDownsArePaced) {
  Edit edit;
  edit.SetText(L"abcdef");
  // The last accepted key-down comes after this call's 1000 ms advance. The next one, 5 ms later,
  // is dropped and returns false. The one after it, 25 ms after the accepted key, gets through.
  Key(edit, 278);
  SetFrameTime(filter_->frame + 5);
  Event del = KeyDownEvent(127);
  EXPECT_FALSE(edit.HandleEvent(del));
  EXPECT_EQ(edit.GetText(), L"abcdef");
  SetFrameTime(filter_->frame + 20);
  Event del2 = KeyDownEvent(127);
  EXPECT_TRUE(edit.HandleEvent(del2));
  EXPECT_EQ(edit.GetText(), L"bcdef");
}

TEST_F(EditTest, KeyPacingFollowsTheRootsClockNotTheFieldsOwn) {
  Edit edit;
  edit.SetText(L"abcdef");
  auto* ownClock = new ClockHandler();
  edit.AddHandler(ownClock);
  // The field's own clock is paused, yet the key 50 ms later is still accepted. This shows the
  // pace is measured on the root's frame time.
  ownClock->SetPaused(true);  // the field's own time stands still
  Key(edit, 278);
  SetFrameTime(filter_->frame + 50);
  Event del = KeyDownEvent(127);
  EXPECT_TRUE(edit.HandleEvent(del));
  EXPECT_EQ(edit.GetText(), L"bcdef");
}

TEST_F(EditTest, MaximumWidthLeavesRoomForOneM) {
  if (!MakeDisplayAndFont()) GTEST_SKIP() << "no TrueType font";
  Edit edit;
  edit.SetFontResource(font_.get());
  // Typing stops once the text reaches 100 minus the width of one "M". The kept text is at least
  // that wide, while the text without its first character is narrower.
  edit.SetMaxCharsWidth(100);
  Type(edit, L"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii");
  const Font& f = *font_->GetFont();
  const int width = f.Measure(edit.GetText(), 0).x;
  EXPECT_GE(width, 100 - f.Measure(L"M", 0).x);
  EXPECT_LT(f.Measure(edit.GetText().substr(1), 0).x, 100 - f.Measure(L"M", 0).x);
}

TEST_F(EditTest, TypingPastTheRightEdgeScrollsTheText) {
  if (!MakeDisplayAndFont()) GTEST_SKIP() << "no TrueType font";
  Edit edit;
  edit.SetFontResource(font_.get());
  edit.SetSize(Point(40, 20));
  Type(edit, L"abcdefghijklmnop");
  // The anchor is the index of the first visible character. The caret's x, measured from that
  // character, stays within the 40-pixel box, and Home brings the anchor back to 0.
  EXPECT_GT(edit.GetAnchor(), 0);
  const Font& f = *font_->GetFont();
  const std::wstring text = edit.GetText();
  const int caretX = f.Measure(text, 0).x - f.Measure(text.substr(0, static_cast<size_t>(edit.GetAnchor())), 0).x;
  EXPECT_LE(caretX, 40);
  Key(edit, 278);
  EXPECT_EQ(edit.GetAnchor(), 0);
}

TEST_F(EditTest, ClickingOneOfTwoFieldsFocusesIt) {
  Edit first, second;
  first.SetClickID(1);
  second.SetClickID(2);
  first.SetSize(Point(50, 20));
  second.SetSize(Point(50, 20));
  second.SetPosition(Point(0, 30));
  root_->AddChild(&first);
  root_->AddChild(&second);
  root_->ClearPosted();
  // (10, 35) falls inside the second field, which covers y 30 to 50. The later click at (10, 5)
  // falls inside the first field, which covers y 0 to 20.
  Event up = MouseEvent(kEventButtonUp, 10, 35);
  root_->DispatchEvent(up);
  root_->ProcessEvents();
  EXPECT_TRUE(second.IsFocused());
  EXPECT_FALSE(first.IsFocused());
  // A field without focus does not take key events.
  EXPECT_FALSE(first.GetAcceptsKeyEvents());
  Event up2 = MouseEvent(kEventButtonUp, 10, 5);
  root_->DispatchEvent(up2);
  root_->ProcessEvents();
  EXPECT_TRUE(first.IsFocused());
  EXPECT_FALSE(second.IsFocused());
  first.RemoveItem(true);
  second.RemoveItem(true);
}

}  // namespace
}  // namespace zs::widgettest

namespace zs::widgettest {
namespace {

TEST_F(EditTest, FocusedCaretBlinksAndIsDrawnAtTheCaret) {
  if (!MakeDisplayAndFont()) GTEST_SKIP() << "no TrueType font";
  Edit edit;
  edit.SetClickID(3);
  edit.SetFontResource(font_.get());
  edit.SetSize(Point(200, 20));
  edit.SetPosition(Point(50, 50));
  root_->AddChild(&edit);
  root_->ClearPosted();
  edit.SetFocus(true);
  root_->ProcessEvents();
  ASSERT_TRUE(edit.IsFocused());
  edit.SetText(L"ab");
  edit.SetCaretPos(1);
  edit.Cycle();
  EXPECT_TRUE(edit.IsCaretVisible());
  // The caret sits one "a" width to the right of the field's left edge at x 50. The sample at y 52
  // lies two rows into the field.
  const int x = 50 + font_->GetFont()->Measure(L"a", 0).x;
  RenderFrame();
  EXPECT_EQ(Pixel(x, 52), 0xFFFFFFu);
  // The blink turns on time, not on cycles: a second cycle at the same time leaves the caret
  // shown, while 600 ms later it is hidden.
  edit.Cycle();  // same time: no blink yet
  EXPECT_TRUE(edit.IsCaretVisible());
  SetFrameTime(filter_->frame + 600);
  edit.Cycle();
  EXPECT_FALSE(edit.IsCaretVisible());
  // Once focus is lost the caret stays hidden, even after another 600 ms.
  edit.SetFocus(false);
  SetFrameTime(filter_->frame + 600);
  edit.Cycle();
  EXPECT_FALSE(edit.IsCaretVisible());
  edit.RemoveItem(true);
}

}  // namespace
}  // namespace zs::widgettest
