// Wide text to UTF-8 and back, for what crosses to the system (terminal output, program
// arguments, file names, window titles, typed text).
#pragma once

#include <string>
#include <cstdint>
#include <string_view>

// UTF-16 pairs (from 16-bit code) are joined; lone surrogates become U+FFFD.
std::string WideToUtf8(std::wstring_view text);
// Bytes that are not UTF-8 read as Latin-1.
std::wstring Utf8ToWide(const std::string& text);
// Decodes UTF-8 into UTF-16 code units (wchar_t is 32-bit here; surrogate pairs are kept as
// two units, as a window message carries them). Invalid bytes are skipped.
std::u16string Utf8ToUtf16(const char* text);
