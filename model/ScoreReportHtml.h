// The pieces of the live model's HTML score report: paragraphs for ids and numbers, the tables
// of style and item attributes and of one attribute combo, and the grid of columns the report's
// cells are laid out in.
#pragma once

#include <string>
#include <vector>

#include "data/istring.h"

struct ItemScoringResult;
struct OutfitScoringResult;

namespace Development {

// A paragraph of the class; an id beginning with "female_" or "male_" shows its underscore-
// separated words in brackets, e.g. "female_a_b" as "[female a b]".
std::wstring FormatIdHtml(const std::wstring& text, const std::wstring& cssClass);
std::wstring FormatNumberHtml(int value);

// One column of cells per list; an empty cell is a bare "&nbsp;" cell, a column that ran out is
// padded, so the grid has as many rows as its longest column.
std::wstring WriteReportGrid(const std::vector<std::vector<std::wstring>>& columns);

// The combo table of the row of "AllAttributeCombos"; empty when there is no such row.
std::wstring FormatComboTableHtml(int rowIndex);

// The whole page for the score; without one, a page asking for a style.
std::wstring BuildScoreReport(const OutfitScoringResult* score);

}  // namespace Development
