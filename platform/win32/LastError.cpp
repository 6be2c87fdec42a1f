/*
 * Keeps each thread's last error and translates POSIX errno values into the Windows error numbers
 * callers test for.
 */
#include "platform/win32/LastError.h"

#include <cerrno>

namespace {
// Each thread starts with ERROR_SUCCESS, whatever other threads have set.
thread_local DWORD lastError = ERROR_SUCCESS;
}

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD error) { lastError = error; }

namespace zs::win32 {

void SetLastErrorFromErrno(int posixError) {
  switch (posixError) {
    case 0: SetLastError(ERROR_SUCCESS); break;
    case ENOENT: SetLastError(ERROR_FILE_NOT_FOUND); break;
    case ENOTDIR: SetLastError(ERROR_PATH_NOT_FOUND); break;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: SetLastError(ERROR_ACCESS_DENIED); break;
    case EBADF: SetLastError(ERROR_INVALID_HANDLE); break;
    case ENOMEM: SetLastError(ERROR_NOT_ENOUGH_MEMORY); break;
    case EEXIST: SetLastError(ERROR_ALREADY_EXISTS); break;
    case EINVAL: SetLastError(ERROR_INVALID_PARAMETER); break;
    case ENOSPC:
    case EDQUOT: SetLastError(ERROR_DISK_FULL); break;
    case EFBIG: SetLastError(ERROR_FILE_TOO_LARGE); break;
    case ENAMETOOLONG: SetLastError(ERROR_INVALID_NAME); break;
    case ENOTEMPTY: SetLastError(ERROR_DIR_NOT_EMPTY); break;
    case EBUSY:
    case ETXTBSY: SetLastError(ERROR_SHARING_VIOLATION); break;
    // Any errno value not listed above becomes the general failure code, so a last error is always
    // stored.
    default: SetLastError(ERROR_GEN_FAILURE); break;
  }
}

}  // namespace zs::win32
