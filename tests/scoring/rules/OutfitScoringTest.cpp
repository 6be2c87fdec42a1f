// Whole outfits: the pieces scored, the missing-piece penalty, and which combos count under the
// two combo modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalog/Outfit.h"
#include "scoring/rules/ComboHit.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "scoring/rules/ScoringEngine.h"
#include "tests/scoring/rules/ScoringFixture.h"

namespace {

using scoringtest::ScoringTest;

// Scores whole outfits through the engine on small catalogs loaded per test. Pieces names what a
// model wears, Dress puts it on an Outfit, and ComboCatalog builds combo rows whose outfit bonus
// each case picks. ComboModes checks which combos count under the four settings of SingleComboMode
// and NewOutfitComboMode, a combo counted once unless rounding changed it, and developer random
// combos. MissingPiece checks the penalty for an incomplete outfit and how scored pieces are
// filed.
struct Pieces {
  const wchar_t* top = L"";
  const wchar_t* bottom = L"";
  const wchar_t* shoes = L"";
  const wchar_t* onePiece = L"";
  std::vector<std::wstring> accessories = {};
};

// Top, bottom and shoes are always set, to an empty name when not worn, while the one-piece is set
// only when its name is non-empty.
void Dress(Outfit& outfit, const Pieces& pieces) {
  outfit.SetTop(pieces.top);
  outfit.SetBottom(pieces.bottom);
  outfit.SetShoes(pieces.shoes);
  if (*pieces.onePiece) outfit.SetOnePiece(pieces.onePiece);
  for (const std::wstring& accessory : pieces.accessories) outfit.AddAccessory(accessory);
}

// The top matches an items-only combo of 30, the shoes one of 50, and the two together an
// outfits-only combo whose bonus each test chooses. No style weight applies: the totals are
// combo points only.
std::string ComboCatalog(int outfitBonus) {
  // The outfit bonus is spliced into the raw string as text, so row 0 is the top at 30, row 1 the
  // shoes at 50 and row 2 both together.
  return R"(<float name="ScoringGranularity" value="10"/>
      <Style name="Casual"><attribute id="unworn"/></Style>
      <shirt name="t" kit="k_top"><attribute id="ta"/></shirt>
      <pants name="b" kit="k_bottom"/>
      <shoes name="s" kit="k_shoes"><attribute id="sa"/></shoes>
      <AttributeCombos name="AllAttributeCombos">
        <combo attribute="ta" key="top" desc="Top" bonus="30" items_only="true"/>
        <combo attribute="sa" key="shoes" desc="Shoes" bonus="50" items_only="true"/>
        <combo attribute="ta;sa" key="both" desc="Both" bonus=")" +
         std::to_string(outfitBonus) + R"(" outfits_only="true"/>
      </AttributeCombos>)";
}

class ComboModes : public ScoringTest {};

TEST_F(ComboModes, EachModePairCountsItsCombos) {
  struct Case {
    int outfitBonus;
    bool single, newOutfit;
    int total;
    ComboHitSet selected;
  };
  // Traced for bonus 40: single with new picks the best of the item hits and the outfit hit, 50.
  // Single with old counts only the outfit's 40. Every with old adds both item hits to it for 120.
  // Every with new adds the item hits to the best, 50, for 130.
  const std::vector<Case> cases = {
      // Outfit hit 40 against item hits 30 and 50.
      {40, true, true, 50, {{1, 50}}},
      {40, true, false, 40, {{2, 40}}},
      {40, false, false, 30 + 50 + 40, {{2, 40}}},
      {40, false, true, 30 + 50 + 50, {{1, 50}}},
      // A penalty of 60 outweighs the 50.
      {-60, true, true, -60, {{2, -60}}},
      {-60, true, false, -60, {{2, -60}}},
      {-60, false, false, 30 + 50 - 60, {{2, -60}}},
      {-60, false, true, 30 + 50 - 60, {{2, -60}}},
      // A tie goes to the outfit's own hit.
      {50, true, true, 50, {{2, 50}}},
      {50, true, false, 50, {{2, 50}}},
      {50, false, false, 30 + 50 + 50, {{2, 50}}},
      {50, false, true, 30 + 50 + 50, {{2, 50}}},
  };
  // The catalog reloads only when the bonus changes, so cases must stay grouped by bonus; no case
  // uses 0, so the first case always loads.
  int loadedBonus = 0;
  for (const Case& c : cases) {
    if (c.outfitBonus != loadedBonus) {
      LoadCatalog(ComboCatalog(c.outfitBonus));
      loadedBonus = c.outfitBonus;
    }
    ScoringEngine engine;
    engine.SingleComboMode = c.single;
    engine.NewOutfitComboMode = c.newOutfit;
    Outfit outfit;
    Dress(outfit, {.top = L"t", .bottom = L"b", .shoes = L"s"});
    const auto result = engine.ScoreOutfit(outfit, L"Casual", 1.0f);
    const std::string label = std::to_string(c.outfitBonus) + (c.single ? " single" : " every") +
                              (c.newOutfit ? " new" : " old");
    EXPECT_EQ(result->totalScore, c.total) << label;
    // At caller multiplier 1, the base score equals the total.
    EXPECT_EQ(result->baseScore, c.total) << label;
    EXPECT_EQ(result->selectedCombos, c.selected) << label;
    // Items-only rows never reach the outfit's set, outfits-only rows never a piece's.
    EXPECT_EQ(result->matchedCombos, (ComboHitSet{{2, c.outfitBonus}})) << label;
    EXPECT_EQ(result->itemResultsByName.at(L"t")->matchedCombos, (ComboHitSet{{0, 30}})) << label;
    EXPECT_EQ(result->itemResultsByName.at(L"s")->matchedCombos, (ComboHitSet{{1, 50}})) << label;
    // The pants carry no attribute, so they match no combo.
    EXPECT_EQ(result->itemResultsByName.at(L"b")->matchedCombos, ComboHitSet{}) << label;
  }
}

