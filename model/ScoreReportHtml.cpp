/*
 * Builds an HTML diagnostics page from an outfit score. The page has a row per selected combo,
 * then a grid whose first column holds the totals and the style's attributes, with one further
 * column per item type. One detail table per selected combo follows the grid. Matches is built
 * once from the score and decides which attribute ids print as matched, putting them first in
 * every list. Columns are lists of cell strings that WriteReportGrid lays out row by row.
 */
#include "model/ScoreReportHtml.h"

#include <algorithm>
#include <deque>
#include <set>

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "levels/styles/OutfitAttributeDataList.h"
#include "levels/styles/StyleData.h"
#include "scoring/rules/ComboHit.h"
#include "scoring/rules/OutfitScoringResult.h"
#include "shell/system/TextConvert.h"

namespace Development {

namespace {

using IdSet = std::set<istring, IStringLessOp>;

// Printed in place of a style or item whose data handle comes back empty.
const wchar_t* const kUnableToFind = L"UNABLE TO FIND?";

bool StartsWith(const std::wstring& text, const wchar_t* prefix) { return text.rfind(prefix, 0) == 0; }

// What the last score's items matched: an attribute counts as matched when any item did.
class Matches {
 public:
  // Null item results are skipped; the matched attributes of all the others merge into one set, so
  // an attribute matched by several items counts once.
  explicit Matches(const OutfitScoringResult& score) {
    for (const auto& [name, result] : score.itemResultsByName) {
      if (result) matched_.insert(result->matchedAttributes.begin(), result->matchedAttributes.end());
    }
  }
  bool IsMatched(const istring& id) const { return matched_.count(id) != 0; }
  // The CSS class is what tells matched from unmatched attributes on the page.
  std::wstring FormatAttribute(const istring& id) const {
    return FormatIdHtml(id.GetText(), IsMatched(id) ? L"matched" : L"unmatched");
  }
  // Matched ids first, in reverse set order, then the unmatched ones in set order.
  std::vector<istring> MatchedFirst(const IdSet& ids) const {
    // Ids {a, b, c, d} with b and d matched come out as d, b, a, c: push_front reverses the
    // matched ones, while push_back keeps the rest in set order.
    std::deque<istring> order;
    for (const istring& id : ids) {
      if (IsMatched(id)) {
        order.push_front(id);
      } else {
        order.push_back(id);
      }
    }
    return std::vector<istring>(order.begin(), order.end());
  }

