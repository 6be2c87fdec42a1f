// Reads the list texts of modifier attributes (frame lists, offset and way-point lists).
#pragma once

#include <string>

namespace zs {

// List texts are narrow and at most this long.
constexpr size_t kMaxListTextLength = 511;
// No list text expands to more entries than this (a range or repeat from data may ask for more).
constexpr size_t kMaxListEntries = 10000;

// The narrow form of a list text. A longer text is cut back to its last separator within the
// limit, so no entry is read half, and the cut is logged.
std::string NarrowListText(const std::wstring& text, char separator);

}  // namespace zs
