/*
 * Converts single-byte text to UTF-16 one byte per unit, for CP_ACP (resolved through GetACP),
 * Windows-1252 and Latin-1 only; every other code page yields 0.
 */
#include "platform/window/CodePage.h"

#include <cstring>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr wchar_t k1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Latin-1 bytes, and Windows-1252 bytes outside 0x80..0x9F or on an unassigned slot, map to the
// unit of equal value.
wchar_t Decode(UINT codePage, unsigned char byte) {
  if (codePage == CP_WINDOWS_1252 && byte >= 0x80 && byte < 0xA0 && k1252High[byte - 0x80] != 0) {
    return k1252High[byte - 0x80];
  }
  return static_cast<wchar_t>(byte);
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR bytes, int byteCount, LPWSTR out, int capacity) {
  if (codePage == CP_ACP) {
    codePage = GetACP();
  }
  if ((codePage != CP_WINDOWS_1252 && codePage != CP_LATIN1) || bytes == nullptr) {
    return 0;
  }
  // A negative byteCount measures up to the terminator and includes it, so the output ends with a
  // zero unit.
  int count = byteCount < 0 ? static_cast<int>(std::strlen(bytes)) + 1 : byteCount;
  // Capacity 0 is a size query: out is not touched, and the flags argument is ignored throughout.
  if (capacity == 0) {
    return count;
  }
  if (capacity < count || out == nullptr) {
    return 0;
  }
  for (int i = 0; i < count; ++i) {
    out[i] = Decode(codePage, static_cast<unsigned char>(bytes[i]));
  }
  return count;
}
