/*
 * Dispatches a wait to the object behind the handle. Anything not waitable fails with WAIT_FAILED
 * and ERROR_INVALID_HANDLE.
 */
#include "platform/win32/threads/WinWait.h"

#include "platform/win32/LastError.h"

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  auto* object = zs::win32::FromHandle<zs::win32::WaitableObject>(handle);
  if (object == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  return object->Wait(milliseconds);
}
