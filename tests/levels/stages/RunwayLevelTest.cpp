// Runway level definitions: defaults, star thresholds, the style board's queues, power-ups,
// signature outfits, closet lists and the closet chosen for a style.
#include <gtest/gtest.h>

#include <climits>

#include "data/TResourceHandle.h"
#include "levels/stages/RunwayLevelData.h"
#include "tests/levels/LevelsFixture.h"

namespace {

using levelstest::Element;
using levelstest::LevelsTest;
using RunwayLevels = LevelsTest;

// Parses straight from an element, so no level is registered and registry-free tests can run
// without the fixture.
RunwayLevelData Parsed(const std::wstring& xml) {
  RunwayLevelData level;
  level.Parse(*Element(xml));
  return level;
}

TEST(RunwayLevel, AnEmptyLevelHasTheDefaults) {
  const RunwayLevelData level = Parsed(L"<level/>");
  EXPECT_EQ(level.name, L"");
  EXPECT_EQ(level.bg, L"");
  EXPECT_EQ(level.numDressingRooms, 6);
  EXPECT_EQ(level.accessoryAppearPt, 0);
  EXPECT_EQ(level.maxTime, 30.0f);
  EXPECT_EQ(level.startTime, 30.0f);
  EXPECT_EQ(level.modelTimeBonus, 15.0f);
  EXPECT_EQ(level.goodOutfitMinScore, 0);
  EXPECT_TRUE(level.editor);
  EXPECT_TRUE(level.styleBoard.empty() && level.levelStarPoints.empty() && level.closetDesignerInfo.empty());
  EXPECT_EQ(level.StarsForLevelScore(1000), 0) << "no thresholds, no stars";
  EXPECT_EQ(level.LevelStarThreshold(0), INT32_MAX);

  const RunwayLevelData set = Parsed(LR"(<level numDressingRooms="" maxTime="12.5" editor="false" bg="beach"/>)");
  // numDressingRooms is empty here, so it keeps its default of 6.
  EXPECT_EQ(set.numDressingRooms, 6) << "an empty attribute counts as absent";
  EXPECT_EQ(set.maxTime, 12.5f);
  EXPECT_FALSE(set.editor);
  EXPECT_TRUE(Parsed(LR"(<level editor=""/>)").editor);
}

// The level clock counts these seconds in 32-bit milliseconds: past a day (or below 0) they are
// read as a day (or 0), and what is not a number as the default.
TEST(RunwayLevel, ClockTimesPastADayAreBounded) {
  // 2147484 seconds is 2,147,484,000 ms, just over INT32_MAX, and it is past a day too. 1e30 is
  // likewise clamped to 86400, and -5 to 0.
  const RunwayLevelData level = Parsed(LR"(<level maxTime="1e30" startTime="-5" modelTimeBonus="2147484"/>)");
  EXPECT_EQ(level.maxTime, 86400.0f);
  EXPECT_EQ(level.startTime, 0.0f);
  EXPECT_EQ(level.modelTimeBonus, 86400.0f);
  EXPECT_EQ(Parsed(LR"(<level maxTime="86400" startTime="nan"/>)").maxTime, 86400.0f);
  // A startTime of "nan" is not taken as a number, so it falls back to the default 30.
  EXPECT_EQ(Parsed(LR"(<level maxTime="86400" startTime="nan"/>)").startTime, 30.0f);
}

// Builds, for example, StarList("x", {1, 2}) as <x><star score="1"/><star score="2"/></x>. The tag
// is widened one char at a time, so it must be ASCII.
std::wstring StarList(const char* tag, std::initializer_list<int> scores) {
  std::wstring xml = L"<" + std::wstring(tag, tag + strlen(tag)) + L">";
  for (int score : scores) xml += L"<star score=\"" + std::to_wstring(score) + L"\"/>";
  return xml + L"</" + std::wstring(tag, tag + strlen(tag)) + L">";
}

// A score earns one star more than the index of the highest of the first five thresholds it
// reaches. With 100, 50, 300, 400, 500, a score of 60 reaches the 50 at index 1 and gets 2, and so
// does 120.
TEST(RunwayLevel, StarsFromThresholds) {
  const struct {
    std::initializer_list<int> thresholds;
    int score;
    int stars;
  } cases[] = {
      {{100, 200, 300, 400, 500}, 99, 0},      {{100, 200, 300, 400, 500}, 100, 1},
      {{100, 200, 300, 400, 500}, 450, 4},     {{100, 200, 300, 400, 500}, 500, 5},
      {{100, 200, 300, 400, 500}, 10000, 5},   {{100, 200, 300, 400, 500}, -5, 0},
      {{100, 50, 300, 400, 500}, 60, 2},       {{100, 50, 300, 400, 500}, 120, 2},
      {{100, 200, 300, 400, 500, 1}, 50, 0},   // a sixth threshold never counts
      {{100, 200}, 250, 2},                    {{100, 200}, 1000000, 2},
  };
  for (const auto& c : cases) {
    const RunwayLevelData level =
        Parsed(L"<level>" + StarList("levelStarPoints", c.thresholds) + StarList("outfitStarPoints", c.thresholds) + L"</level>");
    EXPECT_EQ(level.StarsForLevelScore(c.score), c.stars) << "score " << c.score;
    EXPECT_EQ(level.StarsForOutfitScore(c.score), c.stars) << "score " << c.score;
  }
  // Two lists of three join in document order; a star without a score is 0; other tags skipped.
  const RunwayLevelData joined = Parsed(LR"(<level><levelStarPoints><star score="5"/><star/><Star score="9"/>
      <star score="7"/></levelStarPoints><levelStarPoints><star score="1"/><star score="2"/><star score="3"/>
      </levelStarPoints></level>)");
  // The capitalised "Star" is skipped, and the star without a score is kept as 0.
  EXPECT_EQ(joined.levelStarPoints, (std::vector<int32_t>{5, 0, 7, 1, 2, 3}));
  // Index 4 is the fifth joined threshold. Indexes past the end or below zero give INT32_MAX, a
  // score no level can reach.
  EXPECT_EQ(joined.LevelStarThreshold(4), 2);
  EXPECT_EQ(joined.LevelStarThreshold(6), INT32_MAX);
  EXPECT_EQ(joined.LevelStarThreshold(-1), INT32_MAX);
}

TEST(RunwayLevel, PowerUpsOutroAttributesAndSignatureOutfits) {
  const RunwayLevelData level = Parsed(LR"(<level>
      <initialPowerUps><PowerUp id=" Dazzle "/><PowerUp id="MoreTime"/><PowerUp id="dazzle"/><PowerUp/>
        <powerUp id="Dazzle"/></initialPowerUps>
      <outroAttributes><attribute att="rl_glam"/><attribute/></outroAttributes>
      <specialOutfits>
        <outfit gender="Female" top="rl_top_item" bottom="rl_skirt_item" shoes="NULL"/>
        <outfit suit="rl_suit_item"/>
        <Outfit top="rl_ignored"/>
      </specialOutfits>
    </level>)");
  // " Dazzle " matches once trimmed. The lower-case "dazzle" and the PowerUp with no id each give
  // -1, and the "powerUp" tag is skipped.
  EXPECT_EQ(level.initialPowerUps, (std::vector<int32_t>{0, 11, -1, -1}));
  ASSERT_EQ(level.outroAttributes.size(), 2u);
  EXPECT_EQ(level.outroAttributes[0], istring(L"rl_glam"));
  // An attribute element without att still adds an entry, an empty one.
  EXPECT_TRUE(level.outroAttributes[1].empty());

  ASSERT_EQ(level.specialOutfits.size(), 2u);
  ASSERT_EQ(level.specialOutfitGenders.size(), 2u);
  // Outfits have fifteen slots, with top in 1, bottom in 2 and suit in 4. "NULL" shoes leave their
  // slot empty, the gender is lower-cased, and the capitalised "Outfit" tag is skipped.
  SpecialOutfit first(15);
  first[1] = L"rl_top_item";
  first[2] = L"rl_skirt_item";
  EXPECT_EQ(level.specialOutfits[0], first);
  EXPECT_EQ(level.specialOutfitGenders[0], istring(L"female"));
  SpecialOutfit second(15);
  second[4] = L"rl_suit_item";
  EXPECT_EQ(level.specialOutfits[1], second);
  EXPECT_TRUE(level.specialOutfitGenders[1].empty());
}

TEST_F(RunwayLevels, StyleBoardFillsItsQueues) {
  Load("styles.xml", R"(<Style name="Female Sb Casual"/>)");
  // The second entry names the style without its gender and resolves to the same board style as
  // the first. The lower-case "styleEntry" and "styleboard" tags are skipped, and the male entry
  // becomes "Male Sb Glam". Entries without damagedClothing give 0.
  const RunwayLevelData level = Parsed(LR"(<level><StyleBoard>
      <StyleEntry style="Female Sb Casual" gender="female" showCard="true" playHint="true" damagedClothing="2"/>
      <StyleEntry style="Sb Casual" gender="female"/>
      <styleEntry style="Sb Ignored"/>
      <StyleEntry style="Sb Glam" gender="male" showCard="true"/>
    </StyleBoard><styleboard><StyleEntry style="Sb Lower"/></styleboard></level>)");
  ASSERT_EQ(level.styleBoard.size(), 3u);
  EXPECT_EQ(level.boardStyles.size(), 2u) << "one style twice is one board style";
  EXPECT_EQ(level.damagedClothing, (std::deque<int32_t>{2, 0, 0}));
  ASSERT_EQ(level.showCardEntries.size(), 2u);
  EXPECT_EQ(level.showCardEntries[1].style.GetText(), L"Male Sb Glam");
  ASSERT_EQ(level.playHintEntries.size(), 1u);
  EXPECT_EQ(level.playHintEntries[0].style.GetText(), L"Female Sb Casual");
}

TEST(RunwayLevel, ClosetListsPerPieceAndGender) {
  // "Tops" is piece 1. Within kits, the lower-case "female" element and the kit with no id are
  // skipped, and the second closetDesignerInfo appends k3 to the same list. Gender and colour keys
  // are read in lower case.
  const RunwayLevelData level = Parsed(LR"(<level name="Closet Cl Test"><closetDesignerInfo>
      <Tops><kits><Female><kit id="k1"/><kit id="k2"/><kit/></Female><female><kit id="lower"/></female></kits>
        <colors><Male><Base><c id="c1"/><c id="c2"/></Base><Accent/></Male></colors></Tops>
      <Hats><kits><Female><kit id="h"/></Female></kits></Hats>
    </closetDesignerInfo><closetDesignerInfo><Tops><kits><Female><kit id="k3"/></Female></kits></Tops>
    </closetDesignerInfo></level>)");
  ASSERT_EQ(level.closetDesignerInfo.size(), 1u) << "only piece 1 is mentioned";
  const ClosetPieceInfo& tops = level.closetDesignerInfo.at(1);
  EXPECT_EQ(tops.kits.at(L"female"), (std::vector<std::wstring>{L"k1", L"k2", L"k3"}));
  EXPECT_EQ(tops.kits.size(), 1u);
  const auto& male = tops.colors.at(L"male");
  EXPECT_EQ(male.at(L"base"), (std::vector<std::wstring>{L"c1", L"c2"}));
  EXPECT_TRUE(male.at(L"accent").empty());
  EXPECT_EQ(male.size(), 2u);
}

// A style's closet is "Closet" plus the style name with "Female" or "Male" removed, even after a
// leading word such as "Super". When no closet by that name is defined, or the style has no gender
// word, the default is returned as given, even if it names no defined closet.
TEST_F(RunwayLevels, ClosetNameForStyleFindsADefinedCloset) {
  Load("closets.xml", R"(<level name="Closet Cn Casual"/><level name="Closet Default"/>)");
  const struct {
    const wchar_t* style;
    const wchar_t* closet;
  } cases[] = {
      {L"Female Cn Casual", L"Closet Cn Casual"},
      {L"Male Cn Casual", L"Closet Cn Casual"},
      {L"Super Female Cn Casual", L"Closet Cn Casual"},
      {L"Cn Casual", L"Closet Default"},
      {L"Female Cn Glam", L"Closet Default"},
  };
  for (const auto& c : cases) EXPECT_EQ(ClosetNameForStyle(c.style, L"Closet Default"), c.closet) << c.style;
  EXPECT_EQ(ClosetNameForStyle(L"Cn Casual", L"Anything"), L"Anything");
}

}  // namespace
