/*
 * Implements the shell folder calls over native paths. CommonDocumentsFolder picks the folder from
 * the environment, and MakeNativeDirectories creates a path with its missing parents. Both Windows
 * calls report failures through the last error.
 */
#include "platform/win32/files/ShellFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/win32/Utf8.h"
#include "platform/win32/files/PathResolver.h"

namespace {

std::string CommonDocumentsFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return dataHome;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share";
  return {};
}

// mkdir -p on a native path; true when the folder exists afterwards.
bool MakeNativeDirectories(const std::string& path, bool& created) {
  created = false;
  struct stat info;
  // An existing entry ends the climb, and it succeeds only when that entry is a directory. In that
  // case errno is left untouched.
  if (stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const size_t slash = path.find_last_of('/');
  // Requiring slash > 0 stops the climb at the root, so "/a" never asks to make an empty path.
  if (slash != std::string::npos && slash > 0) {
    bool parentCreated = false;
    if (!MakeNativeDirectories(path.substr(0, slash), parentCreated)) return false;
  }
  if (mkdir(path.c_str(), 0775) != 0 && errno != EEXIST) return false;
  created = true;
  return true;
}

}  // namespace

BOOL SHGetSpecialFolderPathW(HWND, LPWSTR path, int folder, BOOL create) {
  if (path == nullptr || folder != CSIDL_COMMON_DOCUMENTS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::string native = CommonDocumentsFolder();
  const std::wstring wide = Utf8ToWide(native);
  // The length must stay below MAX_PATH so that the terminating zero written below still fits the
  // caller's buffer.
  if (native.empty() || wide.size() >= MAX_PATH) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  bool created = false;
  if (create && !MakeNativeDirectories(native, created)) {
    zs::win32::SetLastErrorFromErrno(errno);
    return FALSE;
  }
  wide.copy(path, wide.size());
  path[wide.size()] = 0;
  return TRUE;
}

int SHCreateDirectoryExW(HWND, LPCWSTR path, const SECURITY_ATTRIBUTES*) {
  if (path == nullptr || path[0] == 0) return static_cast<int>(ERROR_INVALID_PARAMETER);
  std::string native = zs::win32::PathResolver::Instance().Resolve(path);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  bool created = false;
  // errno is cleared first because a non-directory in the way fails without setting it. That case
  // is then reported as ENOTDIR.
  errno = 0;
  if (!MakeNativeDirectories(native, created)) {
    zs::win32::SetLastErrorFromErrno(errno == 0 ? ENOTDIR : errno);
    return static_cast<int>(GetLastError());
  }
  return static_cast<int>(created ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
}
