// The live-scoring model: when it rescores, the report it writes (pieces, grid and combo tables)
// and the developer's outline toggles on its garments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ConstantlyScoringDressedModelActor.h"
#include "model/ScoreReportHtml.h"
#include "scoring/rules/OutfitScoringResult.h"
#include "tests/model/LiveScoringFixture.h"

namespace modeltest {
namespace {

using Development::ConstantlyScoringDressedModelActor;

size_t Count(const std::wstring& text, const std::wstring& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::wstring::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

void DressComplete(ConstantlyScoringDressedModelActor& model) {
  model.SetTop(L"silk_top");
  model.SetBottom(L"ab_pants");
  model.SetShoes(L"plain_shoes");
}

TEST_F(LiveScoringTest, StyleAndPiecesRescoreAtTheNextFrameButNotTheDescriptionOrAOnePiece) {
  ConstantlyScoringDressedModelActor model;
  root_->AddChild(&model);
  EXPECT_EQ(model.GetHTML(), L"");
  int reports = 0;
  model.ConnectHTML([&reports](const std::wstring&, const std::wstring&) { ++reports; });
  // A complete outfit without a style waits.
  DressComplete(model);
  root_->Cycle();
  EXPECT_TRUE(model.IsRescorePending());
  EXPECT_EQ(model.GetLastScore(), nullptr);
  // The style is set now and scored at the next frame, not before.
  model.SetStyle(L"Chic");
  EXPECT_EQ(model.GetLastScore(), nullptr);
  root_->Cycle();
  ASSERT_NE(model.GetLastScore(), nullptr);
  EXPECT_FALSE(model.IsRescorePending());
  EXPECT_EQ(reports, 1);
  EXPECT_NE(model.GetHTML().find(L"Total (with combos)"), std::wstring::npos);
  const auto first = model.GetLastScore();
  // A new description alone scores nothing.
  model.SetModelDescription(L"looks.xml:desc_female");
  root_->Cycle();
  EXPECT_EQ(model.GetLastScore(), first);
  EXPECT_FALSE(model.IsRescorePending());
  // A one-piece takes top and bottom off: never scored, the report stays, the request waits.
  const std::wstring report = model.GetHTML();
  model.SetOnePiece(L"dress_item");
  for (int frame = 0; frame < 3; ++frame) root_->Cycle();
  EXPECT_EQ(model.GetLastScore(), first);
  EXPECT_EQ(model.GetHTML(), report);
  EXPECT_TRUE(model.IsRescorePending());
  // A top that names no item does not complete the outfit either.
  DressComplete(model);
  model.SetTop(L"top_kit");
  root_->Cycle();
  EXPECT_TRUE(model.IsRescorePending());
  model.SetTop(L"silk_top");
  root_->Cycle();
  EXPECT_FALSE(model.IsRescorePending());
  EXPECT_NE(model.GetLastScore(), first);
  root_->RemoveChild(&model);
}

TEST_F(LiveScoringTest, TheReportOfAStyleAndThreeItems) {
  ConstantlyScoringDressedModelActor model;
  EXPECT_EQ(model.BuildScoreReportHtml(), L"<html><body>Have you selected a style?</body></html>");
  DressComplete(model);
  model.SetStyle(L"Chic");
  model.ApplyPropertyChanges();
  ASSERT_NE(model.GetLastScore(), nullptr);
  const std::wstring html = model.GetHTML();
  // 50 points a weight: red 3 and the compound red;silk 4 on the top, female_a_b 2 on the
  // bottom; the combo 20.
  EXPECT_EQ(model.GetLastScore()->itemScore, 450);
  EXPECT_EQ(model.GetLastScore()->totalScore, 470);
  const std::wstring expectedHead =
      L"<html>\n<head>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"xml/sdm_diagnostics.css\" />\n"
      L"<script type=\"text/javascript\" src=\"xml/sdm_diagnostics.js\"></script>\n</head>\n\n<body>\n"
      L"<div><table  class=\"o_tab\" >\n"
      L"<tr>Chic</tr><tr><td><p class=\"num\">20</p></td><td><p class=\"split\">Red silk</p></td></tr>";
  EXPECT_EQ(html.substr(0, expectedHead.size()), expectedHead);
  // The grid: four columns (totals and style, tops, bottoms, shoes); its first row.
  const std::wstring firstRow =
      L"<tr>\n"
      L"<td><p class=\"split\"><table  class=\"i_tab\" ><col class=\"text_col\" /><col class=\"number_col\" />"
      L"<tr><td>Total (with combos)</td><td><p class=\"num\">470</p></td></tr><tr><td>Total (no combos)</td><td>"
      L"<p class=\"num\">450</p></td></tr></table></p></td>\n"
      L"<td><p class=\"split\"><p class=\"split\">silk_top</p></p></td>\n"
      L"<td><p class=\"split\"><p class=\"split\">ab_pants</p></p></td>\n"
      L"<td><p class=\"split\"><p class=\"split\">plain_shoes</p></p></td>\n"
      L"</tr>\n";
  EXPECT_NE(html.find(firstRow), std::wstring::npos);
  // Style attributes, all matched, so in reverse set order; then the compound with its parts,
  // of which only red is an attribute the style weighs.
  const std::wstring styleRows[] = {
      L"<p class=\"split\">Style Attributes (general)</p>",
      L"<tr><td><p class=\"matched\">red;silk</p></td><td><p class=\"num\">4</p></td></tr>",
      L"<tr><td><p class=\"matched\">red</p></td><td><p class=\"num\">3</p></td></tr>",
      L"<tr><td><p class=\"matched\">[female a b]</p></td><td><p class=\"num\">2</p></td></tr>",
      L"<td>&nbsp;</td>",
      L"<p class=\"split\">Attributes (AND)</p>",
      L"<tr><td><p class=\"matched\">red;silk</p></td><td><p class=\"num\">4</p></td></tr>",
      L"<p class=\"split\"><p class=\"matched\">red</p></p>",
      L"<p class=\"split\"><p class=\"unmatched\">silk</p></p>",
  };
  size_t at = 0;
  for (const std::wstring& row : styleRows) {
    const size_t found = html.find(row, at);
    ASSERT_NE(found, std::wstring::npos) << std::string(row.begin(), row.end());
    at = found;
  }
  // An item attribute with points has its number column; one without has none.
  EXPECT_NE(html.find(L"<table class=\"i_tab\"><col class=\"text_col\" /><col class=\"number_col\" /><col "
                      L"class=\"source_col\" /><tr><td><p class=\"matched\">red</p></td><td><p class=\"num\">150</p></td>"
                      L"<td><p class=\"source_col\"></p></td></tr></table>"),
            std::wstring::npos);
  EXPECT_NE(html.find(L"<table class=\"i_tab\"><col class=\"text_col\" /><col class=\"source_col\" /><tr><td><p "
                      L"class=\"unmatched\">shoes_kit</p></td><td><p class=\"source_col\"></p></td></tr></table>"),
            std::wstring::npos);
  // The grid closes its div, and the combo's table follows.
  const std::wstring tail =
      L"</table></div>\n"
      L"<div><table class=\"combo_tab\"><tr>\n<th width=\"15%\">Number</th>\n<th width=\"15%\">Bonus</th>\n"
      L"<th width=\"45%\">Description</th>\n<th width=\"15%\">Key</th>\n</tr>\n"
      L"<tr><td>0</td>\n<td>20</td>\n<td>Red silk</td>\n<td>rs</td>\n</tr></table><table class=\"combo_tab\">"
      L"<tr><td>Include only these styles.</td></tr>\n<tr>\n<td>\n<span>Chic;</span>\n</td>\n</tr>\n"
      L"<tr>\n<td>Required attribute dump (PARSED)</td>\n</tr>"
      L"<tr>\n<td>\n<span>red;</span>\n<span>silk;</span>\n</td>\n</tr>\n"
      L"<tr>\n<td>raw attribute dump</td>\n</tr><tr>\n<td>red;silk</td>\n</tr>\n</tr></table></div>"
      L"</body>\n</html>\n";
  ASSERT_GE(html.size(), tail.size());
  EXPECT_EQ(html.substr(html.size() - tail.size()), tail);
  // The three malformed pieces of old pages never appear.
  EXPECT_EQ(Count(html, L"</tr?"), 0u);
  EXPECT_EQ(Count(html, L"<script"), Count(html, L"></script>"));
  EXPECT_EQ(Count(html, L"</table><div>"), 0u);
}

TEST_F(LiveScoringTest, IdsOfAGenderShowTheirWordsInBrackets) {
  struct Case {
    const wchar_t* id;
    const wchar_t* shown;
  };
  for (const Case& c : std::vector<Case>{{L"female_a_b", L"<p class=\"c\">[female a b]</p>"},
                                         {L"male_x", L"<p class=\"c\">[male x]</p>"},
                                         {L"casual_female_a", L"<p class=\"c\">casual_female_a</p>"},
                                         {L"Female_a", L"<p class=\"c\">Female_a</p>"},
                                         {L"", L"<p class=\"c\"></p>"}}) {
    EXPECT_EQ(Development::FormatIdHtml(c.id, L"c"), c.shown);
  }
}

TEST_F(LiveScoringTest, AShortColumnIsPaddedToTheLongestOne) {
  const std::wstring grid = Development::WriteReportGrid({{L"a", L"b", L"", L"d", L"e"}, {L"x", L"y"}});
  EXPECT_EQ(Count(grid, L"<tr>\n"), 5u);
  EXPECT_EQ(Count(grid, L"</tr>\n"), 5u);
  // Row 3: the empty cell without a line break, then the short column's padding with one.
  EXPECT_NE(grid.find(L"<tr>\n<td>&nbsp;</td><td>&nbsp;</td>\n</tr>\n"), std::wstring::npos);
  EXPECT_NE(grid.find(L"<tr>\n<td><p class=\"split\">e</p></td>\n<td>&nbsp;</td>\n</tr>\n"), std::wstring::npos);
  EXPECT_EQ(grid.find(L"<tr>\n<td><p class=\"split\">a</p></td>\n<td><p class=\"split\">x</p></td>\n</tr>\n"), 0u);
}

TEST_F(LiveScoringTest, AComboRowWithoutAttributesSaysSo) {
  const std::wstring table = Development::FormatComboTableHtml(1);
  EXPECT_NE(table.find(L"<tr><td>NO ATTRIBUTES??? (BIG PROBLEM!!!!)</td></tr>\n"), std::wstring::npos);
  EXPECT_EQ(table.find(L"Include only these styles."), std::wstring::npos);
  EXPECT_EQ(Development::FormatComboTableHtml(2), L"");
}

TEST_F(LiveScoringTest, GarmentClicksToggleOutlinesOnlyInDeveloperMode) {
  ConstantlyScoringDressedModelActor model;
  DressComplete(model);
  model.ApplyPropertyChanges();
  std::vector<OutlineableActor*> views = {&model.GetTopKit(), &model.GetBottomKit(), &model.GetShoesKit(),
                                          &model.GetOnePieceKit()};
  for (OutlineableActor* view : views) static_cast<HitTestChildrenActor*>(view)->OnClick(1);
  for (OutlineableActor* view : views) EXPECT_FALSE(view->GetOutlineEnable());
  InstallDeveloperModeQuery([] { return true; });
  for (OutlineableActor* view : views) static_cast<HitTestChildrenActor*>(view)->OnClick(1);
  for (OutlineableActor* view : views) EXPECT_TRUE(view->GetOutlineEnable());
  static_cast<HitTestChildrenActor&>(model.GetTopKit()).OnClick(1);
  EXPECT_FALSE(model.GetTopKit().GetOutlineEnable());
  EXPECT_TRUE(model.GetBottomKit().GetOutlineEnable());
}

}  // namespace
}  // namespace modeltest
