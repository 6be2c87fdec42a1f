/*
 * Remembers every line passed to LogOnce in a process-wide set guarded by a mutex, and writes a
 * line to the debug stream only the first time it is seen.
 */
#include "scoring/rules/ScoringLog.h"

#include <mutex>
#include <set>

#include "shell/system/DebugStream.h"

namespace scoring {

namespace {

struct LoggedLines {
  std::mutex lock;
  std::set<std::wstring> lines;
};

LoggedLines& Logged() {
  static LoggedLines* logged = new LoggedLines();  // outlives late threads
  return *logged;
}

}  // namespace

void LogOnce(const std::wstring& line) {
  LoggedLines& logged = Logged();
  {
    std::lock_guard<std::mutex> guard(logged.lock);
    if (!logged.lines.insert(line).second) return;
  }
  // The output happens after the lock is released.
  zs::DebugStream() << line;
}

void ForgetLoggedLinesForTests() {
  LoggedLines& logged = Logged();
  std::lock_guard<std::mutex> guard(logged.lock);
  logged.lines.clear();
}

}  // namespace scoring
