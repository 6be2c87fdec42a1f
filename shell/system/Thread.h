// Base of the jobs that run beside the main thread: a subclass overrides Run, and Start runs it
// once on a new thread. Owners poll IsRunning; Terminate asks the job to stop and waits for it.
//
// A long Run polls IsStopRequested and returns when it is set. Every subclass whose Run uses
// members of its own calls StopAndWait() first thing in its destructor: the base destructor
// runs only after those members are gone, too late to stop a Run that still reads them.
#pragma once

#include <atomic>
#include <string>

#include "platform/win32/WinTypes.h"

namespace zs {

// What a request-serving job is asked to do; the base ignores it.
struct ThreadRequest {
  int kind = -1;
  std::wstring first;
  std::wstring second;
};

class Thread {
 public:
  Thread() = default;
  // Stops and waits for a job still running (see above for subclasses) before the handle goes.
  virtual ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  virtual int GetResult() const { return result_; }
  virtual bool IsRunning() const { return running_; }
  virtual int ReservedQuery() { return 0; }
  virtual int Run();
  virtual void SetRequest(ThreadRequest request);
  // Sets the stop request (Run should poll IsStopRequested) and waits until Run has returned;
  // the result becomes -1 when the request cut the run short. A run that had already ended
  // keeps its result, and nothing happens on an idle thread.
  virtual void Terminate();
  // Does nothing while running. A start that fails leaves the thread idle (and logs it).
  virtual void Start();
  virtual bool IsRunningFlag() const { return running_; }
  virtual void SetRunning(bool running) { running_ = running; }

 protected:
  // For Run: true once Terminate has been called.
  static bool IsStopRequested();
  void SetResult(int result) { result_ = result; }
  // Asks a running Run to stop and waits until it has returned; the result is left alone. Safe
  // on an idle thread and when called twice.
  void StopAndWait();

 private:
  static DWORD ThreadProcedure(LPVOID self);
  void CloseThreadHandle();

  HANDLE handle_ = nullptr;  // only the owner's thread touches it
  std::atomic<int> result_{0};
  std::atomic<bool> running_{false};
  std::atomic<bool> stoppedEarly_{false};  // the last run returned after a stop request
};

// Runs function(argument) on a thread of its own. The caller owns the returned handle and
// closes it with CloseHandle (which does not stop the thread); null when no thread started.
HANDLE RunInThread(void (*function)(void*), void* argument);

}  // namespace zs
