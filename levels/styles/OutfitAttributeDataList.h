// The attribute combos of one "AttributeCombos" element, in document order, with lookups by
// attribute id and, once indexed, the ids of the rows that apply to each style. The scoring
// rules, the scoring show and the score report read it directly; rows are addressed by index.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "data/istring.h"
#include "levels/styles/AttributeCombo.h"

namespace zs {
class XmlData;
}

class OutfitAttributeDataList {
 public:
  struct Entry {
    AttributeCombo::IdSet components;
    int rowIndex = -1;
  };

  // Reads the "combo" children (exact tag; others are skipped). Style names are kept only when
  // the style guide defines them, so the styles load first.
  void Parse(zs::XmlData& element);
  // For every name of the StyleRegistry: the attribute ids of the rows that apply to it, in row
  // order. Run once the styles and the combos are loaded; running it again gives the same lists.
  void IndexCombosByStyle();

  std::map<istring, std::vector<istring>, IStringLessOp> combosByStyle;
  std::vector<istring> attributeIds;  // one per row, in row order
  std::vector<AttributeCombo> rows;
  // Two rows with the same attribute text share one entry, which names the later row.
  std::map<istring, int, IStringLessOp> rowByAttribute;
  std::map<istring, Entry, IStringLessOp> entryByAttribute;
};

// Indexes the named list by style; false (and nothing done) when the name defines no list.
bool IndexAttributeCombos(const istring& listName);
