// The system's ANSI code page (Western European, the usual Windows set-up for this game) and
// the conversion of its bytes to UTF-16.
#pragma once

#include "platform/win32/WinTypes.h"

constexpr UINT CP_ACP = 0;
constexpr UINT CP_WINDOWS_1252 = 1252;
constexpr UINT CP_LATIN1 = 28591;

UINT GetACP();
// Code pages CP_ACP, 1252 and 28591; flags are ignored. A byteCount of -1 converts up to and
// including the terminating zero. With wideCapacity 0 the needed length is returned; 0 (last
// error set) for another code page or a buffer too small.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR bytes, int byteCount, LPWSTR wide, int wideCapacity);
