// Which items belong to a style by attribute or by name, and the style's other names.
#include <gtest/gtest.h>

#include <vector>

#include "scoring/rules/StyleAliases.h"
#include "tests/scoring/rules/ScoringFixture.h"

namespace {

using scoringtest::ScoringTest;

// The alias map is filled once per process, so one table serves every case of this file.
class StyleAliases : public ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    LoadCatalog(R"(<wstringarray name="STYLE_ALIASES_TABLE">
          <s value="Casual|Relaxed|Laid back"/>
          <s value="||"/>
          <s value="P1|_top"/><s value="P2|top_hip"/><s value="P3|hip_hop"/><s value="P4|hop_01"/>
          <s value="P5|01"/><s value="P6|top_hop"/><s value="P7|hip_hop_01"/>
          <s value="Casual|Comfy"/>
        </wstringarray>
        <shirt name="top_hip_hop_01" kit="k_top"/>
        <shirt name="plain_shirt" kit="k_top"><attribute id="Formal"/></shirt>)");
    LoadStyleAliases();
  }
};

TEST_F(StyleAliases, AStyleAnswersToItsNameAndItsAliasesInAnyCase) {
  for (const wchar_t* name : {L"Casual", L"casual", L"RELAXED", L"Laid back", L"comfy"}) {
    EXPECT_TRUE(StyleNameMatches(name, L"Casual")) << name;
  }
  for (const wchar_t* name : {L"Laid", L"Relaxed ", L""}) EXPECT_FALSE(StyleNameMatches(name, L"Casual")) << name;
  EXPECT_FALSE(StyleNameMatches(L"Relaxed", L"Formal"));
}

TEST_F(StyleAliases, ANameMatchesBySingleWordsAndNeighbouringPairs) {
  struct Case {
    const wchar_t* style;
    bool matches;
  };
  const std::vector<Case> cases = {
      {L"Top", true},  {L"P1", true},  {L"P2", true},  {L"Hip", true},  {L"P3", true},
      {L"P4", true},   {L"P5", true},  {L"P6", false}, {L"P7", false},  {L"Casual", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemMatchesStyle(L"top_hip_hop_01", c.style), c.matches) << c.style;
  }
  // By attribute, and never for a name that is no clothing item.
  EXPECT_TRUE(ItemMatchesStyle(L"plain_shirt", L"formal"));
  EXPECT_FALSE(ItemMatchesStyle(L"plain_shirt", L"Casual"));
  EXPECT_FALSE(ItemMatchesStyle(L"casual_ghost", L"Casual"));
}

}  // namespace
