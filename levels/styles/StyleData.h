// One style of the style guide: what a style card asks for, the clothing attributes that count
// for it with their weights, and a few sample items for its card. Defined by a "Style" element
// and read through TResourceHandle<StyleData> on the style's name; never changed once read.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "data/istring.h"

namespace zs {
class XmlData;
}

struct StyleData {
  using IdSet = std::set<istring, IStringLessOp>;

  // Reads "name", "desc" and the "attribute" and "sampleItem" children (exact tags; others are
  // skipped). A repeated attribute id keeps its last weight.
  void Parse(zs::XmlData& element);

  istring name;
  istring desc;
  IdSet attributes;
  std::map<istring, int, IStringLessOp> weights;
  std::vector<istring> sampleItems;
  // Only for ids whose text holds ";": the components, each counted when worn together.
  std::map<istring, IdSet, IStringLessOp> compoundAttributes;
};
