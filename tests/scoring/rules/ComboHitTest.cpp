// The single-combo choice from a set of hits, and the set's order and multiplicity.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "scoring/rules/ComboHit.h"

namespace {

// Checks which single hit BestComboHit picks from a ComboHitSet, and the set's own ordering and
// duplicates; Hits builds a set from a brace list so the tables stay short.
ComboHitSet Hits(std::initializer_list<ComboHit> hits) { return ComboHitSet(hits.begin(), hits.end()); }

TEST(BestComboHit, APenaltyBeatsAnyBonusElseTheHighestBonusWithTheLowestRow) {
  struct Case {
    ComboHitSet hits;
    std::optional<ComboHit> best;
  };
  // The set is ordered by bonus descending, then row ascending. Each expected pick is the first
  // element when no penalty is present and the last when one is, so tied penalties at -10 give row
  // 5. An empty set gives null.
  const std::vector<Case> cases = {
      {Hits({{3, 40}, {1, 40}, {7, -10}}), ComboHit{7, -10}},
      {Hits({{3, 40}, {1, 40}}), ComboHit{1, 40}},
      {Hits({{5, -10}, {2, -10}}), ComboHit{5, -10}},
      {Hits({{4, -30}, {6, -10}}), ComboHit{4, -30}},
      {Hits({}), std::nullopt},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const ComboHit* best = BestComboHit(cases[i].hits);
    ASSERT_EQ(best != nullptr, cases[i].best.has_value()) << "case " << i;
    if (best) {
      EXPECT_EQ(best->rowIndex, cases[i].best->rowIndex) << "case " << i;
      EXPECT_EQ(best->bonus, cases[i].best->bonus) << "case " << i;
    }
  }
}

TEST(ComboHitSet, KeepsEqualHitsAndOrdersByBonusThenRow) {
  ComboHitSet hits;
  hits.insert({4, 20});
  hits.insert({4, 20});
  hits.insert({9, 50});
  hits.insert({2, 20});
  std::vector<ComboHit> order(hits.begin(), hits.end());
  // Duplicates are kept, so the sum is 50 + 20 + 20 + 20.
  EXPECT_EQ(order, (std::vector<ComboHit>{{9, 50}, {2, 20}, {4, 20}, {4, 20}}));
  EXPECT_EQ(SumComboBonuses(hits), 110);
}

}  // namespace
