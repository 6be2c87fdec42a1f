/*
 * Writes each distinct line to the debug stream once, remembering every written line in a locked
 * set.
 */
#include "model/ModelFaultLog.h"

#include <mutex>
#include <set>

#include "shell/system/DebugStream.h"

void LogModelFaultOnce(const std::wstring& line) {
  static std::mutex lock;
  static std::set<std::wstring> logged;
  {
    std::lock_guard<std::mutex> guard(lock);
    if (!logged.insert(line).second) return;
  }
  zs::DebugStream() << line;
}
