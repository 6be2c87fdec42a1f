/*
 * Converts bytes of the ANSI code page to wide characters. CP_ACP resolves through GetACP to 1252,
 * and each byte becomes exactly one wide character, so the output length always equals the input
 * length. Decode takes 0x80..0x9F from the 1252 table; every other byte, and every byte under
 * Latin-1, keeps its own value.
 */
#include "platform/win32/WinCodePage.h"

#include <cstring>

#include "platform/win32/LastError.h"

namespace {

// 0x80..0x9F of code page 1252; the five unassigned bytes map to the control character of the
// same value, as Windows does.
constexpr wchar_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

wchar_t Decode(UINT codePage, unsigned char byte) {
  // Example: byte 0x80 under 1252 reads kWindows1252High[0], while under 28591 it stays U+0080.
  if (codePage != CP_LATIN1 && byte >= 0x80 && byte <= 0x9F) return kWindows1252High[byte - 0x80];
  return static_cast<wchar_t>(byte);
}

}  // namespace

UINT GetACP() { return CP_WINDOWS_1252; }

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR bytes, int byteCount, LPWSTR wide, int wideCapacity) {
  if (codePage == CP_ACP) codePage = GetACP();
  if ((codePage != CP_WINDOWS_1252 && codePage != CP_LATIN1) || bytes == nullptr || byteCount < -1 ||
      wideCapacity < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // With -1 the count includes the terminating zero, so "ab" gives 3 and the zero is copied too.
  const int count = byteCount == -1 ? static_cast<int>(std::strlen(bytes)) + 1 : byteCount;
  if (wideCapacity == 0) return count;
  if (wide == nullptr || wideCapacity < count) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  for (int i = 0; i < count; ++i) wide[i] = Decode(codePage, static_cast<unsigned char>(bytes[i]));
  return count;
}
