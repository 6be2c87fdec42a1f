// The rule that shapes a typed player name: lower case with a capital first letter.
#pragma once

#include <string>

// In place; an empty name stays empty.
void NormalizePlayerName(std::wstring& name);
