// The names of every style the style guide defined, in reading order, and the two questions the
// clothing editor and the menus ask of a style by name. Process-wide; filled while the catalogue
// loads (before anyone reads it) and read afterwards.
#pragma once

#include <string>
#include <vector>

#include "data/istring.h"

class StyleRegistry {
 public:
  // The style's weight of the attribute; 0 when the style does not list it or is no defined
  // style (names come from level files and the gender prefix, so an undefined one happens).
  int GetAttributeWeight(const istring& attribute, const istring& style) const;
  // The style's description; empty for a style that is not defined.
  std::wstring GetStyleDescription(const istring& style) const;
  // A fresh catalogue load (or a test) starts the list anew.
  void Clear() { names.clear(); }

  // Read directly by the combos index, the scoring statistics and the designer mode. A load
  // appends; nothing removes a name but Clear.
  std::vector<std::wstring> names;
};

// Created on first use, never destroyed.
StyleRegistry& GetStyleRegistry();

// Whether the id's text equals the text, ignoring letter case in Latin-1 (A to Z and the
// accented capitals); used to compare names with literals such as "male".
bool IStringEqualsNoCase(const istring& id, const wchar_t* text);
