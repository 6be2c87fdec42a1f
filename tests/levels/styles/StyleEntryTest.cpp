// Style cards: the gender prefix of undefined styles, the style section's three values, the
// power-up lookup, and gender names.
#include <gtest/gtest.h>

#include "data/NameTables.h"
#include "levels/styles/StyleEntry.h"
#include "tests/levels/LevelsFixture.h"

namespace {

using levelstest::Element;
using levelstest::LevelsTest;
using StyleEntries = LevelsTest;

// Only Female Se Defined is a defined style, so any other style name gets a gender prefix: Male
// for gender Male, and Female when the gender is absent or unknown, as with alien.
TEST_F(StyleEntries, ReadsEachAttributeIntoTheCard) {
  Load("styles.xml", R"(<Style name="Female Se Defined"/>)");
  // One row per element: the expected style text, gender and section, the two section numbers, and
  // the power-up index.
  const struct {
    const wchar_t* xml;
    const wchar_t* style;
    const wchar_t* gender;
    const wchar_t* section;
    int number1;
    int number2;
    int powerUp;
  } cases[] = {
      {LR"(<StyleEntry style="Se Casual" gender="Male"/>)", L"Male Se Casual", L"male", L"", 0, 0, -1},
      {LR"(<StyleEntry style="Se Casual"/>)", L"Female Se Casual", L"", L"", 0, 0, -1},
      {LR"(<StyleEntry style="Se Casual" gender="alien"/>)", L"Female Se Casual", L"alien", L"", 0, 0, -1},
      {LR"(<StyleEntry style="Female Se Defined" gender="male"/>)", L"Female Se Defined", L"male", L"", 0, 0, -1},
      // A prefixed name that is no style is prefixed again.
      {LR"(<StyleEntry style="Female Se Undefined" gender="male"/>)", L"Male Female Se Undefined", L"male", L"", 0, 0, -1},
      {LR"(<StyleEntry style="Se A" styleSection="intro;2;5"/>)", L"Female Se A", L"", L"intro", 2, 5, -1},
      {LR"(<StyleEntry style="Se A" styleSection="intro;7"/>)", L"Female Se A", L"", L"intro", 7, 7, -1},
      {LR"(<StyleEntry style="Se A" styleSection="12"/>)", L"Female Se A", L"", L"12", 12, 12, -1},
      {LR"(<StyleEntry style="Se A" styleSection="a;1;2;3"/>)", L"Female Se A", L"", L"a", 1, 3, -1},
      {LR"(<StyleEntry style="Se A" powerUp=" SwapStyle "/>)", L"Female Se A", L"", L"", 0, 0, 6},
      {LR"(<StyleEntry style="Se A" powerUp="swapstyle"/>)", L"Female Se A", L"", L"", 0, 0, -1},
      {LR"(<StyleEntry/>)", L"Female ", L"", L"", 0, 0, -1},
  };
  // Every case starts from the same preset outputs, so each case must overwrite them on its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    // The flags start true and damaged starts at -1, values the reader has to replace: the checks
    // at the end expect false flags and a sum of zero when the attributes are absent.
    bool showCard = true;
    bool playHint = true;
    int damaged = -1;
    const StyleEntry entry = ReadStyleEntry(*Element(c.xml), showCard, playHint, damaged);
    EXPECT_EQ(entry.style.GetText(), c.style);
    // gender="Male" is expected as "male", while alien is kept as written and a missing gender
    // reads as empty text, not female.
    EXPECT_EQ(entry.gender, istring(c.gender));
    EXPECT_EQ(entry.section, istring(c.section));
    // The section numbers come from the parts after the name. In intro;7 the one number fills both
    // fields. In 12 the whole text is both the name and the number. In a;1;2;3 the first and the
    // last numbers are kept.
    EXPECT_EQ(entry.sectionNumber1, c.number1);
    EXPECT_EQ(entry.sectionNumber2, c.number2);
    // The power-up name is trimmed, so " SwapStyle " finds index 6. The match is exact in case, so
    // swapstyle gives -1.
    EXPECT_EQ(entry.powerUp, c.powerUp);
    EXPECT_EQ(entry.pairs + entry.climax + entry.doubleTime + damaged, 0);
    EXPECT_FALSE(showCard);
    EXPECT_FALSE(playHint);
  }
}

