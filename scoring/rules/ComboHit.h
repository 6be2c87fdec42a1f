// One matched attribute combo (its row in "AllAttributeCombos" and its rounded bonus) and the
// sorted multiset of them that every scoring result lists its combos in.
#pragma once

#include <set>
#include <string>

struct ComboHit {
  int rowIndex = 0;
  int bonus = 0;  // rounded; negative for a penalty

  bool operator==(const ComboHit& other) const { return rowIndex == other.rowIndex && bonus == other.bonus; }
};

// Bonus descending, then row ascending.
struct ComboHitOrder {
  bool operator()(const ComboHit& a, const ComboHit& b) const {
    if (a.bonus != b.bonus) return a.bonus > b.bonus;
    return a.rowIndex < b.rowIndex;
  }
};

// Equal hits all stay: a combo matched twice counts twice.
using ComboHitSet = std::multiset<ComboHit, ComboHitOrder>;

// The one hit the single-combo rules take: the last hit when its bonus is negative (a penalty
// beats any bonus), else the first; null for an empty set.
const ComboHit* BestComboHit(const ComboHitSet& hits);
int SumComboBonuses(const ComboHitSet& hits);

// The "key" and "desc" texts of the combo row; empty when there is no combo table or no such row.
std::wstring GetAttributeComboKey(int rowIndex);
std::wstring GetAttributeComboDescription(int rowIndex);