// Both modes off: a combo the shirt counted is not counted again by the outfit, unless the
// shirt's type multiplier rounded it to another bonus; then both count (kept as the rules say).
TEST_F(ComboModes, AComboCountedByAPieceCountsOnceUnlessItsTypeRoundedItElsewhere) {
  // Shirts use the second type entry, the only one varied here.
  for (const char* shirtMultiplier : {"1", "1.5"}) {
    LoadCatalog(std::string(R"(<float name="ScoringGranularity" value="10"/>
        <floatarray name="ClothingTypeScoringMultiplierTable"><v value="1"/><v value=")") +
                shirtMultiplier + R"("/><v value="1"/><v value="1"/><v value="1"/></floatarray>
        <Style name="Casual"><attribute id="unworn"/></Style>
        <shirt name="t" kit="k_top"><attribute id="ta"/></shirt>
        <pants name="b" kit="k_bottom"/><shoes name="s" kit="k_shoes"/>
        <AttributeCombos name="AllAttributeCombos"><combo attribute="ta" key="k" desc="d" bonus="40"/></AttributeCombos>)");
    ScoringEngine engine;
    engine.SingleComboMode = false;
    engine.NewOutfitComboMode = false;
    Outfit outfit;
    Dress(outfit, {.top = L"t", .bottom = L"b", .shoes = L"s"});
    const auto result = engine.ScoreOutfit(outfit, L"Casual", 1.0f);
    // At 1, the shirt's 40 equals the outfit's hit of 40, so it counts once. At 1.5 the shirt
    // scores 60, the outfit's 40 no longer matches it, and both count, for 100.
    if (std::string(shirtMultiplier) == "1") {
      EXPECT_EQ(result->itemScore, 40);
      EXPECT_EQ(result->totalScore, 40);
      EXPECT_TRUE(result->selectedCombos.empty());
    } else {
      EXPECT_EQ(result->itemScore, 60);
      EXPECT_EQ(result->totalScore, 100);
      EXPECT_EQ(result->selectedCombos, (ComboHitSet{{0, 40}}));
    }
  }
}

// In developer mode with random combos every matching records one drawn row, whatever the row
// asks and whether or not it applies to the style.
TEST_F(ComboModes, DeveloperRandomCombosRecordOneRowPerMatching) {
  LoadCatalog(R"(<float name="ScoringGranularity" value="10"/>
      <bool name="BPT_ALWAYS_ADD_RANDOM_COMBOS" value="true"/>
      <Style name="Casual"><attribute id="unworn"/></Style>
      <shirt name="t" kit="k_top"/>
      <AttributeCombos name="AllAttributeCombos">
        <combo attribute="never_worn" key="k" desc="d" bonus="40" exclude_styles="Casual" outfits_only="true"/>
      </AttributeCombos>)");
  ScoringEngine engine;
  // Outside developer mode the row cannot match, since t has no never_worn attribute.
  EXPECT_TRUE(engine.ScoreItem(L"t", L"Casual", 1.0f)->matchedCombos.empty()) << "only in developer mode";
  // The installed query answers true, which turns developer mode on for the calls that follow.
  InstallDeveloperModeQuery([] { return true; });
  const auto item = engine.ScoreItem(L"t", L"Casual", 1.0f);
  // The drawn row is recorded on a single item even though it is outfits only and excludes Casual.
  EXPECT_EQ(item->matchedCombos, (ComboHitSet{{0, 40}}));
  Outfit outfit;
  Dress(outfit, {.top = L"t"});
  const auto result = engine.ScoreOutfit(outfit, L"Casual", 1.0f);
  // The outfit and its one piece each record exactly one drawn row.
  EXPECT_EQ(result->matchedCombos.size(), 1u);
  EXPECT_EQ(result->itemResultsByName.at(L"t")->matchedCombos.size(), 1u);
}

