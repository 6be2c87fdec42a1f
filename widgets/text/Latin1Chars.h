// Character classes of the 0..255 range as a Windows C runtime in its Western European code
// page has them, independent of this C library's locale; characters above 255 belong to no class.
#pragma once

namespace zs {

// Tab, line feed, vertical tab, form feed, carriage return, blank and the no-break space.
bool IsLatin1Space(wchar_t c);
// Printable and not a blank: 0x21..0x7E and 0xA1..0xFF.
bool IsLatin1Graph(wchar_t c);
// 0x00..0x1F and 0x7F..0x9F.
bool IsLatin1Control(wchar_t c);

}  // namespace zs
