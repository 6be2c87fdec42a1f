// The object a HANDLE stands for. Files, threads, mutexes and every other kind of system object
// of this layer derive from it, so that one CloseHandle closes any of them, as on Windows.
#pragma once

#include "platform/win32/WinTypes.h"

namespace zs::win32 {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
};

inline HANDLE ToHandle(KernelObject* object) { return static_cast<HANDLE>(object); }

// The object behind a handle when it is of the wanted kind; null for null, invalid or other kinds.
template <class T>
T* FromHandle(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  return dynamic_cast<T*>(static_cast<KernelObject*>(handle));
}

}  // namespace zs::win32

// Destroys the object behind any handle of this layer.
BOOL CloseHandle(HANDLE handle);
