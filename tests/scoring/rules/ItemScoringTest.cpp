// One item against one style: rounding with the type and caller's multipliers, cancel entries,
// the per-style scoring attribute, compound attributes and the item's combos.
#include <gtest/gtest.h>

#include <vector>

#include "scoring/rules/ScoringEngine.h"
#include "tests/scoring/rules/ScoringFixture.h"

namespace {

using scoringtest::ScoringTest;

// Checks how one item is scored against one style. RoundToGranularity is tested on its own for
// rounding and multipliers. Then, on a catalog built in the fixture, the tests cover cancel
// entries, attribute weights including compounds and the style's own Scoring attribute, the type
// and closet multipliers, and which combos are recorded and which counted. Scores turns a result's
// attribute map into text keys so whole maps compare at once.
TEST(RoundToGranularity, RoundsHalvesUpAndNeverAmplifiesPenaltiesByTheSecondMultiplier) {
  struct Case {
    int points;
    float m1, m2, granularity;
    int expected;
  };
  // Points are multiplied, then rounded to the granularity with halves going up. At granularity
  // 10, 25 is 2.5 steps, rounded to 3 for 30, while -25 is -2.5 steps, rounded to -2 for -20. 50
  // times 0.75 is 37.5, or 3.75 steps, giving 40.
  const std::vector<Case> cases = {
      {25, 1, 1, 10, 30},     {-25, 1, 1, 10, -20},  // halves go up
      {100, 1, 1, 5, 100},                           // weight 2
      {50, 1, 1.2f, 5, 60},                          // weight 1, multiplier 1.2
      {50, 0.75f, 1, 10, 40},                        // type multiplier 0.75
      {-50, 1, 1.5f, 5, -50},                        // the caller's multiplier skips penalties
      {-50, 1.5f, 1, 5, -75},                        // the type multiplier does not
      {50, 1, 2, 5, 100},                            // a closet item's doubled weight 1
      {-50, 1, 2, 5, -50},                           // and its unchanged penalty
      {0, 3, 3, 5, 0},
      {50, 1e30f, 1e30f, 5, 2147483647},             // absurd data stays inside int
  };
  for (const Case& c : cases) {
    // The second multiplier applies only to positive points, while the first applies to both; a
    // product too large for int is clamped to its maximum.
    EXPECT_EQ(RoundToGranularity(c.points, c.m1, c.m2, c.granularity), c.expected)
        << c.points << " x " << c.m1 << " x " << c.m2 << " / " << c.granularity;
  }
}

class ItemScoring : public ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    // Granularity is 5 and the closet multiplier 2, and the fourth type entry, used for shoes, is
    // 1.5. Combo rows are 0 for a at 40, 1 for b at 20, and 2 for a;b at 60, outfits only.
    LoadCatalog(R"(
      <float name="ScoringGranularity" value="5"/>
      <float name="PlayerClosetItemScoreMultiplier" value="2"/>
      <floatarray name="ClothingTypeScoringMultiplierTable">
        <v value="1"/><v value="1"/><v value="1"/><v value="1.5"/><v value="1"/><v value="1"/><v value="1"/><v value="1"/>
        <v value="1"/><v value="1"/><v value="1"/><v value="1"/><v value="1"/><v value="1"/><v value="1"/>
      </floatarray>
      <Style name="Casual">
        <attribute id="a"/><attribute id="b"/><attribute id="a;b" weight="3"/><attribute id="dull" weight="-1"/>
        <attribute id="Scoring Casual"/>
      </Style>
      <Style name="Formal"><attribute id="a" weight="2"/></Style>
      <shirt name="plain_top" kit="k_top"/>
      <shirt name="a_top" kit="k_top"><attribute id="a"/></shirt>
      <shirt name="ab_top" kit="k_top"><attribute id="a"/><attribute id="b"/></shirt>
      <shirt name="dull_top" kit="k_top"><attribute id="dull"/></shirt>
      <shirt name="closet_top" kit="k_top"><attribute id="a"/><attribute id="dull"/><attribute id="PLAYER_CLOSET_ITEM"/></shirt>
      <shoes name="a_shoes" kit="k_shoes"><attribute id="a"/></shoes>
      <shirt name="gown_top" kit="k_top"><attribute id="a"/><attribute id="b"/><cancel style="Casual" reason="Too fancy."/></shirt>
      <AttributeCombos name="AllAttributeCombos">
        <combo attribute="a" key="k_a" desc="Just a" bonus="40"/>
        <combo attribute="b" key="k_b" desc="Just b" bonus="20"/>
        <combo attribute="a;b" key="k_ab" desc="Both" bonus="60" outfits_only="true"/>
      </AttributeCombos>)");
  }

  std::map<std::wstring, int> Scores(const ItemScoringResult& result) {
    std::map<std::wstring, int> scores;
    // The std::map sorts by each attribute's text, which matches the order of the expected maps.
    for (const auto& [attribute, points] : result.attributeScores) scores[attribute.GetText()] = points;
    return scores;
  }
};

