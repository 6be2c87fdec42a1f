// The shell's fatal-error record: thrown by value by the application's operations and reported by
// Run. Never derived from.
#pragma once

namespace zs {

enum ExceptionType : int { kExceptionUser = 0, kExceptionError = 1, kExceptionQuit = 2 };

struct Exception {
  const char* text;  // may be null
  int type;          // ExceptionType; other values are reported as "unknown!!!"
  int flag;          // message box: 0 never, 1 always, other values by type (the engine uses -1)
};

}  // namespace zs
