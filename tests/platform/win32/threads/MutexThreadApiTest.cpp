#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/win32/LastError.h"
#include "platform/win32/threads/WinMutex.h"
#include "platform/win32/threads/WinThread.h"

TEST(NamedMutex, OneObjectPerNameRecursiveForItsOwner) {
  EXPECT_EQ(OpenMutexW(SYNCHRONIZE, FALSE, L"test-mutex-a"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  HANDLE a = CreateMutexW(nullptr, TRUE, L"test-mutex-a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  HANDLE b = CreateMutexW(nullptr, FALSE, L"test-mutex-a");
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  HANDLE other = CreateMutexW(nullptr, FALSE, L"TEST-MUTEX-A");  // names keep their case
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_EQ(WaitForSingleObject(b, INFINITE), WAIT_OBJECT_0);  // recursion by the owner
  std::thread stranger([&] {
    EXPECT_EQ(WaitForSingleObject(b, 10), WAIT_TIMEOUT);
    EXPECT_FALSE(ReleaseMutex(a));
    EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);
    EXPECT_EQ(WaitForSingleObject(other, 0), WAIT_OBJECT_0);
    ReleaseMutex(other);
  });
  stranger.join();
  EXPECT_TRUE(ReleaseMutex(a));
  EXPECT_TRUE(ReleaseMutex(b));
  std::thread taker([&] {
    EXPECT_EQ(WaitForSingleObject(a, 0), WAIT_OBJECT_0);
    ReleaseMutex(a);
  });
  taker.join();
  for (HANDLE h : {a, b, other}) EXPECT_TRUE(CloseHandle(h));
  EXPECT_EQ(OpenMutexW(SYNCHRONIZE, FALSE, L"test-mutex-a"), nullptr);  // gone with its last handle
}

TEST(ThreadApi, TerminateIsCooperativeAndSetsTheExitCode) {
  HANDLE thread = CreateThread(nullptr, 0, [](LPVOID) -> DWORD {
    while (!IsThreadStopRequested()) Sleep(1);
    return 5;
  }, nullptr, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(thread, 5), WAIT_TIMEOUT);
  EXPECT_TRUE(TerminateThread(thread, 9));
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 9u);
  EXPECT_TRUE(CloseHandle(thread));
}

// The child process starts a job, lets go of its handle while it runs and exits: the exit asks
// the job to stop and waits for it, so it finishes (and frees what only its stack held) before
// the process ends and its leak check runs.
TEST(ThreadApiDeathTest, AThreadLeftRunningByItsClosedHandleIsStoppedAndWaitedForAtExit) {
  EXPECT_EXIT(
      {
        HANDLE thread = CreateThread(nullptr, 0, [](LPVOID) -> DWORD {
          auto* held = new std::vector<int>(1000, 7);
          while (!IsThreadStopRequested()) Sleep(1);
          delete held;
          std::fputs("job stopped at exit\n", stderr);
          return 0;
        }, nullptr, 0, nullptr);
        Sleep(20);
        CloseHandle(thread);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "job stopped at exit");
}

TEST(CriticalSection, IsRecursive) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  EnterCriticalSection(&section);
  EXPECT_TRUE(TryEnterCriticalSection(&section));
  LeaveCriticalSection(&section);
  LeaveCriticalSection(&section);
  DeleteCriticalSection(&section);
}
