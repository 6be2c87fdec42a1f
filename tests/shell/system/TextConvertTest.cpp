/*
 * Pins down the text conversion helpers with case tables. The tables cover hex and decimal color
 * parsing, thousands grouping, parsing of bools and numbers, formatting of values, Latin-1 narrow
 * and wide conversion, trimming, substrings and splitting.
 */
#include <gtest/gtest.h>

#include "shell/system/TextConvert.h"

using namespace zs;

// Hex is read two characters per channel, and any character that is not a hex digit counts as 0,
// so "#ff8000" reads as #f, f8, 00. A lone last character and any missing channel stay 255, so
// "f", "zz9" and "" all end with 255.
TEST(TextConvert, TextToColorReadsPairsAndCountsOtherCharactersAsZero) {
  struct Case {
    const wchar_t* text;
    Color want;
  } cases[] = {
      {L"ff8000", Color(255, 128, 0, 255)},
      {L"f", Color(255, 255, 255, 255)},
      {L"#ff8000", Color(15, 248, 0, 255)},
      {L"0A0b0C80", Color(10, 11, 12, 128)},
      {L"zz9", Color(0, 255, 255, 255)},
      {L"", Color(255, 255, 255, 255)},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToColor(c.text), c.want) << c.text;
}

// Grouping applies to the magnitude with the sign placed in front. A prefix goes before the sign,
// and INT_MIN is grouped without overflow.
TEST(TextConvert, FormatThousandsGroupsTheMagnitude) {
  struct Case {
    int value;
    const wchar_t* prefix;
    const wchar_t* suffix;
    const wchar_t* want;
  } cases[] = {
      {-1000, nullptr, L" pts", L"-1,000 pts"},
      {999, nullptr, nullptr, L"999"},
      {1234567, L"$", nullptr, L"$1,234,567"},
      {-999, L">", nullptr, L">-999"},
      {0, nullptr, nullptr, L"0"},
      {-2147483647 - 1, nullptr, nullptr, L"-2,147,483,648"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatThousands(c.value, c.prefix, c.suffix), c.want);
}

// Text with a leading digit reads as a number, so "17x" is true. "yes" and "true" match without
// regard to case but only as the whole text. A leading space, "on" and extra words all give false.
TEST(TextConvert, TextToBool) {
  struct Case {
    const wchar_t* text;
    bool want;
  } cases[] = {{L"2", true}, {L"17x", true}, {L"0", false}, {L"Yes", true}, {L"TRUE", true},
               {L" 1", false}, {L"on", false}, {L"", false}, {L"yes please", false}};
  for (const Case& c : cases) EXPECT_EQ(TextToBool(c.text), c.want) << c.text;
}

TEST(TextConvert, NumbersReadAsFromAStream) {
  // Parsing stops at the comma, so "1,5" reads as 1.
  EXPECT_EQ(TextToFloat(L"1,5"), 1.0f);
  EXPECT_EQ(TextToPoint(L"10, 20"), Point(10, 20));
  EXPECT_EQ(TextToInt(L"x"), 0);
  EXPECT_EQ(TextToColorDecimal(L"10,20,30"), Color(10, 20, 30, 255));
  // 300 wraps to 44, as in the Color constructor.
  EXPECT_EQ(TextToColorDecimal(L"300,0,0,1"), Color(44, 0, 0, 1));
  const Rect r(-3, 4, 500, 0);
  EXPECT_EQ(TextToRect(RectToText(r)), r);
  // Missing fields read as zero.
  EXPECT_EQ(TextToRect(L"1,2"), Rect(1, 2, 0, 0));
  // Leading spaces are skipped, trailing junk is ignored, and overflow clamps to INT_MAX.
  EXPECT_EQ(WideCharsToInt(L"  -42abc"), -42);
  EXPECT_EQ(WideCharsToInt(L"99999999999"), 2147483647);
  EXPECT_DOUBLE_EQ(WideCharsToFloat(L"2.5e1x"), 25.0);
}

TEST(TextConvert, ValuesToText) {
  EXPECT_EQ(IntToText(-12), L"-12");
  EXPECT_EQ(FloatToText(0.1), L"0.1");
  // Six significant digits, so 1234567 switches to exponent form.
  EXPECT_EQ(FloatToText(1234567.0), L"1.23457e+06");
  // ColorToText drops alpha and ColorToHex keeps it.
  EXPECT_EQ(ColorToText(Color(1, 2, 3, 4)), L"1,2,3");
  EXPECT_EQ(ColorToHex(Color(255, 10, 0, 128)), L"ff0a0080");
  EXPECT_EQ(BoolToText(false), L"false");
}

TEST(TextConvert, NarrowWideIsLatin1) {
  const std::string bytes = "a\xE9\xFF";
  EXPECT_EQ(NarrowToWide(bytes), std::wstring(L"a\u00E9\u00FF"));
  EXPECT_EQ(WideToNarrow(NarrowToWide(bytes)), bytes);
  EXPECT_EQ(WideToNarrow(L"ok\u0100"), "");
  EXPECT_EQ(ToLowerText(L"AbC\u00C9"), L"abc\u00C9");
  EXPECT_EQ(ToUpperText(L"abc"), L"ABC");
}

TEST(TextConvert, TrimSubAndSplit) {
  EXPECT_EQ(TrimText(L" \tx y\n"), L"x y");
  // Only spaces, tabs and newlines are trimmed, so \r stays.
  EXPECT_EQ(TrimText(L"\rx\r"), L"\rx\r");
  EXPECT_EQ(TrimText(L" \n\t"), L"");
  // A length of -1 means the rest of the text, and a start past the end gives empty.
  EXPECT_EQ(SubText(L"abcdef", 2, -1), L"cdef");
  EXPECT_EQ(SubText(L"abcdef", 2, 2), L"cd");
  EXPECT_EQ(SubText(L"abc", 7, 1), L"");
  using List = std::vector<std::wstring>;
  // Every character of the separator text is a separator, and runs of them collapse. With true,
  // inner runs are kept as tokens, but leading and trailing runs are dropped.
  EXPECT_EQ(SplitText(L"a, b,,c", L", ", false), (List{L"a", L"b", L"c"}));
  EXPECT_EQ(SplitText(L"a, b,,c", L", ", true), (List{L"a", L", ", L"b", L",,", L"c"}));
  EXPECT_EQ(SplitText(L",,", L",", true), List{});
  EXPECT_EQ(SplitText(L",a,", L",", true), List{L"a"});
}
