// Writing a whole file so that an old one survives a failed write: the bytes go beside the
// final name and are renamed over it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win32/WinTypes.h"

bool WriteFileAtomically(LPCWSTR fileName, const std::vector<uint8_t>& bytes);
