// The special layering rules: for a first kit and a second kit worn together, the drawing layer
// each takes instead of its own. Looked up first kit first: a rule for (F, S) says nothing about
// (S, F). Filled by the catalogue load, changed by the developer's edit keys.
#pragma once

#include <map>
#include <memory>

#include "data/istring.h"

struct SpecialCaseLayersInfo {
  // Layer numbers (indexes into "layer_to_priority_table"), or -1: the garment keeps its own.
  int first_wants_layer = -1;
  int second_wants_layer = -1;
};

class SpecialCaseTable {
 public:
  // Second kit -> layers; each first kit owns its own map.
  using Rules = std::map<istring, SpecialCaseLayersInfo, IStringLessOp>;
  using Table = std::map<istring, std::shared_ptr<Rules>, IStringLessOp>;

  // Null when there is no rule for the pair in this order.
  const SpecialCaseLayersInfo* Find(const istring& first, const istring& second) const;
  // Creates the first kit's map when it has none; replaces a rule for the same pair.
  void Set(const istring& first, const istring& second, const SpecialCaseLayersInfo& layers);
  // Drops the first kit's entry once its map is empty.
  void Remove(const istring& first, const istring& second);
  void Clear() { table_.clear(); }
  bool Empty() const { return table_.empty(); }
  // First kits in IStringLess order, each with its rules in the same order.
  const Table& GetTable() const { return table_; }
  // Stores the group's rules under the first kit: a copy of its own when the kit has none yet,
  // else each rule replaces the kit's rule for the same second kit.
  void Merge(const istring& first, const Rules& rules);

 private:
  Table table_;
};

// The process-wide table: empty at start, never freed before exit. Used on one thread at a time
// (the loader before the game reads it, then the main thread).
SpecialCaseTable& GetSpecialCaseTable();
