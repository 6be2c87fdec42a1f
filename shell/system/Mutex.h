// The program's one shared lock: every Mutex opens the same named system mutex, so any two
// of them exclude each other. The owning thread may lock again (code that holds the log lines
// may log): each Lock is paired with one Unlock, and the last Unlock lets other threads in.
#pragma once

#include <atomic>

#include "platform/win32/WinTypes.h"

namespace zs {

class Mutex {
 public:
  Mutex() = default;
  virtual ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  // Opens (or creates) the shared mutex; does nothing when already open.
  virtual void Create();
  virtual void Close();
  // Without an open handle these do nothing and the caller runs unprotected.
  virtual void Lock();
  virtual void Unlock();

  bool IsLocked() const { return lockCount_ > 0; }

 private:
  HANDLE handle_ = nullptr;
  // How often the owning thread holds it; changed only by that thread, while it holds it.
  std::atomic<int> lockCount_{0};
};

// The process-wide Mutex the log locks with; open from static initialisation on.
Mutex& GetSharedMutex();

}  // namespace zs
