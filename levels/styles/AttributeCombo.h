// One row of the attribute combos: a bonus for a set of clothing attributes worn together,
// possibly limited to some styles and to single items or whole outfits.
#pragma once

#include <set>
#include <string>

#include "data/istring.h"

struct AttributeCombo {
  using IdSet = std::set<istring, IStringLessOp>;

  // Whether the row counts for the style. A row whose "include_styles" was written applies only
  // to the styles kept from it, none when every name there was undefined.
  bool AppliesToStyle(const istring& style) const;

  std::wstring key;
  std::wstring desc;
  int bonus = 0;
  bool outfitsOnly = false;  // not used when a single item is rated
  bool itemsOnly = false;    // not used when a whole outfit is rated
  IdSet includeStyles;       // only defined styles are kept
  IdSet excludeStyles;
  bool includeGiven = false;  // "include_styles" named at least one style
  IdSet components;           // the attributes the combo requires
  std::wstring attributeText;  // "attribute" as written
};
