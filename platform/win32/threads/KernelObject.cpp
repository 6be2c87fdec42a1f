/*
 * Closes any handle of this layer by deleting its object through the virtual destructor.
 */
#include "platform/win32/threads/KernelObject.h"

#include "platform/win32/LastError.h"

BOOL CloseHandle(HANDLE handle) {
  auto* object = zs::win32::FromHandle<zs::win32::KernelObject>(handle);
  if (object == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  delete object;
  return TRUE;
}
