// A small catalogue for the scoring rules: one kit per kind of garment, items made of them, and
// styles, combos and tuning values that each test writes. The log's once-only lines start anew.
#pragma once

#include <string>

#include "tests/levels/LevelsFixture.h"

namespace scoringtest {

class ScoringTest : public levelstest::LevelsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the kits k_top (Shirt), k_bottom (Pants), k_shoes (Shoes), k_suit (Suit) and k_hat
  // (a hat) with the items, styles, combos and values given, then indexes the combos by style
  // when asked. Items are written as e.g. <shirt name="t" kit="k_top"><attribute id="a"/></shirt>.
  void LoadCatalog(const std::string& definitions, bool indexCombos = true);
  // Forgets every definition and once-logged line, as before the first LoadCatalog.
  void ResetCatalog();
  // How many lines logged since the test began, or since the last MarkLog, contain the text.
  int CountLinesContaining(const std::wstring& text) const;
  void MarkLog();

 private:
  std::wstring caseMarker_;
  int cases_ = 0;
};

}  // namespace scoringtest
