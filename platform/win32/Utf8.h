// Wide text to UTF-8 for what leaves the process (terminal output, program arguments).
#pragma once

#include <string>
#include <cstdint>
#include <string_view>

std::string WideToUtf8(std::wstring_view text);
