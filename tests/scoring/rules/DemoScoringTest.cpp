// The demo data's scoring examples, read from the source tree's assets: a cancel entry, a
// compound attribute, an items-only combo, an outfits-only combo and a penalty.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/catalog/Outfit.h"
#include "levels/styles/OutfitAttributeDataList.h"
#include "scoring/rules/ComboHit.h"
#include "scoring/rules/ScoringEngine.h"
#include "tests/scoring/rules/ScoringFixture.h"
#include "tests/support/SourceFolder.h"

namespace {

using scoringtest::ScoringTest;

// Scores the real demo assets. SetUp copies each listed file from the source tree into the
// fixture's file store, loads it, and then indexes the combo table; each test then scores items or
// outfits through the engine. RowOf finds a combo row by its key so the tests do not depend on row
// order, HasRow searches a hit set, and ExpectTotalsAddUp checks that a result's totals agree with
// its parts.
class DemoScoring : public ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    const std::string assets = zs::test::SourceFolder() + "/assets/";
    // The files load one by one in this order; a file that cannot be opened fails SetUp at the
    // assertion, before any later file is loaded.
    for (const char* file : {"xml/Developer.xml", "config/Globals.xml", "config/clothing/ClothingColors.xml",
                             "config/clothing/ClothingAccessories_Female_kits.xml",
                             "config/clothing/ClothingAccessories_Male_kits.xml",
                             "config/clothing/ClothingItems_Female_Pants_kits.xml",
                             "config/clothing/ClothingItems_Female_Shirts_kits.xml",
                             "config/clothing/ClothingItems_Female_Shoes_kits.xml",
                             "config/clothing/ClothingItems_Female_Suits_kits.xml",
                             "config/clothing/ClothingItems_Male_Pants_kits.xml",
                             "config/clothing/ClothingItems_Male_Shirts_kits.xml",
                             "config/clothing/ClothingItems_Male_Shoes_kits.xml",
                             "config/clothing/ClothingItems_Male_Suits_kits.xml", "config/StyleGuide.xml",
                             "config/StyleComboGuide.xml"}) {
      std::ifstream in(assets + file, std::ios::binary);
      ASSERT_TRUE(in) << assets + file;
      std::stringstream bytes;
      bytes << in.rdbuf();
      // The bytes are stored under the relative path and then loaded by that same path, widened
      // character by character into a wide string, which works for these ASCII names.
      WriteFile(file, bytes.str());
      LoadResourceFile(istring(std::wstring(file, file + std::char_traits<char>::length(file))));
    }
    // Indexing runs after the loop so it sees every loaded file; a false return stops the fixture.
    ASSERT_TRUE(IndexAttributeCombos(L"AllAttributeCombos"));
  }

  static int RowOf(const wchar_t* key) {
    // Rows are scanned from 0 until a key comes back empty, which is what a row past the table's
    // end answers; -1 means no row has that key.
    for (int row = 0; !GetAttributeComboKey(row).empty(); ++row) {
      if (GetAttributeComboKey(row) == key) return row;
    }
    return -1;
  }

  static bool HasRow(const ComboHitSet& hits, int row) {
    for (const ComboHit& hit : hits) {
      if (hit.rowIndex == row) return true;
    }
    return false;
  }

  static void ExpectTotalsAddUp(const OutfitScoringResult& result) {
    int items = 0;
    // itemScore must equal the sum of every piece's score across all types, and totalScore adds
    // the bonuses of the selected combos only, not every matched one.
    for (const auto& [type, pieces] : result.itemResultsByType) {
      for (const auto& piece : pieces) items += piece->score;
    }
    EXPECT_EQ(result.itemScore, items);
    EXPECT_EQ(result.totalScore, result.itemScore + SumComboBonuses(result.selectedCombos));
    EXPECT_EQ(result.totalScore % 5, 0) << "every amount is a multiple of the demo's granularity";
  }
};

TEST_F(DemoScoring, TheBallGownCancelsTheCasualStyle) {
  ScoringEngine engine;
  const auto gown = engine.ScoreItem(L"f_gown_red_item", L"Female Casual", 1.0f);
  EXPECT_TRUE(gown->canceled);
  EXPECT_EQ(gown->score, 0);
  EXPECT_EQ(gown->GetCancelReason(), L"A ball gown is no beachwear.");
  // The cancel entry is per style: the same gown under Female Glam scores above zero.
  EXPECT_GT(engine.ScoreItem(L"f_gown_red_item", L"Female Glam", 1.0f)->score, 0);
}

TEST_F(DemoScoring, TheSunHatEarnsTheCasualCompound) {
  const auto hat = GetScoringEngine().ScoreItem(L"f_hat_sun_item", L"Female Casual", 1.0f);
  // A compound attribute is keyed by its parts joined with a semicolon, and it appears both as
  // matched and as scored.
  EXPECT_EQ(hat->matchedAttributes.count(L"casual;sporty"), 1u);
  EXPECT_EQ(hat->attributeScores.count(L"casual;sporty"), 1u);
  // Blue jeans are casual only.
  const auto jeans = GetScoringEngine().ScoreItem(L"f_jeans_blue_item", L"Female Casual", 1.0f);
  EXPECT_EQ(jeans->matchedAttributes.count(L"casual"), 1u);
  EXPECT_EQ(jeans->matchedAttributes.count(L"casual;sporty"), 0u);
}

TEST_F(DemoScoring, TheTeamShirtCountsOnlyForItemsAndTheMixedLookIsPenalised) {
  const int teamShirt = RowOf(L"team_shirt");
  const int redCarpet = RowOf(L"red_carpet");
  const int mixedSignals = RowOf(L"mixed_signals");
  ASSERT_GE(teamShirt, 0);
  ASSERT_GE(redCarpet, 0);
  ASSERT_GE(mixedSignals, 0);

  Outfit casual;
  casual.SetTop(L"m_tee_green_item");
  casual.SetBottom(L"m_jeans_blue_item");
  casual.SetShoes(L"m_sneakers_white_item");
  const auto male = GetScoringEngine().ScoreOutfit(casual, L"Male Casual", 1.0f);
  // team_shirt is recorded on the tee's own result but not in the outfit's set, so it counts only
  // for items.
  EXPECT_TRUE(HasRow(male->itemResultsByName.at(L"m_tee_green_item")->matchedCombos, teamShirt));
  EXPECT_FALSE(HasRow(male->matchedCombos, teamShirt));
  ExpectTotalsAddUp(*male);

  // Sporty stripes with a sequinned skirt: the red carpet combo matches too, but the penalty
  // is the one combo that counts.
  Outfit glam;
  glam.SetTop(L"f_blouse_stripes_item");
  glam.SetBottom(L"f_skirt_gold_item");
  glam.SetShoes(L"f_heels_gold_item");
  const auto female = GetScoringEngine().ScoreOutfit(glam, L"Female Glam", 1.0f);
  EXPECT_TRUE(HasRow(female->matchedCombos, redCarpet));
  EXPECT_TRUE(HasRow(female->matchedCombos, mixedSignals));
  // Of the two outfit hits, only the -40 penalty is selected, so the red carpet bonus adds nothing
  // to the total.
  EXPECT_EQ(female->selectedCombos, (ComboHitSet{{mixedSignals, -40}}));
  // Red carpet matches the whole outfit but is in no single piece's combos.
  for (const auto& [name, piece] : female->itemResultsByName) EXPECT_FALSE(HasRow(piece->matchedCombos, redCarpet)) << name;
  ExpectTotalsAddUp(*female);
}

}  // namespace
