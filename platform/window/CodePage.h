// Code-page text the keyboard produces: single-byte conversion to UTF-16. Only the Western code
// pages the keyboard layouts here use are known.
#pragma once

#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinTypes.h"

constexpr UINT CP_LATIN1 = 28591;
constexpr UINT CP_WINDOWS_1252 = 1252;
// Converts bytes of a known code page to UTF-16 units; returns the count, 0 for an unknown code
// page or a too small buffer. With capacity 0 returns the count needed.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR bytes, int byteCount, LPWSTR out, int capacity);
