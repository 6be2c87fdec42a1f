// Mutex objects, named or not. They only guard in-process data here, so a named mutex is a
// process-local recursive mutex found by its (case-sensitive) name.
#pragma once

#include "platform/win32/threads/WinWait.h"

constexpr DWORD SYNCHRONIZE = 0x00100000u;
constexpr DWORD MUTEX_ALL_ACCESS = 0x001F0001u;

// Creates the mutex, or opens it when one of that name exists (last error
// ERROR_ALREADY_EXISTS, and the initial-owner request is then ignored).
HANDLE CreateMutexW(LPVOID attributes, BOOL initialOwner, LPCWSTR name);
// Opens an existing named mutex; null with ERROR_FILE_NOT_FOUND when there is none.
HANDLE OpenMutexW(DWORD access, BOOL inheritHandle, LPCWSTR name);
// Gives up one level of ownership; FALSE with ERROR_NOT_OWNER when the caller does not own it.
BOOL ReleaseMutex(HANDLE mutex);