TEST_F(ItemScoring, ACanceledItemScoresNothingAndTellsWhy) {
  ScoringEngine engine;
  engine.SingleComboMode = false;
  const auto result = engine.ScoreItem(L"gown_top", L"Casual", 1.0f);
  EXPECT_TRUE(result->canceled);
  EXPECT_EQ(result->score, 0);
  EXPECT_TRUE(result->attributeScores.empty());
  EXPECT_TRUE(result->matchedAttributes.empty());
  EXPECT_TRUE(result->selectedCombos.empty());
  EXPECT_TRUE(result->matchedCombos.empty());
  EXPECT_EQ(result->GetCancelReason(), L"Too fancy.");
  // Another style is not canceled.
  const auto formal = engine.ScoreItem(L"gown_top", L"Formal", 1.0f);
  EXPECT_FALSE(formal->canceled);
  EXPECT_EQ(formal->GetCancelReason(), L"");
  // Under Formal, a has weight 2 for 100, plus combo rows a and b at 40 and 20; Formal has no
  // Scoring attribute of its own.
  EXPECT_EQ(formal->score, 100 + 40 + 20);
}

TEST_F(ItemScoring, WeightsCompoundsTheStylesOwnAttributeAndMultipliers) {
  struct Case {
    const wchar_t* item;
    float multiplier;
    std::map<std::wstring, int> attributeScores;
  };
  const std::vector<Case> cases = {
      // Being scored for Casual is worth its weight, attributes or not.
      {L"plain_top", 1, {{L"Scoring Casual", 50}}},
      {L"a_top", 1, {{L"a", 50}, {L"Scoring Casual", 50}}},
      // The compound a;b only with both.
      {L"ab_top", 1, {{L"a", 50}, {L"a;b", 150}, {L"b", 50}, {L"Scoring Casual", 50}}},
      {L"a_top", 1.2f, {{L"a", 60}, {L"Scoring Casual", 60}}},
      {L"dull_top", 1.5f, {{L"dull", -50}, {L"Scoring Casual", 75}}},
      // Shoes weigh 1.5 by type, penalties included.
      {L"a_shoes", 1, {{L"a", 75}, {L"Scoring Casual", 75}}},
      // The player's closet items earn twice, lose the same.
      {L"closet_top", 1, {{L"a", 100}, {L"dull", -50}, {L"Scoring Casual", 100}}},
  };
  ScoringEngine engine;  // single-combo mode: no combo points in items
  // Each attribute earns 50 per unit of weight times the multipliers. For example, a;b at weight 3
  // gives 150; under 1.5, dull stays -50 while Scoring Casual rises to 75; closet_top's doubled a
  // gives 100 beside an unchanged -50.
  for (const Case& c : cases) {
    const auto result = engine.ScoreItem(c.item, L"Casual", c.multiplier);
    EXPECT_EQ(Scores(*result), c.attributeScores) << c.item;
    int sum = 0;
    for (const auto& [name, points] : c.attributeScores) sum += points;
    // The item's score is exactly the sum of its attribute points, because single-combo mode adds
    // no combo points to an item.
    EXPECT_EQ(result->score, sum) << c.item;
    EXPECT_EQ(result->matchedAttributes.size(), c.attributeScores.size()) << c.item;
  }
}

TEST_F(ItemScoring, CombosAreRecordedAlwaysAndCountedOutsideSingleComboMode) {
  ScoringEngine engine;
  const auto single = engine.ScoreItem(L"ab_top", L"Formal", 1.0f);
  EXPECT_EQ(single->matchedCombos, (ComboHitSet{{0, 40}, {1, 20}}));  // never the outfits-only row
  // In single-combo mode the item records its hits but selects none, so its score is a's 100 under
  // Formal alone.
  EXPECT_TRUE(single->selectedCombos.empty());
  EXPECT_EQ(single->score, 100);

  engine.SingleComboMode = false;
  const auto every = engine.ScoreItem(L"ab_top", L"Formal", 1.0f);
  EXPECT_EQ(every->matchedCombos, (ComboHitSet{{0, 40}, {1, 20}}));
  // With the mode off, every recorded hit is selected, adding 40 + 20 to the 100.
  EXPECT_EQ(every->selectedCombos, every->matchedCombos);
  EXPECT_EQ(every->score, 160);
  // Combo bonuses take the type multiplier too.
  const auto shoes = engine.ScoreItem(L"a_shoes", L"Formal", 1.0f);
  // The shoes' combo of 40 is raised to 60 by the 1.5 type multiplier, and a's 100 to 150.
  EXPECT_EQ(shoes->selectedCombos, (ComboHitSet{{0, 60}}));
  EXPECT_EQ(shoes->score, 150 + 60);
}

}  // namespace
