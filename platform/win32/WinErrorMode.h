// The process's error mode: which failures the system reports on its own. The only such report
// here is LoadLibraryW's log line about a library file that is not there, which
// SEM_NOOPENFILEERRORBOX silences (a caller probing for an optional library says nothing).
#pragma once

#include "platform/win32/WinTypes.h"

constexpr UINT SEM_FAILCRITICALERRORS = 0x0001u;
constexpr UINT SEM_NOGPFAULTERRORBOX = 0x0002u;
constexpr UINT SEM_NOALIGNMENTFAULTEXCEPT = 0x0004u;
constexpr UINT SEM_NOOPENFILEERRORBOX = 0x8000u;

// Sets the process-wide mode and returns the previous one.
UINT SetErrorMode(UINT mode);
UINT GetErrorMode();
