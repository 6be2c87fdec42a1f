// Wide text to UTF-8 and back, for what crosses to the system (terminal output, program
// arguments, file names). Bytes that are not UTF-8 read as Latin-1.
#pragma once

#include <string>
#include <cstdint>
#include <string_view>

std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(const std::string& text);
