// Data the rules need but the files lack: each gets a safe value and one log line, and the
// text lookups answer "" for rows and items that do not exist.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/catalog/Outfit.h"
#include "scoring/rules/ComboHit.h"
#include "scoring/rules/ItemScoringResult.h"
#include "scoring/rules/ScoringEngine.h"
#include "tests/scoring/rules/ScoringFixture.h"

namespace {

using scoringtest::ScoringTest;

// Loads catalogs that each lack or break one value the scoring needs, scores through the engine,
// and checks both the fallback score and that the log names the problem exactly once. Each case
// resets the catalog and marks the log before loading, then scores twice, so a message repeated on
// the second scoring would show as a count of two. Later tests check empty results for undefined
// items and styles, and empty text for combo rows and cancel reasons that do not exist.
class MissingData : public ScoringTest {};

// t is marked as a closet item, b is pants and s is shoes, so different cases reach the closet
// multiplier, the missing-piece multiplier and the shoes' type entry.
const char* kItems = R"(<Style name="Casual"><attribute id="c"/></Style>
    <shirt name="t" kit="k_top"><attribute id="c"/><attribute id="PLAYER_CLOSET_ITEM"/></shirt>
    <pants name="b" kit="k_bottom"><attribute id="c"/></pants>
    <shoes name="s" kit="k_shoes"><attribute id="c"/></shoes>)";
const char* kCombo = R"(<AttributeCombos name="AllAttributeCombos"><combo attribute="c" key="k" desc="d" bonus="10"/></AttributeCombos>)";

TEST_F(MissingData, EachMissingValueCountsAsSafeAndLogsOnce) {
  struct Case {
    const char* label;
    std::string definitions;
    std::function<int()> score;
    int expected;
    std::wstring logged;  // a part of the one line logged
  };
  auto shoelessOutfitScore = [] {
    Outfit outfit;
    outfit.SetTop(L"t");
    outfit.SetBottom(L"b");
    return GetScoringEngine().ScoreOutfit(outfit, L"Casual", 1.0f)->totalScore;
  };
  auto itemScore = [](const wchar_t* item, const wchar_t* style) {
    return [item, style] { return GetScoringEngine().ScoreItem(item, style, 1.0f)->score; };
  };
  const std::string g10 = R"(<float name="ScoringGranularity" value="10"/>)";
  const std::string closet = R"(<float name="PlayerClosetItemScoreMultiplier" value="1"/>)";
  const std::string missing = R"(<float name="ModelMissingPieceMultiplier" value="1"/>)";
  // Every fallback leaves 50 for one weight-1 attribute: a missing multiplier acts as 1, and a
  // missing or zero granularity still gives 50. The shoeless outfit scores its two pieces
  // unlowered plus the combo of 10, and undefined names score 0.
  const std::vector<Case> cases = {
      {"no granularity", kItems + closet + missing + std::string(kCombo), itemScore(L"b", L"Casual"), 50, L"ScoringGranularity"},
      {"zero granularity", kItems + closet + std::string(R"(<float name="ScoringGranularity" value="0"/>)"),
       itemScore(L"b", L"Casual"), 50, L"ScoringGranularity"},
      {"no combos", g10 + kItems + closet, itemScore(L"b", L"Casual"), 50, L"no AttributeCombos named AllAttributeCombos"},
      {"no closet multiplier", g10 + kItems + kCombo, itemScore(L"t", L"Casual"), 50, L"PlayerClosetItemScoreMultiplier"},
      {"no missing-piece multiplier", g10 + kItems + closet + kCombo, shoelessOutfitScore, 100 + 10,
       L"ModelMissingPieceMultiplier"},
      {"short type table", g10 + kItems + closet + kCombo +
                               R"(<floatarray name="ClothingTypeScoringMultiplierTable"><v value="1"/><v value="1"/></floatarray>)",
       itemScore(L"s", L"Casual"), 50, L"no entry for clothing type 3"},
      {"undefined style", g10 + kItems + closet + kCombo, itemScore(L"b", L"Gothic"), 0, L"no style named Gothic"},
      {"undefined item", g10 + kItems + closet + kCombo, itemScore(L"ghost", L"Casual"), 0, L"no clothing item named ghost"},
      {"undefined style in an outfit", g10 + kItems + closet + kCombo, [] {
         Outfit outfit;
         outfit.SetTop(L"t");
         return GetScoringEngine().ScoreOutfit(outfit, L"Gothic", 1.0f)->totalScore;
       }, 0, L"no style named Gothic"},
  };
  for (const Case& c : cases) {
    ResetCatalog();
    MarkLog();
    LoadCatalog(c.definitions);
    // The second call must give the same score and add no further log line.
    EXPECT_EQ(c.score(), c.expected) << c.label;
    EXPECT_EQ(c.score(), c.expected) << c.label;
    EXPECT_EQ(CountLinesContaining(c.logged), 1) << c.label;
  }
}

