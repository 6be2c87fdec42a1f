// A developer's fixed choice of garments for one gender and category ("FORCE_female_top" and its
// kin): the names of the constant's text, dealt in a shuffled order, all of them before any
// repeats.
#pragma once

#include <string>
#include <vector>

#include "data/istring.h"

class ForcedItemList {
 public:
  // The names are the runs of text between ";", ",", tabs and line breaks.
  explicit ForcedItemList(const std::wstring& text);

  // The next name; empty for a list without names.
  std::wstring Next();
  const std::vector<std::wstring>& GetNames() const { return names_; }

  // The process-wide list of a text constant, built once at its first use and kept across levels;
  // null while the constant is not defined. Main thread only.
  static ForcedItemList* ForConstant(const istring& name);

 private:
  std::vector<std::wstring> names_;
  std::vector<std::wstring> bag_;
};
