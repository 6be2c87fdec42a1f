/*
 * Appends each line to a list capped at kLogLineLimit while holding the shared lock, then sends it
 * to the debugger output outside the lock.
 */
#include "shell/system/Log.h"

#include "platform/win32/WinDebug.h"
#include "platform/win32/WinMessageBox.h"
#include "shell/system/Mutex.h"

namespace zs {

namespace {

struct LogState {
  std::list<std::wstring> lines;
};

LogState& GetLogState() {
  static auto* state = new LogState;  // never destroyed: static destructors log too
  return *state;
}

// The platform layer's own reports join the log from the start.
[[maybe_unused]] const bool sinkInstalled = [] {
  SetPlatformLogSink(&LogLine);
  return true;
}();

}  // namespace

void LogLine(const std::wstring& line) {
  LogState& state = GetLogState();
  Mutex& lock = GetSharedMutex();
  lock.Lock();
  state.lines.push_back(line);
  // The 101st line drops the oldest, so the list never holds more than the limit.
  if (state.lines.size() > kLogLineLimit) state.lines.pop_front();
  lock.Unlock();
  OutputDebugStringW(line.c_str());
}

const std::list<std::wstring>& LockLogLines() {
  // Returns with the lock still held; the mutex is reentrant, so the holder may log meanwhile.
  GetSharedMutex().Lock();
  return GetLogState().lines;
}

void UnlockLogLines() { GetSharedMutex().Unlock(); }

void ShowFatalError(const std::wstring& text) {
  LogLine(text);
  MessageBoxW(nullptr, text.c_str(), L"Fatal Error", MB_OK | MB_ICONERROR);
}

}  // namespace zs