TEST_F(MissingData, AnUndefinedItemOrStyleLeavesAnEmptyResult) {
  LoadCatalog(R"(<float name="ScoringGranularity" value="10"/>)" + std::string(kItems) + kCombo);
  for (const auto& result : {GetScoringEngine().ScoreItem(L"ghost", L"Casual", 1.0f),
                             GetScoringEngine().ScoreItem(L"b", L"Gothic", 1.0f)}) {
    EXPECT_EQ(result->score, 0);
    // An undefined name is not a cancel: canceled stays false and every collection is empty.
    EXPECT_FALSE(result->canceled);
    EXPECT_TRUE(result->attributeScores.empty());
    EXPECT_TRUE(result->matchedAttributes.empty());
    EXPECT_TRUE(result->matchedCombos.empty());
  }
  Outfit outfit;
  outfit.SetTop(L"t");
  const auto outfitResult = GetScoringEngine().ScoreOutfit(outfit, L"Gothic", 1.0f);
  EXPECT_TRUE(outfitResult->itemResultsByName.empty());
  EXPECT_TRUE(outfitResult->matchedCombos.empty());
  // Even with no item scored, the outfit result still carries a non-null attributes pointer.
  ASSERT_TRUE(outfitResult->attributes);
}

TEST_F(MissingData, TextLookupsAnswerEmptyForRowsAndItemsThatDoNotExist) {
  // With no catalog loaded yet, row 0 gives an empty key.
  EXPECT_EQ(GetAttributeComboKey(0), L"") << "no combo table";
  LoadCatalog(R"(<float name="ScoringGranularity" value="10"/>)" + std::string(kItems) + kCombo);
  EXPECT_EQ(GetAttributeComboKey(0), L"k");
  EXPECT_EQ(GetAttributeComboDescription(0), L"d");
  // A row before the start, one just past the single row and one far past it all give empty text.
  for (int row : {-1, 1, 1000}) {
    EXPECT_EQ(GetAttributeComboKey(row), L"") << row;
    EXPECT_EQ(GetAttributeComboDescription(row), L"") << row;
  }
  // These results are built directly and marked canceled: an unknown item and an item with no
  // cancel entry for the style both give an empty reason.
  ItemScoringResult ghost(L"ghost", L"Casual");
  ghost.canceled = true;
  EXPECT_EQ(ghost.GetCancelReason(), L"");
  ItemScoringResult uncancelled(L"b", L"Gothic");
  uncancelled.canceled = true;
  EXPECT_EQ(uncancelled.GetCancelReason(), L"");
  // Each missing row and item is said once, however often it is asked for.
  for (int i = 0; i < 2; ++i) {
    GetAttributeComboKey(1000);
    GetAttributeComboDescription(1000);
    ghost.GetCancelReason();
    uncancelled.GetCancelReason();
  }
  for (const wchar_t* line : {L"no combo row -1 in AllAttributeCombos", L"no combo row 1 in AllAttributeCombos",
                              L"no combo row 1000 in AllAttributeCombos", L"no clothing item named ghost; it has no cancel",
                              L"b has no cancel reason for Gothic"}) {
    EXPECT_EQ(CountLinesContaining(line), 1) << std::wstring(line);
  }
}

}  // namespace
