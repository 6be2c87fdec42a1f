// Waiting on a handle: mutexes and threads are the objects that can be waited for.
#pragma once

#include "platform/win32/threads/KernelObject.h"

constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED = 0x80;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;

namespace zs::win32 {

class WaitableObject : public KernelObject {
 public:
  // WAIT_OBJECT_0 once signalled (a mutex: owned by the caller), WAIT_TIMEOUT otherwise.
  virtual DWORD Wait(DWORD milliseconds) = 0;
};

}  // namespace zs::win32

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
