#include "platform/win32/threads/WinThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/win32/LastError.h"

namespace {

std::atomic<DWORD> nextThreadId{1};
std::atomic<bool> failThreadStarts{false};

// Shared by the handle and the running thread, so either may go first.
struct ThreadControl {
  std::mutex guard;
  std::condition_variable finishedSignal;
  bool finished = false;
  DWORD exitCode = STILL_ACTIVE;
  std::atomic<bool> stopRequested{false};
  DWORD id = 0;  // fixed before the thread starts
};

thread_local ThreadControl* currentControl = nullptr;
thread_local DWORD currentThreadId = 0;

// Threads whose handles were closed while they still ran (a report sent in the background, say).
// They are not left running when the process ends: at exit each is asked to stop and waited for,
// a few seconds at most. A thread cut off by the exit can hold memory that only its stack still
// reaches, which the exit-time leak check would then see as lost.
class OrphanThreads {
 public:
  static constexpr auto kExitWait = std::chrono::seconds(5);

  void Adopt(std::thread thread, std::shared_ptr<ThreadControl> control) {
    std::lock_guard lock(guard_);
    ReapFinished();
    orphans_.push_back({std::move(thread), std::move(control)});
  }

  ~OrphanThreads() {
    std::lock_guard lock(guard_);
    for (Orphan& orphan : orphans_) orphan.control->stopRequested = true;
    for (Orphan& orphan : orphans_) {
      std::unique_lock state(orphan.control->guard);
      const bool finished = orphan.control->finishedSignal.wait_for(state, kExitWait, [&] { return orphan.control->finished; });
      state.unlock();
      if (finished) {
        orphan.thread.join();
      } else {
        orphan.thread.detach();  // it ignores the stop request: the exit will not wait for ever
      }
    }
  }

 private:
  struct Orphan {
    std::thread thread;
    std::shared_ptr<ThreadControl> control;
  };

  void ReapFinished() {
    for (auto it = orphans_.begin(); it != orphans_.end();) {
      bool finished = false;
      {
        std::lock_guard state(it->control->guard);
        finished = it->control->finished;
      }
      if (finished) {
        it->thread.join();
        it = orphans_.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::mutex guard_;
  std::vector<Orphan> orphans_;
};

OrphanThreads& GetOrphanThreads() {
  static OrphanThreads orphans;
  return orphans;
}

class ThreadObject : public zs::win32::WaitableObject {
 public:
  explicit ThreadObject(std::shared_ptr<ThreadControl> control) : control_(std::move(control)) {}

  ~ThreadObject() override {
    // Closing a handle never stops its thread; a finished one is joined, a running one goes on
    // and is waited for at exit.
    std::lock_guard lock(joinGuard_);
    if (!thread_.joinable()) return;
    if (thread_.get_id() == std::this_thread::get_id()) {
      thread_.detach();  // a thread closing its own handle cannot wait for itself
    } else if (IsFinished()) {
      thread_.join();
    } else {
      GetOrphanThreads().Adopt(std::move(thread_), control_);
    }
  }

  DWORD Wait(DWORD milliseconds) override {
    std::unique_lock lock(control_->guard);
    auto done = [this] { return control_->finished; };
    if (milliseconds == INFINITE) {
      control_->finishedSignal.wait(lock, done);
    } else if (!control_->finishedSignal.wait_for(lock, std::chrono::milliseconds(milliseconds), done)) {
      return WAIT_TIMEOUT;
    }
    return WAIT_OBJECT_0;
  }

  bool StopAndJoin(DWORD exitCode) {
    std::lock_guard lock(joinGuard_);
    if (thread_.joinable() && thread_.get_id() == std::this_thread::get_id()) return false;
    control_->stopRequested = true;
    if (thread_.joinable()) thread_.join();
    std::lock_guard state(control_->guard);
    control_->exitCode = exitCode;
    return true;
  }

  DWORD ExitCode() {
    std::lock_guard lock(control_->guard);
    return control_->finished ? control_->exitCode : STILL_ACTIVE;
  }

  void Launch(LPTHREAD_START_ROUTINE procedure, LPVOID parameter) {
    std::shared_ptr<ThreadControl> control = control_;
    thread_ = std::thread([control, procedure, parameter] {
      currentControl = control.get();
      currentThreadId = control->id;
      const DWORD code = procedure(parameter);
      currentControl = nullptr;
      std::lock_guard lock(control->guard);
      control->exitCode = code;
      control->finished = true;
      control->finishedSignal.notify_all();
    });
  }

 private:
  bool IsFinished() {
    std::lock_guard lock(control_->guard);
    return control_->finished;
  }

  std::shared_ptr<ThreadControl> control_;
  std::mutex joinGuard_;
  std::thread thread_;
};

ThreadObject* AsThread(HANDLE handle) {
  auto* object = zs::win32::FromHandle<ThreadObject>(handle);
  if (object == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

}  // namespace

DWORD GetCurrentThreadId() {
  if (currentThreadId == 0) currentThreadId = nextThreadId.fetch_add(1);
  return currentThreadId;
}

HANDLE CreateThread(LPVOID, size_t stackSize, LPTHREAD_START_ROUTINE procedure, LPVOID parameter,
                    DWORD creationFlags, LPDWORD threadId) {
  if (procedure == nullptr || stackSize != 0 || creationFlags != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (failThreadStarts) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto control = std::make_shared<ThreadControl>();
  control->id = nextThreadId.fetch_add(1);
  auto object = std::make_unique<ThreadObject>(control);
  try {
    object->Launch(procedure, parameter);
  } catch (const std::system_error&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (threadId != nullptr) *threadId = control->id;
  return zs::win32::ToHandle(object.release());
}

BOOL TerminateThread(HANDLE thread, DWORD exitCode) {
  ThreadObject* object = AsThread(thread);
  if (object == nullptr) return FALSE;
  if (!object->StopAndJoin(exitCode)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
  ThreadObject* object = AsThread(thread);
  if (object == nullptr || exitCode == nullptr) return FALSE;
  *exitCode = object->ExitCode();
  return TRUE;
}

bool IsThreadStopRequested() { return currentControl != nullptr && currentControl->stopRequested; }

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

void SetThreadStartFailure(bool fail) { failThreadStarts = fail; }

void InitializeCriticalSection(LPCRITICAL_SECTION section) { section->lock = new std::recursive_mutex; }

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
  delete static_cast<std::recursive_mutex*>(section->lock);
  section->lock = nullptr;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
  static_cast<std::recursive_mutex*>(section->lock)->lock();
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
  static_cast<std::recursive_mutex*>(section->lock)->unlock();
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
  return static_cast<std::recursive_mutex*>(section->lock)->try_lock() ? TRUE : FALSE;
}
