/*
 * Takes a per-user exclusive flock on a lock file named after the caller's name and keeps the
 * descriptor open, so the lock lasts for the rest of the process. SafeName builds the file name,
 * LockFolder picks the folder, and Report logs failures with their errno. A static map under a
 * mutex remembers the names this process already holds.
 */
#include "platform/win32/files/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/win32/WinDebug.h"

namespace {

// Keeps letters, digits, "-", "_" and any "." that is not first, and turns every other byte into
// "_". So "my app" gives "my_app", ".." gives "_." and an empty name gives "_". No result can
// contain "/" or start with ".".
std::string SafeName(const char* name) {
  std::string safe;
  for (const char* p = name; *p; ++p) {
    char c = *p;
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || (c == '.' && p != name);
    safe += plain ? c : '_';
  }
  return safe.empty() ? std::string("_") : safe;
}

// A folder only this user writes to, or empty when there is none.
std::string LockFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    return runtime;
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') {
    return std::string();
  }
  std::string cache = std::string(home) + "/.cache";
  if (mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST) {
    return std::string();
  }
  return cache;
}

void Report(const std::string& what, int error) {
  std::string text = "single-instance lock: " + what + " (errno " + std::to_string(error) + ")";
  PlatformLog(std::wstring(text.begin(), text.end()));
}

}  // namespace

InstanceLockResult AcquireInstanceLock(const char* name) {
  static std::mutex lock;
  static std::map<std::string, int> held;  // name -> descriptor kept open until exit
  std::lock_guard<std::mutex> guard(lock);
  std::string safe = SafeName(name ? name : "");
  // A second flock through a new descriptor would clash with this process's own lock, so a name
  // already held is reported as acquired straight away.
  if (held.count(safe) != 0) {
    return InstanceLockResult::kAcquired;
  }
  std::string folder = LockFolder();
  if (folder.empty()) {
    Report("no per-user folder for the lock file", 0);
    return InstanceLockResult::kFailed;
  }
  std::string path = folder + "/" + safe + ".lock";
  // O_NOFOLLOW makes open fail on a symbolic link at the lock path. O_CLOEXEC keeps programs
  // started by exec from inheriting, and so keeping alive, the lock.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    Report("cannot open " + path, errno);
    return InstanceLockResult::kFailed;
  }
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    held[safe] = fd;
    return InstanceLockResult::kAcquired;
  }
  int error = errno;
  close(fd);
  if (error == EWOULDBLOCK) {
    return InstanceLockResult::kHeldElsewhere;
  }
  Report("cannot lock " + path, error);
  return InstanceLockResult::kFailed;
}
