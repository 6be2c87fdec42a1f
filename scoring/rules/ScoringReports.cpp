/*
 * Writes the scoring statistics reports as ReportText cells and lines. Each writer scores items or
 * outfits against styles with a multiplier of 1, writes cells as it goes, and folds the scores
 * into ScoringStatistics accumulators whose averages end the report. Per-style data sits in maps
 * ordered by IStringLessOp, so the style item report's columns and the breakdown's summary blocks
 * follow that order rather than the caller's, and style names that are equal as istrings share one
 * entry. The helpers name clothing types, build an Outfit from a generated piece list and sum an
 * outfit result's item scores per type.
 */
#include "scoring/rules/ScoringReports.h"

#include <algorithm>
#include <map>
#include <memory>

#include "data/NameTables.h"
#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/Outfit.h"
#include "scoring/rules/ReportText.h"
#include "scoring/rules/ScoringEngine.h"
#include "scoring/rules/ScoringStatistics.h"
#include "scoring/rules/StyleAliases.h"

namespace {

using StyleMap = std::map<istring, ScoringStatistics, IStringLessOp>;

// A type outside 0 to kClothingTypeCount-1, negative ones included, prints as "unknown" rather
// than indexing past ClothingTypeNames.
const wchar_t* TypeName(int type) {
  return type >= 0 && type < kClothingTypeCount ? ClothingTypeNames[type] : L"unknown";
}

std::wstring Dashes(size_t count) { return std::wstring(count, L'-'); }

// Adds the scores of every item result filed under the type, skipping null entries; a type with no
// entry gives 0. For example, shoes scoring 30 and 12 give 42.
int SumOfType(const OutfitScoringResult& result, int type) {
  const auto found = result.itemResultsByType.find(type);
  if (found == result.itemResultsByType.end()) return 0;
  int sum = 0;
  for (const auto& item : found->second) {
    if (item) sum += item->score;
  }
  return sum;
}

// A non-empty one-piece name wins, and top and bottom are then not set at all. Shoes are set in
// both cases, even when the name is empty.
Outfit MakeOutfit(const StatisticsOutfit& pieces) {
  Outfit outfit;
  outfit.SetShoes(pieces.shoes);
  if (!pieces.onePiece.empty()) {
    outfit.SetOnePiece(pieces.onePiece);
  } else {
    outfit.SetTop(pieces.top);
    outfit.SetBottom(pieces.bottom);
  }
  return outfit;
}

// One accumulator per outfit part and one for the whole-outfit totals, kept per style by
// WriteStyleScoringBreakdown.
struct StyleStatistics {
  ScoringStatistics tops, bottoms, shoes, onePiece, outfitTotal;
};

}  // namespace

// Appends in the order NamesOf returns and never clears out, so calling it for several styles can
// add the same item more than once.
void CollectStyleItems(std::vector<istring>& out, const istring& gender, const istring& style, int clothingType) {
  for (const istring& name : GetClothingItemRegistry().NamesOf(gender, clothingType)) {
    if (ItemMatchesStyle(name.GetText(), style)) out.push_back(name);
  }
}

// Bonus points are not included here; callers derive them as the score minus this sum. For
// example, score 70 with attribute points 20 and 30 gives base 50 and bonus 20.
int SumAttributeScores(const ItemScoringResult& result) {
  int sum = 0;
  for (const auto& [attribute, points] : result.attributeScores) sum += points;
  return sum;
}

// genders and stylesByGender are parallel lists, so stylesByGender[g] must exist for every g. Each
// gender gets two header lines, then one line per catalogue item of that gender grouped by type,
// with three cells per style.
void WriteItemsSimpleStats(ReportText& out, const std::vector<istring>& genders,
                           const std::vector<std::vector<std::wstring>>& stylesByGender) {
  ScoringEngine& engine = GetScoringEngine();
  const auto& catalogue = GetClothingItemRegistry().GetNamesByGenderAndType();
  for (size_t g = 0; g < genders.size(); ++g) {
    const std::vector<std::wstring>& styles = stylesByGender[g];
    // 1. and 2.
    for (int i = 0; i < 4; ++i) out.BlankCell();
    // After four blank cells under Name, Atts, Gender and Type, each style name heads its three
    // columns, followed by two blanks.
    for (const std::wstring& style : styles) {
      out.Cell(style);
      out.BlankCell();
      out.BlankCell();
    }
    out.EndLine();
    for (const wchar_t* heading : {L"Name", L"Atts", L"Gender", L"Type"}) out.Cell(heading);
    for (size_t s = 0; s < styles.size(); ++s) {
      for (const wchar_t* heading : {L"atts", L"base", L"bonus"}) out.Cell(heading);
    }
    out.EndLine();
    // 3.
    const auto byType = catalogue.find(genders[g]);
    // A gender with no catalogue entry still gets its two header lines but no item lines.
    if (byType == catalogue.end()) continue;
    for (const auto& [type, names] : byType->second) {
      for (const istring& name : names) {
        // An item whose data does not load still gets a line, with 0 attributes and an empty
        // gender.
        TResourceHandle<ClothingItemData> item{name};
        out.Cell(name.GetText());
        out.Cell(item ? static_cast<int>(item->attributes.GetAttributes().size()) : 0);
        out.Cell(item ? item->gender.GetText() : std::wstring());
        out.Cell(TypeName(type));
        for (const std::wstring& style : styles) {
          const std::shared_ptr<ItemScoringResult> result = engine.ScoreItem(name.GetText(), istring(style), 1.0f);
          // The bonus cell is the score minus this sum. For example, score 55 with attribute
          // points totalling 40 shows base 40 and bonus 15.
          const int base = SumAttributeScores(*result);
          out.Cell(static_cast<int>(result->attributeScores.size()));
          out.Cell(base);
          out.Cell(result->score - base);
        }
        out.EndLine();
      }
    }
  }
}

