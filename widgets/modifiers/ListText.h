// Reads the list texts of modifier attributes (frame lists, offset and way-point lists).
#pragma once

#include <string>

namespace zs {

// No list text expands to more entries than this (a range or repeat from data may ask for more).
constexpr size_t kMaxListEntries = 10000;

// The narrow form of a list text, whole, however long.
std::string NarrowListText(const std::wstring& text);

}  // namespace zs
