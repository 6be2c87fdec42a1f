// Style sections: a section entry starts a countdown of scored models of one style that pays a
// bonus; a model of another style ends it.
#include <gtest/gtest.h>

#include "runway/board/StyleSection.h"

namespace {

// The tests use sectionNumber1 as the bonus paid and sectionNumber2 as how many scored models of
// the style reach it. For example, (500, 2) pays 500 on the second one.
StyleEntry Entry(const wchar_t* style, const wchar_t* section = L"", int bonus = 0, int count = 0) {
  StyleEntry entry;
  entry.style = istring(style);
  entry.section = istring(section);
  entry.sectionNumber1 = bonus;
  entry.sectionNumber2 = count;
  return entry;
}

// The style section's bookkeeping as the board drives it: models walk in and are scored.
struct SectionRun {
  // Tallies of each step the section asked for, as a board would act on them.
  StyleSection section;
  int points = 0;
  int messages = 0;
  int hides = 0;
  int missed = 0;

  // The bonus is read from the section when the step arrives, so each award adds the section's
  // bonus at that moment.
  void Apply(const StyleSection::Steps& steps) {
    if (steps.showMessage) ++messages;
    if (steps.hideMessage) ++hides;
    if (steps.awardBonus) points += section.GetBonus();
    if (steps.showMissed) ++missed;
  }
  // Track's first entry is the model being scored and its second the model walking in. WalkIn and
  // Scored each pass an empty entry in the other place.
  void WalkIn(const StyleEntry& entry) { Apply(section.Track(StyleEntry(), entry)); }
  void Scored(const StyleEntry& entry) { Apply(section.Track(entry, StyleEntry())); }
};

// Trace: the opening entry starts a count of 2 with bonus 500. Scoring the opening itself leaves
// 1, the next casual reaches 0 and pays 500, and each casual after that pays another 500.
TEST(StyleSection, TheCountReachedPaysTheBonusAndEveryFurtherModelOfTheStylePaysAgain) {
  SectionRun run;
  const StyleEntry opening = Entry(L"Female Casual", L"Female Casual", 500, 2);
  const StyleEntry casual = Entry(L"Female Casual");
  run.WalkIn(opening);
  EXPECT_EQ(run.messages, 1);
  EXPECT_EQ(run.section.MessageText(L"Casual"), L"2 Casual models");
  run.WalkIn(casual);  // an entry without a section changes nothing
  EXPECT_EQ(run.section.GetRemaining(), 2);

  run.Scored(opening);
  EXPECT_EQ(run.points, 0);
  EXPECT_EQ(run.section.MessageText(L"Casual"), L"1 Casual models");
  run.Scored(casual);
  EXPECT_EQ(run.points, 500);
  EXPECT_EQ(run.hides, 1) << "the message goes when the count is reached";
  EXPECT_EQ(run.section.BonusText(), L"Style Bonus! +500");
  run.Scored(casual);
  EXPECT_EQ(run.points, 1000) << "a third model of the style pays again";
  EXPECT_EQ(run.hides, 1) << "without hiding the message again";

  // Once the count has been reached, another style ends the section with no missed message. The
  // style is cleared, so the next casual pays nothing and points stay at 1000.
  run.Scored(Entry(L"Male Casual"));
  EXPECT_EQ(run.missed, 0) << "past the count another style ends the section silently";
  EXPECT_TRUE(run.section.GetStyle().empty());
  run.Scored(casual);
  EXPECT_EQ(run.points, 1000);
}

// The opening is scored, leaving 1 to go. A Female Glam then arrives before the count is reached.
TEST(StyleSection, AnotherStyleBeforeTheCountShowsTheMissedBonusAndEndsTheSection) {
  SectionRun run;
  const StyleEntry opening = Entry(L"Female Casual", L"Female Casual", 500, 2);
  run.WalkIn(opening);
  run.Scored(opening);
  // Track is called directly so the Steps flags can be checked one by one.
  StyleSection::Steps steps = run.section.Track(Entry(L"Female Glam"), StyleEntry());
  EXPECT_TRUE(steps.hideMessage);
  EXPECT_TRUE(steps.showMissed);
  EXPECT_FALSE(steps.awardBonus);
  EXPECT_STREQ(StyleSection::kMissedText, L"MISSED style bonus!");
  // Scoring an entry that carries a section does not start a new one; only a walk-in does. So
  // nothing is paid here.
  run.Scored(opening);
  run.Scored(opening);
  EXPECT_EQ(run.points, 0) << "later models of the style earn nothing";
}

// The second walk-in replaces the first section: both messages show and no miss is reported. The
// Male Formal count of 1 pays its 200 on the first scored Male Formal.
TEST(StyleSection, ANewSectionReplacesTheRunningOneWithoutAMissedMessage) {
  SectionRun run;
  run.WalkIn(Entry(L"Female Casual", L"Female Casual", 500, 3));
  run.WalkIn(Entry(L"Male Formal", L"Male Formal", 200, 1));
  EXPECT_EQ(run.messages, 2);
  EXPECT_EQ(run.missed, 0);
  EXPECT_EQ(run.section.GetStyle(), istring(L"Male Formal"));
  run.Scored(Entry(L"Male Formal"));
  EXPECT_EQ(run.points, 200);
}

// With no section running, scoring any entry sets none of the flags.
TEST(StyleSection, EmptyingARoomWithoutARunningSectionChangesNothing) {
  StyleSection section;
  const StyleSection::Steps steps = section.Track(Entry(L"Female Casual"), StyleEntry());
  EXPECT_FALSE(steps.setMessage || steps.showMessage || steps.hideMessage || steps.awardBonus || steps.showMissed);
}

}  // namespace
