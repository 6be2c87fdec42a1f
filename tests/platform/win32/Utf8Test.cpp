/*
 * Tests the UTF conversions: wide to UTF-8 joins surrogate pairs and replaces a lone surrogate,
 * UTF-8 to wide reads a bad byte as its Latin-1 character, and UTF-8 to UTF-16 emits pairs, drops
 * bad or cut-off bytes and treats null as empty.
 */
#include "platform/win32/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8Test, WideToUtf8JoinsPairsAndReplacesLoneSurrogates) {
  EXPECT_EQ(WideToUtf8(L"a\u00e9\u20ac"), "a\xC3\xA9\xE2\x82\xAC");
  const std::wstring pair{wchar_t(0xD83D), wchar_t(0xDE00)};
  EXPECT_EQ(WideToUtf8(pair), "\xF0\x9F\x98\x80");
  const std::wstring lone{wchar_t(0xD83D), L'x'};
  EXPECT_EQ(WideToUtf8(lone), "\xEF\xBF\xBDx");
}

TEST(Utf8Test, Utf8ToWideReadsBadBytesAsLatin1) {
  EXPECT_EQ(Utf8ToWide("\xC3\xA9\xE9"), std::wstring(L"\u00e9\u00e9"));
}

TEST(Utf8Test, Utf8ToUtf16SplitsIntoPairsAndSkipsBadBytes) {
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string({char16_t(0xD83D), char16_t(0xDE00)}));
  // The literal is split so the \xFF escape does not swallow the following b.
  EXPECT_EQ(Utf8ToUtf16("a\xFF" "b\xE2\x82"), u"ab");
  EXPECT_EQ(Utf8ToUtf16(nullptr), u"");
}