 private:
  IdSet matched_;
};

std::wstring StyleAttributeTable(const Matches& matches, const StyleData& style, const istring& attribute) {
  const auto weight = style.weights.find(attribute);
  const std::wstring weightCell = weight == style.weights.end() ? L"??" : FormatNumberHtml(weight->second);
  return std::wstring(L"<table ") + L" class=\"i_tab\" " + L">" + L"<col class=\"text_col\" /><col class=\"number_col\" />" +
         L"<tr><td>" + matches.FormatAttribute(attribute) + L"</td><td>" + weightCell + L"</td></tr></table>";
}

// The catalogue keeps no source per attribute: every source prints as the empty id.
std::wstring ItemAttributeTable(const Matches& matches, const ItemScoringResult& result, const istring& attribute) {
  // An attribute with no score entry counts as 0, and a 0 value drops both the number column and
  // its cell, leaving two cells instead of three.
  const auto found = result.attributeScores.find(attribute);
  const int value = found == result.attributeScores.end() ? 0 : found->second;
  // A name the registry knows gets the empty source; any other name gets "?".
  const std::wstring source = IsClothingItemName(result.itemName) ? std::wstring() : std::wstring(L"?");
  std::wstring out = L"<table class=\"i_tab\"><col class=\"text_col\" />";
  if (value != 0) out += L"<col class=\"number_col\" />";
  out += L"<col class=\"source_col\" /><tr>";
  out += L"<td>" + matches.FormatAttribute(attribute) + L"</td>";
  if (value != 0) out += L"<td>" + FormatNumberHtml(value) + L"</td>";
  out += L"<td>" + FormatIdHtml(source, L"source_col") + L"</td>";
  out += L"</tr></table>";
  return out;
}

// The totals table comes first; without the style's data the column ends after the not-found
// marker, so no attribute rows are printed.
std::vector<std::wstring> FirstColumn(const OutfitScoringResult& score, const Matches& matches) {
  std::vector<std::wstring> column;
  column.push_back(std::wstring(L"<table ") + L" class=\"i_tab\" " + L">" +
                   L"<col class=\"text_col\" /><col class=\"number_col\" />" + L"<tr><td>" + L"Total (with combos)" +
                   L"</td><td>" + FormatNumberHtml(score.totalScore) + L"</td></tr>" + L"<tr><td>" +
                   L"Total (no combos)" + L"</td><td>" + FormatNumberHtml(score.itemScore) + L"</td></tr>" +
                   L"</table>");
  TResourceHandle<StyleData> style{score.style};
  if (!style) {
    column.push_back(kUnableToFind);
    return column;
  }
  column.push_back(L"Style Attributes (general)");
  for (const istring& id : matches.MatchedFirst(style->attributes)) {
    column.push_back(StyleAttributeTable(matches, *style, id));
  }
  IdSet compounds;
  // Copying the compound ids into an IdSet lets MatchedFirst order them like the plain attributes.
  for (const auto& [id, members] : style->compoundAttributes) compounds.insert(id);
  for (const istring& id : matches.MatchedFirst(compounds)) {
    // Each id came from the map's own keys, so at finds it.
    const IdSet& members = style->compoundAttributes.at(id);
    // A compound with fewer than two members is left out of the report entirely, heading included.
    if (members.size() < 2) continue;
    column.push_back(std::wstring());
    column.push_back(L"Attributes (AND)");
    column.push_back(StyleAttributeTable(matches, *style, id));
    for (const istring& member : members) column.push_back(matches.FormatAttribute(member));
  }
  return column;
}

// One grid column for one clothing type: for each item its name, its score and its attribute
// tables, with a blank cell closing the column.
std::vector<std::wstring> TypeColumn(const std::vector<std::shared_ptr<ItemScoringResult>>& results,
                                     const Matches& matches) {
  std::vector<std::wstring> column;
  for (const auto& result : results) {
    if (!result) continue;
    column.push_back(FormatIdHtml(istring(result->itemName).GetText(), L"split"));
    column.push_back(FormatNumberHtml(result->score));
    TResourceHandle<ClothingItemData> item{istring(result->itemName)};
    // An item whose data is missing keeps its name and score rows but gets the marker instead of
    // attribute tables.
    if (!item) {
      column.push_back(kUnableToFind);
      continue;
    }
    for (const istring& id : matches.MatchedFirst(item->attributes.GetAttributes())) {
      column.push_back(ItemAttributeTable(matches, *result, id));
    }
  }
  column.push_back(std::wstring());
  return column;
}

void AppendStyleList(std::wstring& out, const wchar_t* heading, const AttributeCombo::IdSet& styles) {
  if (styles.empty()) return;
  out += std::wstring(L"<tr><td>") + heading + L"</td></tr>\n";
  out += L"<tr>\n<td>\n";
  for (const istring& style : styles) out += L"<span>" + style.GetText() + L";</span>\n";
  out += L"</td>\n</tr>\n";
}

}  // namespace

// Ids with a gender prefix are split on underscores and bracketed, so female_red_dress prints as
// [female red dress]; any other text goes into the paragraph as it is.
std::wstring FormatIdHtml(const std::wstring& text, const std::wstring& cssClass) {
  std::wstring out = L"<p class=\"" + cssClass + L"\">";
  if (StartsWith(text, L"female_") || StartsWith(text, L"male_")) {
    out += L"[";
    const std::vector<std::wstring> words = zs::SplitText(text, L"_", false);
    for (size_t i = 0; i < words.size(); ++i) out += (i == 0 ? L"" : L" ") + words[i];
    out += L"]";
  } else {
    out += text;
  }
  return out + L"</p>";
}

std::wstring FormatNumberHtml(int value) { return FormatIdHtml(zs::IntToText(value), L"num"); }

std::wstring WriteReportGrid(const std::vector<std::vector<std::wstring>>& columns) {
  // At least one row is written, so an empty column list still yields one empty table row.
  size_t rows = 1;
  for (const auto& column : columns) rows = std::max(rows, column.size());
  std::wstring out;
  for (size_t row = 0; row < rows; ++row) {
    out += L"<tr>\n";
    for (const auto& column : columns) {
      // Cells past a short column's end are padded with a non-breaking space so every row has one
      // cell per column; columns of 3 and 1 cells give 3 rows with two padded cells.
      if (row >= column.size()) {
        out += L"<td>&nbsp;</td>\n";
      } else if (column[row].empty()) {
        out += L"<td>&nbsp;</td>";
      } else {
        // Every cell, even one that already holds HTML, is wrapped once more in a split paragraph.
        out += L"<td>" + FormatIdHtml(column[row], L"split") + L"</td>\n";
      }
    }
    out += L"</tr>\n";
  }
  return out;
}

std::wstring FormatComboTableHtml(int rowIndex) {
  TResourceHandle<OutfitAttributeDataList> combos{istring(L"AllAttributeCombos")};
  // A missing combo list or an index outside it, negative included, yields an empty string, so the
  // page simply lacks that table.
  if (!combos || rowIndex < 0 || static_cast<size_t>(rowIndex) >= combos->rows.size()) return std::wstring();
  const AttributeCombo& row = combos->rows[static_cast<size_t>(rowIndex)];
  std::wstring out = L"<div><table class=\"combo_tab\">";
  out += L"<tr>\n";
  out += L"<th width=\"15%\">Number</th>\n";
  out += L"<th width=\"15%\">Bonus</th>\n";
  out += L"<th width=\"45%\">Description</th>\n";
  out += L"<th width=\"15%\">Key</th>\n";
  out += L"</tr>\n";
  out += L"<tr>";
  out += L"<td>" + zs::IntToText(rowIndex) + L"</td>\n";
  out += L"<td>" + zs::IntToText(row.bonus) + L"</td>\n";
  out += L"<td>" + row.desc + L"</td>\n";
  out += L"<td>" + row.key + L"</td>\n";
  out += L"</tr></table><table class=\"combo_tab\">";
  AppendStyleList(out, L"Include only these styles.", row.includeStyles);
  AppendStyleList(out, L"Exclude these styles.", row.excludeStyles);
  out += L"<tr>\n<td>Required attribute dump (PARSED)</td>\n</tr>";
  // An empty attribute text leaves only the empty id behind: no attribute at all.
  std::vector<istring> attributes;
  for (const istring& attribute : row.components) {
    if (!attribute.empty()) attributes.push_back(attribute);
  }
  if (attributes.empty()) {
    out += L"<tr><td>NO ATTRIBUTES??? (BIG PROBLEM!!!!)</td></tr>\n";
  } else {
    out += L"<tr>\n<td>\n";
    for (const istring& attribute : attributes) out += L"<span>" + attribute.GetText() + L";</span>\n";
    out += L"</td>\n</tr>\n";
  }
  out += L"<tr>\n<td>raw attribute dump</td>\n</tr>";
  out += L"<tr>\n<td>" + row.attributeText + L"</td>\n</tr>\n";
  out += L"</tr></table></div>";
  return out;
}

std::wstring BuildScoreReport(const OutfitScoringResult* score) {
  // A null score gives a short page asking for a style instead of a report.
  if (!score) return L"<html><body>Have you selected a style?</body></html>";
  const Matches matches(*score);
  // 1. The linked style and script files; the script element is closed, or a parser would take
  //    the rest of the page for its script.
  std::wstring out = L"<html>\n<head>\n";
  out += L"<link rel=\"stylesheet\" type=\"text/css\" href=\"xml/sdm_diagnostics.css\" />\n";
  out += L"<script type=\"text/javascript\" src=\"xml/sdm_diagnostics.js\"></script>\n";
  out += L"</head>\n\n<body>\n";
  // 2.
  out += std::wstring(L"<div><table ") + L" class=\"o_tab\" " + L">\n";
  // 3.
  out += L"<tr>" + score->style.GetText() + L"</tr>";
  // One row per selected combo: its bonus, and its description looked up by row index.
  for (const ComboHit& hit : score->selectedCombos) {
    out += L"<tr><td>" + FormatNumberHtml(hit.bonus) + L"</td><td>" +
           FormatIdHtml(istring(GetAttributeComboDescription(hit.rowIndex)).GetText(), L"split") + L"</td></tr>";
  }
  // 4.
  std::vector<std::vector<std::wstring>> columns;
  // The first column is followed by one column per item type, in the order the map keeps its
  // types.
  columns.push_back(FirstColumn(*score, matches));
  for (const auto& [type, results] : score->itemResultsByType) columns.push_back(TypeColumn(results, matches));
  out += WriteReportGrid(columns);
  // 5. The div closes.
  out += L"</table></div>\n";
  // 6. and 7.
  for (const ComboHit& hit : score->selectedCombos) out += FormatComboTableHtml(hit.rowIndex);
  out += L"</body>\n</html>\n";
  return out;
}

}  // namespace Development
