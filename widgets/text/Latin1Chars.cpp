/*
 * Tests each class with fixed numeric ranges, so no locale setting changes the answers.
 */
#include "widgets/text/Latin1Chars.h"

namespace zs {

bool IsLatin1Space(wchar_t c) { return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0; }

bool IsLatin1Graph(wchar_t c) { return (c >= 0x21 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFF); }

bool IsLatin1Control(wchar_t c) { return (c >= 0 && c <= 0x1F) || (c >= 0x7F && c <= 0x9F); }

}  // namespace zs
