// The attribute list of the clothing editor: which attributes it lists, in which order and
// where, and its marks.
#include <gtest/gtest.h>

#include <string>

#include "EditorFixture.h"
#include "studio/AttList.h"
#include "widgets/text/Label.h"

namespace studiotest {
namespace {

// Builds attribute lists from styles written as XML files, then reads where each id's label was
// placed.
class AttListTest : public EditorTest {
 protected:
  AttList& List() {
    // Each call replaces list_, so calling List() again gives a fresh list with no earlier build
    // or marks.
    list_ = std::make_unique<AttList>(5, 90, 12, zs::Color(255, 255, 255, 255), zs::Color(64, 255, 64, 255),
                                      L"FuturaBold14");
    return *list_;
  }
  void DefineStyle(const std::string& name, const std::string& attributes) {
    // A running count in the file name gives every defined style its own file.
    Define("style_" + std::to_string(++styles_) + ".xml", "<Style name=\"" + name + "\">" + attributes + "</Style>");
  }
  zs::Point At(const std::wstring& id) {
    zs::Label* label = list_->GetLabel(id);
    // An id without a label yields (-999, -999), which no expectation uses, so a missing id fails
    // the comparison instead of dereferencing null.
    return label ? label->GetPosition() : zs::Point(-999, -999);
  }

  std::unique_ptr<AttList> list_;
  int styles_ = 0;
};

TEST_F(AttListTest, IdsAreOrderedLongestFirstKeepingTheMapOrderOfEqualLengths) {
  DefineStyle("Female Lengths", R"(<attribute id="aaaaaaaaa"/><attribute id="bbbbb"/><attribute id="ccccccccc"/>)");
  AttList& list = List();
  list.Build(L"Female Lengths");
  // The two nine-letter ids keep their map order ahead of the five-letter one. Each next label
  // sits 110 further along: -50, 60, then 170.
  EXPECT_EQ(At(L"aaaaaaaaa"), zs::Point(-50, 0));
  EXPECT_EQ(At(L"ccccccccc"), zs::Point(60, 0));
  EXPECT_EQ(At(L"bbbbb"), zs::Point(170, 0));
}

TEST_F(AttListTest, TheStylesOwnNameIsLeftOutInAnyLetterCase) {
  DefineStyle("Female Breezy", R"(<attribute id="BREEZY"/><attribute id="sunny"/>)");
  AttList& list = List();
  list.Build(L"Female Breezy");
  EXPECT_FALSE(list.HasAttribute(L"BREEZY"));
  EXPECT_TRUE(list.HasAttribute(L"sunny"));
  EXPECT_EQ(list.GetStyleName(), L"Female Breezy");
}

TEST_F(AttListTest, TwentyFiveAttributesShowTheTwentyLongestInTwoBlocks) {
  std::string attributes;
  for (int length = 1; length <= 25; ++length) attributes += "<attribute id=\"" + std::string(length, 'q') + "\"/>";
  DefineStyle("Female Many", attributes);
  AttList& list = List();
  list.Build(L"Female Many");
  for (int length = 1; length <= 25; ++length) {
    // Only lengths 6 to 25 are listed, which are the twenty longest; the five shortest are
    // dropped.
    EXPECT_EQ(list.HasAttribute(std::wstring(length, L'q')), length > 5) << length;
  }
  // The longest leads the first block, the thirteenth longest the second.
  EXPECT_EQ(At(std::wstring(25, L'q')), zs::Point(-50, 0));
  // Lengths 25 down to 14 make the first block of twelve, and 13 down to 6 make the second block
  // of eight. So length 14 ends the first block at (170, 36) and length 6 ends the second at (349,
  // 36).
  EXPECT_EQ(At(std::wstring(14, L'q')), zs::Point(170, 36));
  EXPECT_EQ(At(std::wstring(13, L'q')), zs::Point(280, 0));
  EXPECT_EQ(At(std::wstring(6, L'q')), zs::Point(349, 36));
  EXPECT_EQ(list_->GetLabel(std::wstring(13, L'q'))->GetText(), std::wstring(13, L'q'));
}

TEST_F(AttListTest, MarksCountOnlyForListedIdsAfterABuild) {
  DefineStyle("Female Quad", R"(<attribute id="one"/><attribute id="two"/><attribute id="three"/><attribute id="four"/>)");
  AttList& list = List();
  list.MarkAttribute(L"one", true);
  EXPECT_EQ(list.MetFraction(), 0.0) << "nothing before a build";
  list.Build(L"Female Quad");
  list.MarkAttribute(L"two", true);
  list.MarkAttribute(L"five", true);
  // The mark made before the build is not counted and "five" is not listed, so one marked id out
  // of four gives 0.25.
  EXPECT_EQ(list.MetFraction(), 0.25);
  list.Build(L"No Such Style");
  EXPECT_EQ(list.GetStyleName(), L"Female Quad") << "a name that is no style changes nothing";
  EXPECT_EQ(list.MetFraction(), 0.25);
  list.ResetMarks();
  EXPECT_EQ(list.MetFraction(), 0.0);
}

}  // namespace
}  // namespace studiotest
