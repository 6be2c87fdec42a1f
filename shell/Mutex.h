// The program's one shared lock: every Mutex opens the same named system mutex, so any two
// of them exclude each other. Lock and Unlock on one object must not be nested.
#pragma once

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

  bool IsLocked() const { return locked_; }

 private:
  HANDLE handle_ = nullptr;
  bool locked_ = false;  // only touched while the mutex is held
};

// The process-wide Mutex the log locks with; open from static initialisation on.
Mutex& GetSharedMutex();

}  // namespace zs
