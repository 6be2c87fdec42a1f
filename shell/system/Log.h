// The program's log: each line goes to the debugger output and into a window of the last 100
// lines that the program (and tests) can read. No levels, no time stamps.
#pragma once

#include <list>
#include <string>

namespace zs {

constexpr size_t kLogLineLimit = 100;

// The sink of every log line; the line is kept as given (with its "\n", if any).
void LogLine(const std::wstring& line);
// Takes the log lock and returns the kept lines, oldest first; UnlockLogLines must follow.
const std::list<std::wstring>& LockLogLines();
void UnlockLogLines();
// Logs the text and shows it in a "Fatal Error" box; the program carries on.
void ShowFatalError(const std::wstring& text);

}  // namespace zs
