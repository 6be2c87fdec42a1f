// Whether an item belongs to a style by its attributes or its name, with other names a style may
// go by ("STYLE_ALIASES_TABLE": entries such as "Casual|Relaxed|Laid back"). The scoring
// statistics use it to pick the items of a style.
#pragma once

#include <string>

#include "data/istring.h"

// Fills the alias map from the table once; while the table is missing or empty each call
// tries again. Safe from any thread.
void LoadStyleAliases();
// The name equals the style's text or one of its aliases, ignoring the case of A to Z.
bool StyleNameMatches(const std::wstring& name, const istring& style);
// The item carries the style as an attribute, or a word or pair of neighbouring words of its
// name ("_"-separated) names the style. False for a name that is no clothing item.
bool ItemMatchesStyle(const std::wstring& itemName, const istring& style);
