// The report writers of the scoring statistics: the items table of every style, the style item
// report (each style's items from the highest score down, with averages per clothing type) and
// the outfit breakdown (every outfit scored against every style, with per-style statistics).
#pragma once

#include <string>
#include <vector>

#include "data/istring.h"

class ReportText;
struct ItemScoringResult;

// One generated outfit: a one-piece and shoes, or top, bottom and shoes; an empty name is a
// missing piece.
struct StatisticsOutfit {
  std::wstring top;
  std::wstring bottom;
  std::wstring shoes;
  std::wstring onePiece;
};

// Appends, in id order, every item the catalogue files under the gender and type that belongs to
// the style by its attributes or its name.
void CollectStyleItems(std::vector<istring>& out, const istring& gender, const istring& style, int clothingType);
// The item's base score: the sum of its attribute points.
int SumAttributeScores(const ItemScoringResult& result);

// "items_simple_stats.txt": for each gender, every item scored against each style of the gender.
void WriteItemsSimpleStats(ReportText& out, const std::vector<istring>& genders,
                           const std::vector<std::vector<std::wstring>>& stylesByGender);
// Each style's items, best first (with the style filter only the items of the style; with
// zero-dropping without the items that score 0), then per type and overall averages.
void WriteStyleItemReport(ReportText& out, const std::vector<istring>& itemNames,
                          const std::vector<std::wstring>& styleNames, bool styleFilter, bool dropZero);
// The outfits scored against the styles: in full form a line per outfit and the headers, in both
// forms each style's statistics.
void WriteStyleScoringBreakdown(ReportText& out, const std::vector<StatisticsOutfit>& outfits,
                                const std::vector<std::wstring>& styleNames, bool summaryOnly);