// Here the outputs start false and zero, so true and 4 can only come from the element; both yes
// and 1 count as true.
TEST_F(StyleEntries, ReadsFlagsAndSpecialRunValues) {
  bool showCard = false;
  bool playHint = false;
  int damaged = 0;
  const StyleEntry entry = ReadStyleEntry(
      *Element(LR"(<StyleEntry style="Se B" showCard="yes" playHint="1" pairs="2" climax="-3" doubleTime="1,000"
                               damagedClothing="4"/>)"),
      showCard, playHint, damaged);
  EXPECT_TRUE(showCard);
  EXPECT_TRUE(playHint);
  EXPECT_EQ(entry.pairs, 2);
  EXPECT_EQ(entry.climax, -3);
  EXPECT_EQ(entry.doubleTime, 1) << "a comma reads as a blank";
  EXPECT_EQ(damaged, 4);
}

// A special run lasts the entry's seconds, counted in milliseconds by the runway: past an hour it
// is logged and read as an hour.
TEST_F(StyleEntries, SpecialRunsPastAnHourAreLoggedAndReadAsAnHour) {
  bool showCard = false;
  bool playHint = false;
  int damaged = 0;
  const StyleEntry entry = ReadStyleEntry(
      *Element(LR"(<StyleEntry style="Se B" pairs="2147483647" climax="3601" doubleTime="3600"/>)"), showCard,
      playHint, damaged);
  // One hour is 3,600,000 ms, which fits in an int. 2147483647 seconds in milliseconds would not,
  // so it is cut to 3600.
  EXPECT_EQ(entry.pairs, 3600);
  EXPECT_EQ(entry.climax, 3600);
  EXPECT_EQ(entry.doubleTime, 3600);
  EXPECT_EQ(CountLoggedLines(L"style board: pairs 2147483647 read as 3600\n"), 1);
  EXPECT_EQ(CountLoggedLines(L"style board: climax 3601 read as 3600\n"), 1);
  // Exactly 3600 is inside the bound, so nothing is logged for it.
  EXPECT_EQ(CountLoggedLines(L"style board: doubleTime 3600 read as 3600\n"), 0);
}

// A default-made entry is female with no style, unlike a read entry without a gender, whose gender
// is empty.
TEST(StyleEntryDefaults, ADressingRoomStartsFemaleWithoutStyle) {
  const StyleEntry entry;
  EXPECT_TRUE(entry.style.empty());
  EXPECT_EQ(entry.gender, istring(L"female"));
  EXPECT_EQ(entry.powerUp, -1);
}

// The text is lowercased and then tested for a male or female prefix, so MALE and Males give male
// and female_2 gives female. femme differs from female at its fourth letter, and empty text
// matches neither, so both take the fallback.
TEST(GenderNames, APrefixOfTheLowerCasedTextDecides) {
  const istring fallback(L"gn_fallback");
  const struct {
    const wchar_t* text;
    const wchar_t* gender;
  } cases[] = {{L"MALE", L"male"},    {L"Males", L"male"},           {L"female_2", L"female"},
               {L"Female", L"female"}, {L"femme", L"gn_fallback"}, {L"", L"gn_fallback"}};
  for (const auto& c : cases) EXPECT_EQ(GenderFromName(c.text, fallback), istring(c.gender)) << c.text;
}

// The search looks only at the first count entries and returns the index of an exact match, or -1.
// With a count of 0 nothing is searched, and with a count of 11 MoreTime lies beyond the searched
// entries.
TEST(StringTables, FindsTheFirstExactMatchWithinTheCount) {
  EXPECT_EQ(IndexInStringTable(L"Highlight", PowerUpNames, kPowerUpCount), 8);
  EXPECT_EQ(IndexInStringTable(L"", PowerUpNames, kPowerUpCount), -1);
  EXPECT_EQ(IndexInStringTable(L"Dazzle", PowerUpNames, 0), -1);
  EXPECT_EQ(IndexInStringTable(L"MoreTime", PowerUpNames, 11), -1) << "entries past the count are not seen";
  EXPECT_EQ(IndexInStringTable(L"Closet", RackCategoryNames, kRackCategoryCount), 3);
}

}  // namespace