// Items are scored in the order itemNames gives them. With styleFilter only the items that match
// the style are scored. With dropZero, scores of 0 are left out of both the columns and the
// averages.
void WriteStyleItemReport(ReportText& out, const std::vector<istring>& itemNames,
                          const std::vector<std::wstring>& styleNames, bool styleFilter, bool dropZero) {
  ScoringEngine& engine = GetScoringEngine();
  // 1. The lists by style id: later loops visit the styles in id order.
  std::map<istring, std::vector<std::shared_ptr<ItemScoringResult>>, IStringLessOp> lists;
  for (const std::wstring& styleName : styleNames) {
    const istring style(styleName);
    // Two style names that are equal as istrings share this list, so its items are added once per
    // name.
    auto& list = lists[style];
    for (const istring& item : itemNames) {
      if (styleFilter && !ItemMatchesStyle(item.GetText(), style)) continue;
      std::shared_ptr<ItemScoringResult> result = engine.ScoreItem(item.GetText(), style, 1.0f);
      if (dropZero && result->score == 0) continue;
      list.push_back(result);
    }
    // Highest score first; stable_sort keeps the itemNames order among equal scores.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->score > b->score; });
  }
  // 2. and 3.
  out.EndLine();
  out.Line(Dashes(37));
  out.Line(L"Styles (ACROSS) highest to lowest scoring (DOWN)");
  out.Line(Dashes(37));
  out.EndLine();
  for (const auto& [style, list] : lists) {
    out.Cell(style.GetText());
    out.BlankCell();
  }
  out.EndLine();
  // 4. At least one line, then until every list is used up.
  StyleMap overall;
  std::map<istring, std::map<int, ScoringStatistics>, IStringLessOp> byType;
  // Rows run until no list has an entry after the current row. For example, lists of 3 and 1
  // entries give rows 0 to 2, and the short list is padded with two blank cells from row 1 on.
  // Lists that are all empty still write one line of blanks.
  for (size_t row = 0;; ++row) {
    bool more = false;
    for (const auto& [style, list] : lists) {
      if (row >= list.size()) {
        out.BlankCell();
        out.BlankCell();
        continue;
      }
      const ItemScoringResult& result = *list[row];
      out.Cell(result.itemName);
      out.Cell(result.score);
      // Only listed results are counted, so with dropZero every count equals its rawCount.
      overall[style].AddPiece(result.score);
      // Types outside 1 to kClothingTypeCount-1 are accumulated here but never printed below.
      byType[style][GetClothingItemType(result.itemName)].AddPiece(result.score);
      more = more || row + 1 < list.size();
    }
    out.EndLine();
    if (!more) break;
  }
  // 5. to 7.
  out.EndLine();
  out.Line(L"Per TYPE NON-ZERO scoring averages");
  out.EndLine();
  for (const auto& [style, list] : lists) {
    out.Cell(style.GetText());
    out.Cell(std::wstring());
  }
  out.EndLine();
  // Type 0 is skipped. Indexing byType[style][type] inserts an empty accumulator for a missing
  // type, which prints as "NO … types found" with average 0.
  for (int type = 1; type < kClothingTypeCount; ++type) {
    for (const auto& [style, list] : lists) {
      const ScoringStatistics& s = byType[style][type];
      if (s.rawCount == 0) {
        out.Cell(std::wstring(L"NO ") + TypeName(type) + L" types found");
      } else {
        // A type that had entries but only scores of 0 is flagged with "(problem?)".
        out.Cell(std::wstring(TypeName(type)) + L" " + std::to_wstring(s.count) + L" scored" + L" out of " +
                 std::to_wstring(s.rawCount) + (s.count == 0 ? L" (problem?)" : L""));
      }
      // The average is integer division over the non-zero scores only. For example, scores 10, 0
      // and 25 give 35 / 2 = 17.
      out.Cell(s.count == 0 ? 0 : s.total / s.count);
    }
    out.EndLine();
  }
  // 8. and 9.
  out.EndLine();
  out.EndLine();
  out.Line(L"Total average scores for items");
  out.EndLine();
  for (const auto& [style, list] : lists) {
    const ScoringStatistics& s = overall[style];
    out.Cell(style.GetText() + L" x " + std::to_wstring(s.count) + L" of " + std::to_wstring(s.rawCount));
    out.Cell(s.count == 0 ? 0 : s.total / s.count);
  }
  out.EndLine();
}

