// The system's ANSI code page: Western European, as the design's default Windows set-up.
#pragma once

#include "platform/win32/WinTypes.h"

constexpr UINT CP_ACP = 0;

UINT GetACP();
