// Debugger output, which here is standard error, and the hook through which this layer's own
// reports (refused links, missing libraries, message boxes) reach the program's log.
#pragma once

#include <string>

#include "platform/win32/WinTypes.h"

// Writes the text to standard error as it is (it carries its own line end, if any).
void OutputDebugStringW(LPCWSTR text);

using PlatformLogSink = void (*)(const std::wstring& line);
// The program installs its log once at start; null goes back to plain debugger output.
void SetPlatformLogSink(PlatformLogSink sink);
// One report line (without line end) to the installed sink, else to the debugger output.
void PlatformLog(const std::wstring& line);
