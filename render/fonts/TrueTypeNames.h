// The names a TrueType file gives itself in its "name" table: what the font baker asks GDI for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zs {

struct TrueTypeNames {
  std::wstring copyright;  // name id 0
  std::wstring family;     // name id 1
  std::wstring fullName;   // name id 4
  std::wstring trademark;  // name id 7
};

// Every offset and length in the file is checked against the bytes there are; a record that
// points outside is skipped. True when the family name was found.
bool ParseTrueTypeNames(const uint8_t* bytes, size_t size, TrueTypeNames& names);
// Reads the file (a path as data names it) and parses it.
bool ReadTrueTypeNames(const std::wstring& path, TrueTypeNames& names);

}  // namespace zs
