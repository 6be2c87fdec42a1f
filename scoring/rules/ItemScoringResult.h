// What one clothing item earned against one style: the points per matched attribute, its combo
// hits and the total. Filled once by the ScoringEngine and shared read-only with its readers.
#pragma once

#include <map>
#include <set>
#include <string>

#include "data/istring.h"
#include "scoring/rules/ComboHit.h"

struct ItemScoringResult {
  ItemScoringResult(const std::wstring& itemName, const istring& style) : style(style), itemName(itemName) {}

  // The reason text of the item's cancel entry for the style while canceled; empty otherwise,
  // and when the item or its entry is no longer defined.
  std::wstring GetCancelReason() const;

  std::map<istring, int, IStringLessOp> attributeScores;  // rounded points per weighted attribute
  ComboHitSet selectedCombos;                             // part of score; empty in single-combo mode
  ComboHitSet matchedCombos;                              // every item-level combo matched
  std::set<istring, IStringLessOp> matchedAttributes;     // compound keys included
  bool canceled = false;                                  // the item cancels the style: score 0
  istring style;
  std::wstring itemName;
  int score = 0;  // sum of attributeScores plus sum of selectedCombos
};
