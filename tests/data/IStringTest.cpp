// Interned names: one id per text ignoring the case of A to Z, the first spelling kept, and the
// text order every istring-keyed map iterates in.
#include <gtest/gtest.h>

#include <map>

#include "data/istring.h"
#include "framework/resources/XmlData.h"

namespace {

TEST(IString, EmptyTextIsIdZero) {
  EXPECT_EQ(InternString(L""), 0);
  EXPECT_EQ(istring(L"").GetId(), 0);
  EXPECT_EQ(istring().GetId(), 0);
  EXPECT_EQ(istring().GetText(), L"");
}

TEST(IString, LetterCaseVariantsShareTheFirstSpelling) {
  const istring first(L"Velvet_Female_IStringTest");
  const istring second(L"velvet_female_istringtest");
  EXPECT_EQ(first, second);
  EXPECT_EQ(second.GetText(), L"Velvet_Female_IStringTest");
  // Only A to Z fold: an accented capital and its small letter are two names.
  EXPECT_NE(istring(L"\u00C9t\u00E9_IStringTest"), istring(L"\u00E9t\u00E9_IStringTest"));
}

TEST(IString, OrdersByFoldedTextNotById) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    bool less;
  } const cases[] = {
      {L"acc_hat", L"accentColor", true},  // "_" sorts before every letter
      {L"acc_earring", L"acc_hat", true},
      {L"female", L"Male", true},
      {L"Male", L"female", false},
      {L"acc_hat", L"acc_hat", false},
      {L"item", L"item_2", true},           // a prefix first
      {L"look10", L"look9", true},          // digits as characters
      {L"\u00E9", L"z", false},             // code units beyond A to Z compare by value
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IStringLess(istring(c.a), istring(c.b)), c.less) << std::wstring(c.a) << L" < " << c.b;
  }
  std::map<istring, int, IStringLessOp> genders;
  genders[istring(L"male")] = 1;
  genders[istring(L"female")] = 2;
  EXPECT_EQ(genders.begin()->second, 2);
}

TEST(IString, AttributeAbsentOrEmptyLeavesTheNameAlone) {
  zs::XmlData element;
  ASSERT_TRUE(element.ParseText(L"<kit name=\"Denim_IStringTest\" empty=\"\"/>", L""));
  istring name(L"untouched");
  EXPECT_FALSE(GetIStringAttribute(element, L"missing", name, L"fallback"));
  EXPECT_FALSE(GetIStringAttribute(element, L"empty", name, L"fallback"));
  EXPECT_EQ(name.GetText(), L"untouched");
  EXPECT_TRUE(GetIStringAttribute(element, L"name", name, L"fallback"));
  EXPECT_EQ(name, istring(L"denim_istringtest"));
}

}  // namespace
