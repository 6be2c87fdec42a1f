// Wide text <-> UTF-8 for the SDL side of the window layer (titles, typed text). Internal.
#pragma once

#include <string>

namespace winlayer {

std::string WideToUtf8(const std::wstring& text);
// Decodes UTF-8 into UTF-16 code units (wchar_t is 32-bit here; surrogate pairs are kept as
// two units, as a window message carries them). Invalid bytes are skipped.
std::u16string Utf8ToUtf16(const char* text);

}  // namespace winlayer
