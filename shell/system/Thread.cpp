#include "shell/system/Thread.h"

#include "platform/win32/LastError.h"
#include "platform/win32/threads/WinThread.h"
#include "shell/system/DebugStream.h"

namespace zs {

namespace {

struct PlainJob {
  void (*function)(void*);
  void* argument;
};

DWORD RunPlainJob(LPVOID record) {
  auto* job = static_cast<PlainJob*>(record);
  job->function(job->argument);
  delete job;
  return 0;
}

}  // namespace

Thread::~Thread() {
  if (running_ && handle_ != nullptr) {
    // Too late for a subclass's own members; the subclass should have stopped it already.
    DebugStream() << L"Thread: destroyed while its job still runs; stopping it now";
  }
  StopAndWait();
}

int Thread::Run() {
  result_ = 0;
  return 0;
}

void Thread::SetRequest(ThreadRequest) {}

void Thread::StopAndWait() {
  if (handle_ == nullptr) return;
  TerminateThread(handle_, 0);  // sets the stop request and joins
  CloseThreadHandle();
}

void Thread::Terminate() {
  if (handle_ == nullptr) return;
  StopAndWait();
  if (stoppedEarly_) result_ = -1;
}

void Thread::Start() {
  if (running_) return;
  CloseThreadHandle();  // the handle of a finished earlier run
  running_ = true;
  result_ = 0;
  stoppedEarly_ = false;
  handle_ = CreateThread(nullptr, 0, &Thread::ThreadProcedure, this, 0, nullptr);
  if (handle_ == nullptr) {
    // Pollers wait for the running flag to drop: a thread that never started must not keep it.
    running_ = false;
    DebugStream() << L"Thread: could not start a thread (error " << GetLastError() << L")";
  }
}

bool Thread::IsStopRequested() { return IsThreadStopRequested(); }

DWORD Thread::ThreadProcedure(LPVOID self) {
  auto* thread = static_cast<Thread*>(self);
  thread->SetRunning(true);
  thread->Run();
  thread->stoppedEarly_ = IsStopRequested();
  thread->SetRunning(false);
  return 0;
}

void Thread::CloseThreadHandle() {
  if (handle_ == nullptr) return;
  CloseHandle(handle_);
  handle_ = nullptr;
}

HANDLE RunInThread(void (*function)(void*), void* argument) {
  auto* job = new PlainJob{function, argument};
  HANDLE handle = CreateThread(nullptr, 0, &RunPlainJob, job, 0, nullptr);
  if (handle == nullptr) {
    delete job;
    DebugStream() << L"RunInThread: could not start a thread (error " << GetLastError() << L")";
  }
  return handle;
}

}  // namespace zs
