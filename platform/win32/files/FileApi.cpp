/*
 * Implements the file calls on POSIX descriptors and directory streams. Every path first goes
 * through PathResolver to a native path. Open files and directory searches become KernelObject
 * subclasses that are handed out with ToHandle and looked up with FromHandle<T>; a null lookup
 * counts as an invalid handle. Failures become Windows last-error codes, mostly from errno through
 * SetLastErrorFromErrno.
 */
#include "platform/win32/files/FileApi.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win32/Utf8.h"
#include "platform/win32/files/PathResolver.h"

namespace {

using zs::win32::FromHandle;
using zs::win32::KernelObject;
using zs::win32::SetLastErrorFromErrno;

// New files: read and write for the owner (and group), never for every user.
constexpr mode_t kNewFileMode = 0664;
// Directories also get the search bit for owner, group and others; the process umask can still
// clear bits.
constexpr mode_t kNewDirectoryMode = 0775;

// Owns one descriptor and closes it when destroyed; the field is const, so a handle always refers
// to the descriptor it was opened with.
class FileObject : public KernelObject {
 public:
  explicit FileObject(int descriptor) : fd(descriptor) {}
  ~FileObject() override { close(fd); }
  const int fd;
};

// Keeps the native folder path beside the stream, because readdir gives only names and
// FillFindData needs full paths for lstat.
class FindObject : public KernelObject {
 public:
  FindObject(DIR* stream, std::string path) : dir(stream), directory(std::move(path)) {}
  ~FindObject() override { closedir(dir); }
  DIR* const dir;
  const std::string directory;
};

std::string Native(LPCWSTR path) { return zs::win32::PathResolver::Instance().Resolve(path); }

// GENERIC_ALL counts as both read and write, and with neither bit the file opens read-only. An
// unknown disposition gives -1, which CreateFileW reports as ERROR_INVALID_PARAMETER. Example:
// GENERIC_WRITE with CREATE_ALWAYS gives O_CLOEXEC|O_WRONLY|O_CREAT|O_TRUNC.
int OpenFlags(DWORD access, DWORD disposition) {
  int flags = O_CLOEXEC;
  const bool write = (access & (GENERIC_WRITE | GENERIC_ALL)) != 0;
  const bool read = (access & (GENERIC_READ | GENERIC_ALL)) != 0;
  flags |= write ? (read ? O_RDWR : O_WRONLY) : O_RDONLY;
  switch (disposition) {
    case CREATE_NEW: return flags | O_CREAT | O_EXCL;
    case CREATE_ALWAYS: return flags | O_CREAT | O_TRUNC;
    case OPEN_ALWAYS: return flags | O_CREAT;
    case OPEN_EXISTING: return flags;
    default: return -1;
  }
}

DWORD AttributesOf(const std::string& path) {
  struct stat info;
  // lstat does not follow links, so a link is reported as a reparse point whatever it points to.
  if (lstat(path.c_str(), &info) != 0) {
    SetLastErrorFromErrno(errno);
    return INVALID_FILE_ATTRIBUTES;
  }
  // Any other kind of entry, a device included, reads as a normal file.
  if (S_ISLNK(info.st_mode)) return FILE_ATTRIBUTE_REPARSE_POINT;
  if (S_ISDIR(info.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  return FILE_ATTRIBUTE_NORMAL;
}

bool FillFindData(FindObject& find, WIN32_FIND_DATAW* data) {
  // Cleared first: readdir returns null both at the end and on an error, and only errno tells them
  // apart.
  errno = 0;
  const dirent* entry = readdir(find.dir);
  if (entry == nullptr) {
    SetLastError(errno == 0 ? ERROR_NO_MORE_FILES : ERROR_GEN_FAILURE);
    return false;
  }
  const std::wstring name = Utf8ToWide(entry->d_name);
  // Names longer than MAX_PATH-1 (259) characters are cut to fit cFileName with its zero.
  const size_t length = name.size() < MAX_PATH - 1 ? name.size() : MAX_PATH - 1;
  name.copy(data->cFileName, length);
  data->cFileName[length] = 0;
  const DWORD attributes = AttributesOf(find.directory + "/" + entry->d_name);
  // An entry that cannot be examined between readdir and lstat is still returned, as a normal
  // file.
  data->dwFileAttributes = attributes == INVALID_FILE_ATTRIBUTES ? FILE_ATTRIBUTE_NORMAL : attributes;
  return true;
}

}  // namespace

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD /*shareMode*/,
                   LPSECURITY_ATTRIBUTES /*security*/, DWORD creationDisposition,
                   DWORD /*flagsAndAttributes*/, HANDLE /*templateFile*/) {
  const int flags = OpenFlags(desiredAccess, creationDisposition);
  if (fileName == nullptr || flags < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::string path = Native(fileName);
  // The mode matters only when O_CREAT actually creates the file.
  const int fd = open(path.c_str(), flags, kNewFileMode);
  if (fd < 0) {
    SetLastErrorFromErrno(errno);
    return INVALID_HANDLE_VALUE;
  }
  struct stat info;
  // open can succeed on a directory when read-only; such a handle is refused as access denied.
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  // Clears any error left from an earlier call.
  SetLastError(ERROR_SUCCESS);
  return zs::win32::ToHandle(new FileObject(fd));
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPVOID) {
  auto* object = FromHandle<FileObject>(file);
  if (bytesRead != nullptr) *bytesRead = 0;
  if (object == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  DWORD done = 0;
  auto* bytes = static_cast<char*>(buffer);
  // Loops because read may return fewer bytes than asked. EINTR retries, and a zero return stops
  // the loop with the shorter count.
  while (done < bytesToRead) {
    const ssize_t n = read(object->fd, bytes + done, bytesToRead - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetLastErrorFromErrno(errno);
      return FALSE;
    }
    if (n == 0) break;  // end of file: a short count, as on Windows
    done += static_cast<DWORD>(n);
  }
  if (bytesRead != nullptr) *bytesRead = done;
  return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten, LPVOID) {
  auto* object = FromHandle<FileObject>(file);
  if (bytesWritten != nullptr) *bytesWritten = 0;
  if (object == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  DWORD done = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  while (done < bytesToWrite) {
    const ssize_t n = write(object->fd, bytes + done, bytesToWrite - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes with no error is treated as a full disk (ENOSPC), so the loop cannot
    // spin; bytesWritten still reports what got out.
    if (n <= 0) {
      SetLastErrorFromErrno(n < 0 ? errno : ENOSPC);
      if (bytesWritten != nullptr) *bytesWritten = done;
      return FALSE;
    }
    done += static_cast<DWORD>(n);
  }
  if (bytesWritten != nullptr) *bytesWritten = done;
  return TRUE;
}

namespace {
// Seconds between 1601-01-01 and the Unix epoch.
constexpr uint64_t kEpochDifference = 11644473600ull;

void ToFileTime(const struct timespec& time, LPFILETIME out) {
  if (out == nullptr) return;
  // Ticks are 100-nanosecond units since 1601: seconds are shifted by kEpochDifference and
  // multiplied by 10,000,000, and nanoseconds are divided by 100. Example: Unix time 0 gives
  // 116444736000000000.
  const uint64_t ticks = (static_cast<uint64_t>(time.tv_sec) + kEpochDifference) * 10000000ull +
                         static_cast<uint64_t>(time.tv_nsec) / 100u;
  out->dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
  out->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}
}  // namespace

BOOL GetFileTime(HANDLE file, LPFILETIME creationTime, LPFILETIME lastAccessTime, LPFILETIME lastWriteTime) {
  auto* object = FromHandle<FileObject>(file);
  struct stat info;
  if (object == nullptr || fstat(object->fd, &info) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // creationTime receives st_ctim, the time of the last status change, because stat records no
  // creation time.
  ToFileTime(info.st_ctim, creationTime);
  ToFileTime(info.st_atim, lastAccessTime);
  ToFileTime(info.st_mtim, lastWriteTime);
  return TRUE;
}

DWORD GetFileSize(HANDLE file, LPDWORD fileSizeHigh) {
  auto* object = FromHandle<FileObject>(file);
  struct stat info;
  if (object == nullptr || fstat(object->fd, &info) != 0) {
    SetLastError(object == nullptr ? ERROR_INVALID_HANDLE : ERROR_GEN_FAILURE);
    return INVALID_FILE_SIZE;
  }
  const auto size = static_cast<uint64_t>(info.st_size);
  // Example: a 5 GiB file (0x140000000 bytes) puts 1 in fileSizeHigh and returns 0x40000000.
  if (fileSizeHigh != nullptr) *fileSizeHigh = static_cast<DWORD>(size >> 32);
  // Cleared so that a file whose low 32 bits equal INVALID_FILE_SIZE can be told apart from a
  // failure by the last error.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

BOOL FlushFileBuffers(HANDLE file) {
  auto* object = FromHandle<FileObject>(file);
  if (object == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (fsync(object->fd) != 0) {
    SetLastErrorFromErrno(errno);
    return FALSE;
  }
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR fileName) {
  const std::string path = Native(fileName);
  if (unlink(path.c_str()) != 0) {
    SetLastErrorFromErrno(errno);
    return FALSE;
  }
  return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR fileName) { return AttributesOf(Native(fileName)); }

BOOL MoveFileExW(LPCWSTR existingName, LPCWSTR newName, DWORD flags) {
  const std::string from = Native(existingName);
  const std::string to = Native(newName);
  struct stat info;
  // rename replaces the target silently, so without MOVEFILE_REPLACE_EXISTING an existing target,
  // a link included, is refused first. The check and the rename are two separate steps.
  if ((flags & MOVEFILE_REPLACE_EXISTING) == 0 && lstat(to.c_str(), &info) == 0) {
    SetLastError(ERROR_ALREADY_EXISTS);
    return FALSE;
  }
  if (rename(from.c_str(), to.c_str()) != 0) {
    SetLastErrorFromErrno(errno);
    return FALSE;
  }
  if ((flags & MOVEFILE_WRITE_THROUGH) != 0) {
    // The rename itself is durable only once its directory is flushed.
    const size_t slash = to.rfind('/');
    // Example: "/a/b/save.dat" flushes "/a/b/", and a bare name flushes the current folder. If the
    // folder cannot be opened or flushed, the call still succeeds.
    const std::string directory = slash == std::string::npos ? "." : to.substr(0, slash + 1);
    const int dirFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
      fsync(dirFd);
      close(dirFd);
    }
  }
  return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES) {
  const std::string path = Native(pathName);
  if (mkdir(path.c_str(), kNewDirectoryMode) != 0) {
    SetLastErrorFromErrno(errno);
    return FALSE;
  }
  return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR pathName) {
  const std::string path = Native(pathName);
  if (rmdir(path.c_str()) != 0) {
    SetLastErrorFromErrno(errno);
    return FALSE;
  }
  return TRUE;
}

DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer) {
  // getcwd fails with ERANGE when the path does not fit 4095 bytes plus its zero.
  std::string path(4096, '\0');
  if (getcwd(path.data(), path.size()) == nullptr) {
    SetLastErrorFromErrno(errno);
    return 0;
  }
  path.resize(std::strlen(path.c_str()));
  const std::wstring wide = Utf8ToWide(path);
  // A null or small buffer returns the size needed, counting the zero; success returns the length
  // without it. Example: "/home" needs 6 and returns 5 once copied.
  if (buffer == nullptr || wide.size() + 1 > bufferLength) return static_cast<DWORD>(wide.size() + 1);
  wide.copy(buffer, wide.size());
  buffer[wide.size()] = 0;
  return static_cast<DWORD>(wide.size());
}

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* findData) {
  std::wstring wide = pattern == nullptr ? L"" : pattern;
  if (wide.size() < 2 || wide.back() != L'*' || (wide[wide.size() - 2] != L'\\' && wide[wide.size() - 2] != L'/')) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  wide.resize(wide.size() - 2);
  // Example: a pattern of just "\*" leaves nothing after the cut and lists the root.
  const std::string directory = Native(wide.empty() ? L"/" : wide.c_str());
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) {
    SetLastErrorFromErrno(errno);
    return INVALID_HANDLE_VALUE;
  }
  auto* find = new FindObject(dir, directory);
  // readdir normally yields "." and ".." first, so this seldom fails, even for an empty folder;
  // any failure is reported as ERROR_FILE_NOT_FOUND.
  if (!FillFindData(*find, findData)) {
    delete find;
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  return zs::win32::ToHandle(find);
}

BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* findData) {
  auto* object = FromHandle<FindObject>(find);
  if (object == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return FillFindData(*object, findData) ? TRUE : FALSE;
}

BOOL FindClose(HANDLE find) {
  if (FromHandle<FindObject>(find) == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Once FromHandle confirms a search handle, the general CloseHandle releases it.
  return CloseHandle(find);
}

namespace zs::win32 {
// Gives other code the same path resolution these calls use, so both reach the same native file.
std::string NativePath(LPCWSTR path) { return Native(path); }
}  // namespace zs::win32
