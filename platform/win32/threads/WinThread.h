// Threads, sleeping and critical sections. No thread is ever killed: TerminateThread asks the
// thread to stop (IsThreadStopRequested) and waits for its procedure to return.
#pragma once

#include "platform/win32/threads/WinWait.h"

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID parameter);

constexpr DWORD STILL_ACTIVE = 259;

// Starts procedure(parameter) on a new thread. Only the default stack size and no creation
// flags are supported. Null (last error set) when the thread cannot be started.
HANDLE CreateThread(LPVOID attributes, size_t stackSize, LPTHREAD_START_ROUTINE procedure,
                    LPVOID parameter, DWORD creationFlags, LPDWORD threadId);
// Sets the thread's stop flag and waits until its procedure has returned; the exit code
// becomes exitCode. A thread cannot terminate itself this way (FALSE).
BOOL TerminateThread(HANDLE thread, DWORD exitCode);
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
// True on a thread whose TerminateThread has been called: long jobs poll it and return.
bool IsThreadStopRequested();
// A small process-unique id of the calling thread, never 0.
DWORD GetCurrentThreadId();
void Sleep(DWORD milliseconds);

// Test hook: while set, CreateThread fails as when the system is out of threads.
void SetThreadStartFailure(bool fail);

// A recursive lock, as Windows critical sections are.
struct CRITICAL_SECTION {
  void* lock;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

void InitializeCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
