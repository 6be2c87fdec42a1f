// The program's own file and folder, and shared libraries. A library is loaded only from the
// program's folder by full path ("name.dll" -> "libname.so" there), never from a search path.
#pragma once

#include <string>

#include "platform/win32/WinTypes.h"

using FARPROC = void (*)();

// The program file (module must be null); the name is cut to the buffer. Characters are the
// path's bytes (0..255).
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
// The native folder holding the program, without a trailing "/".
std::string GetProgramFolder();

// Null (last error set, one log line) for a name with a folder part or a library not found; no
// line for a missing file while the error mode holds SEM_NOOPENFILEERRORBOX.
HMODULE LoadLibraryW(LPCWSTR fileName);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);

namespace zs::win32 {
// The file a library name maps to in the program's folder, or empty when the name is refused.
std::string LibraryPathFor(const std::wstring& fileName);
}  // namespace zs::win32