// Each outfit is scored once per style. In full form, the outfit's names and, per style, total,
// top or one-piece, bottom, shoes and bonus make one line. Both forms then print a block of
// statistics per style.
void WriteStyleScoringBreakdown(ReportText& out, const std::vector<StatisticsOutfit>& outfits,
                                const std::vector<std::wstring>& styleNames, bool summaryOnly) {
  ScoringEngine& engine = GetScoringEngine();
  // 1.
  if (!summaryOnly) {
    for (int i = 0; i < 3; ++i) out.BlankCell();
    for (const std::wstring& style : styleNames) {
      out.Cell(style);
      out.Cell(L"scores");
      for (int i = 0; i < 3; ++i) out.BlankCell();
    }
    out.EndLine();
    for (const wchar_t* heading : {L"top/onePiece", L"bottom", L"shoes"}) out.Cell(heading);
    for (size_t s = 0; s < styleNames.size(); ++s) {
      for (const wchar_t* heading : {L"total", L"top/onePiece", L"bottom", L"shoes", L"bonus"}) out.Cell(heading);
    }
    out.EndLine();
    for (int i = 0; i < 3; ++i) out.BlankCell();
    out.EndLine();
  }
  // 2.
  std::map<istring, StyleStatistics, IStringLessOp> statistics;
  for (const StatisticsOutfit& pieces : outfits) {
    // A non-empty one-piece name makes this a one-piece line, and the bottom cell stays blank.
    const bool onePiece = !pieces.onePiece.empty();
    if (!summaryOnly) {
      out.Cell(onePiece ? pieces.onePiece : pieces.top);
      if (onePiece) {
        out.BlankCell();
      } else {
        out.Cell(pieces.bottom);
      }
      out.Cell(pieces.shoes);
    }
    const Outfit outfit = MakeOutfit(pieces);
    for (const std::wstring& styleName : styleNames) {
      const istring style(styleName);
      const std::shared_ptr<OutfitScoringResult> result = engine.ScoreOutfit(outfit, style, 1.0f);
      const int total = result->totalScore;
      // Types 4, 1, 2 and 3 are read as one-piece, top, bottom and shoes, matching the headings.
      // Anything filed under other types, such as accessories, ends up in total minus parts and
      // shows in the bonus cell.
      const int onePiecePart = SumOfType(*result, 4);
      const int topPart = SumOfType(*result, 1);
      const int bottomPart = SumOfType(*result, 2);
      const int shoePart = SumOfType(*result, 3);
      const int parts = onePiecePart + topPart + bottomPart + shoePart;
      if (!summaryOnly) {
        out.Cell(total);
        if (onePiece) {
          out.Cell(onePiecePart);
          out.BlankCell();
        } else {
          out.Cell(topPart);
          out.Cell(bottomPart);
        }
        out.Cell(shoePart);
        out.Cell(total - parts);
      }
      StyleStatistics& s = statistics[style];
      // The split goes by the scored one-piece part, not the names: a one-piece outfit whose
      // one-piece scored 0 is counted as a top and a bottom of 0 each.
      if (onePiecePart != 0) {
        s.onePiece.AddPiece(onePiecePart);
      } else {
        s.tops.AddPiece(topPart);
        s.bottoms.AddPiece(bottomPart);
      }
      s.shoes.AddPiece(shoePart);
      // The outfit accumulator takes the total, the four parts as base and the remainder as bonus,
      // so its count is the number of outfits with a non-zero total.
      s.outfitTotal.Add(total, parts, total - parts);
    }
    if (!summaryOnly) out.EndLine();
  }
  // 3.
  if (!summaryOnly) {
    out.EndLine();
    out.EndLine();
    out.Line(Dashes(51));
    out.Line(L"Style Scoring Breakdown");
    out.Line(Dashes(51));
  }
  out.EndLine();
  out.EndLine();
  // 4. Every style in id order, also one no outfit was scored against.
  for (const std::wstring& styleName : styleNames) statistics[istring(styleName)];
  // Each style appears once even when it is named twice, since equal istrings share one map entry.
  for (const auto& [style, s] : statistics) {
    out.Line(style.GetText());
    // OnePiece is printed last although it is read first. Each block is a label followed by the
    // cells of WriteScoringStatistics on one line.
    const std::pair<const wchar_t*, const ScoringStatistics*> blocks[] = {
        {L" Tops ", &s.tops}, {L" Bottoms ", &s.bottoms}, {L" Shoes ", &s.shoes}, {L" OnePiece ", &s.onePiece}};
    for (const auto& [label, block] : blocks) {
      out.Text(label);
      WriteScoringStatistics(out, *block);
      out.EndLine();
    }
    out.EndLine();
    out.Text(L" Outfit Total (with bonuses) ");
    WriteScoringStatistics(out, s.outfitTotal);
    out.EndLine();
    out.EndLine();
  }
  // 5.
  out.EndLine();
  out.EndLine();
  if (!summaryOnly) {
    out.Line(Dashes(51));
    out.EndLine();
    out.EndLine();
  }
}
