#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/win32/threads/KernelObject.h"
#include "platform/win32/threads/WinThread.h"
#include "shell/system/Mutex.h"
#include "shell/system/Thread.h"

using namespace zs;

namespace {

// Runs until released (or asked to stop) and counts its runs.
class GateJob : public Thread {
 public:
  std::atomic<bool> open{false};
  std::atomic<int> runs{0};

  int Run() override {
    ++runs;
    while (!open && !IsStopRequested()) Sleep(1);
    SetResult(7);
    return 7;
  }
};

void WaitUntilIdle(const Thread& thread) {
  while (thread.IsRunning()) Sleep(1);
}

}  // namespace

TEST(Thread, StartWhileRunningStartsNothingAndRestartsAfterwards) {
  GateJob job;
  job.Start();
  EXPECT_TRUE(job.IsRunning());
  job.Start();
  job.open = true;
  WaitUntilIdle(job);
  EXPECT_EQ(job.runs, 1);
  EXPECT_EQ(job.GetResult(), 7);
  job.Start();
  WaitUntilIdle(job);
  EXPECT_EQ(job.runs, 2);
}

TEST(Thread, TerminateStopsARunningJobAndIgnoresAnIdleOne) {
  GateJob job;
  job.Terminate();
  EXPECT_EQ(job.GetResult(), 0);
  job.Start();
  job.Terminate();  // returns only once Run has seen the request and returned
  EXPECT_EQ(job.GetResult(), -1);
  EXPECT_FALSE(job.IsRunning());
}

TEST(Thread, TerminateAfterAFinishedRunKeepsItsResult) {
  GateJob job;
  job.open = true;
  job.Start();
  WaitUntilIdle(job);
  job.Terminate();
  EXPECT_EQ(job.GetResult(), 7);
}

// A job whose Run writes a member of its own until it is asked to stop.
class CountingJob : public Thread {
 public:
  ~CountingJob() override { StopAndWait(); }
  int Run() override {
    while (!IsStopRequested()) {
      counts.push_back(static_cast<int>(counts.size()));
      if (counts.size() > 1000) counts.clear();
      Sleep(1);
    }
    return 0;
  }
  std::vector<int> counts;
};

TEST(Thread, DestroyingARunningJobStopsItBeforeItsMembersGo) {
  for (int i = 0; i < 20; ++i) {
    auto job = std::make_unique<CountingJob>();
    job->Start();
    Sleep(2);
    job.reset();  // the sanitizers report a Run still writing into the freed vector
  }
}

TEST(Thread, FailedStartLeavesTheThreadIdle) {
  GateJob job;
  job.open = true;
  SetThreadStartFailure(true);
  job.Start();
  EXPECT_EQ(RunInThread([](void*) {}, nullptr), nullptr);
  SetThreadStartFailure(false);
  EXPECT_FALSE(job.IsRunning());
  EXPECT_EQ(job.runs, 0);
  job.Start();  // a later start still works
  WaitUntilIdle(job);
  EXPECT_EQ(job.runs, 1);
}

TEST(Thread, RunInThreadCallsTheFunctionWithItsArgument) {
  std::atomic<int> value{0};
  HANDLE handle = RunInThread([](void* p) { *static_cast<std::atomic<int>*>(p) = 42; }, &value);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(WaitForSingleObject(handle, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(value, 42);
  CloseHandle(handle);
}

TEST(Mutex, TwoObjectsExcludeEachOtherAcrossThreads) {
  Mutex first;
  Mutex second;
  first.Create();
  second.Create();
  first.Lock();
  std::atomic<bool> otherHolds{false};
  std::thread other([&] {
    second.Lock();
    otherHolds = true;
    second.Unlock();
  });
  Sleep(30);
  EXPECT_FALSE(otherHolds);  // cannot be set while the first object holds the lock
  first.Unlock();
  other.join();
  EXPECT_TRUE(otherHolds);
}

TEST(Mutex, TheOwnerMayLockAgainAndOthersGetInAfterItsLastUnlock) {
  Mutex mutex;
  mutex.Create();
  mutex.Lock();
  mutex.Lock();  // as when code holding the log lines logs
  mutex.Unlock();
  EXPECT_TRUE(mutex.IsLocked());
  std::atomic<bool> otherHolds{false};
  std::thread other([&] {
    Mutex mine;
    mine.Create();
    mine.Lock();
    otherHolds = true;
    mine.Unlock();
  });
  Sleep(30);
  EXPECT_FALSE(otherHolds);
  mutex.Unlock();
  other.join();
  EXPECT_TRUE(otherHolds);
  EXPECT_FALSE(mutex.IsLocked());
}

TEST(Mutex, UnlockWithoutLockAndLockWithoutHandleDoNothing) {
  Mutex mutex;
  mutex.Lock();  // no handle yet
  EXPECT_FALSE(mutex.IsLocked());
  mutex.Create();
  mutex.Unlock();
  EXPECT_FALSE(mutex.IsLocked());
  mutex.Lock();
  EXPECT_TRUE(mutex.IsLocked());
  mutex.Unlock();
  std::thread other([] {  // the lock really was given back
    Mutex m;
    m.Create();
    m.Lock();
    m.Unlock();
  });
  other.join();
}