class MissingPiece : public ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    // Every piece is worth 50, 20 when the outfit misses a piece.
    LoadCatalog(R"(<float name="ScoringGranularity" value="10"/>
        <float name="ModelMissingPieceMultiplier" value="0.4"/>
        <Style name="Casual"><attribute id="c"/><attribute id="bad" weight="-1"/></Style>
        <shirt name="t" kit="k_top"><attribute id="c"/></shirt>
        <pants name="b" kit="k_bottom"><attribute id="c"/></pants>
        <shoes name="s" kit="k_shoes"><attribute id="c"/></shoes>
        <suit name="o" kit="k_suit"><attribute id="c"/></suit>
        <acc_hat name="h" kit="k_hat"><attribute id="c"/></acc_hat>
        <acc_hat name="bad_hat" kit="k_hat"><attribute id="bad"/></acc_hat>
        <AttributeCombos name="AllAttributeCombos"/>)");
  }
};

TEST_F(MissingPiece, LowersEveryPositiveAmountOfAnIncompleteOutfit) {
  struct Case {
    const char* label;
    Pieces pieces;
    int total;
    std::vector<std::wstring> scored;
  };
  // An outfit missing a bottom or shoes, with no one-piece, multiplies each positive piece by 0.4,
  // so 50 becomes 20; a one-piece with shoes counts as complete. bad_hat's -50 is never lowered,
  // so t's 20 beside it gives -30. k_hat is a kit, so it is skipped with a log line.
  const std::vector<Case> cases = {
      {"complete", {.top = L"t", .bottom = L"b", .shoes = L"s"}, 150, {L"b", L"s", L"t"}},
      {"no bottom", {.top = L"t", .shoes = L"s"}, 40, {L"s", L"t"}},
      {"no shoes", {.top = L"t", .bottom = L"b"}, 40, {L"b", L"t"}},
      {"one-piece", {.shoes = L"s", .onePiece = L"o"}, 100, {L"o", L"s"}},
      {"only shoes", {.shoes = L"s"}, 20, {L"s"}},
      {"accessories", {.top = L"t", .bottom = L"b", .shoes = L"s", .accessories = {L"h", L"bad_hat"}}, 150, {L"b", L"bad_hat", L"h", L"s", L"t"}},
      // Penalties are not lowered.
      {"penalty", {.top = L"t", .accessories = {L"bad_hat"}}, 20 - 50, {L"bad_hat", L"t"}},
      // The dressed model lists kits among its accessories: they are not scored.
      {"kit piece", {.top = L"t", .bottom = L"b", .shoes = L"s", .accessories = {L"k_hat"}}, 150, {L"b", L"s", L"t"}},
      {"empty", {}, 0, {}},
  };
  for (const Case& c : cases) {
    Outfit outfit;
    Dress(outfit, c.pieces);
    const auto result = GetScoringEngine().ScoreOutfit(outfit, L"Casual", 1.0f);
    EXPECT_EQ(result->totalScore, c.total) << c.label;
    EXPECT_EQ(result->itemScore, c.total) << c.label;
    std::vector<std::wstring> scored;
    // Names come out in the map's sorted order, not the order worn.
    for (const auto& [name, item] : result->itemResultsByName) scored.push_back(name);
    EXPECT_EQ(scored, c.scored) << c.label;
    size_t byType = 0;
    for (const auto& [type, items] : result->itemResultsByType) byType += items.size();
    EXPECT_EQ(byType, c.scored.size()) << c.label;
    EXPECT_EQ(result->outfit.GetTop(), outfit.GetTop()) << c.label;
    // In every case, the result's copy of the outfit keeps the top but lists no accessories.
    EXPECT_TRUE(result->outfit.GetAccessories().empty()) << c.label;
    ASSERT_TRUE(result->attributes) << c.label;
    // The style attribute c is recorded exactly when some piece was scored.
    EXPECT_EQ(result->attributes->GetAttributes().count(L"c") != 0, !c.scored.empty()) << c.label;
  }
  EXPECT_TRUE(Logged(L"k_hat is no clothing item"));
}

TEST_F(MissingPiece, AccessoriesAreFiledByTheirTypeInScoringOrder) {
  Outfit outfit;
  Dress(outfit, {.top = L"t", .bottom = L"b", .shoes = L"s", .accessories = {L"h", L"bad_hat"}});
  const auto result = GetScoringEngine().ScoreOutfit(outfit, L"Casual", 1.0f);
  std::vector<std::wstring> order;
  for (const auto& [type, items] : result->itemResultsByType) {
    for (const auto& item : items) order.push_back(item->itemName);
  }
  // Pieces are filed by type in scoring order: top, bottom, shoes, then accessories in the order
  // they were added.
  EXPECT_EQ(order, (std::vector<std::wstring>{L"t", L"b", L"s", L"h", L"bad_hat"}));
}

}  // namespace
