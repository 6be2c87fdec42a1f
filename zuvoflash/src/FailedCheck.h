// The library's diagnostics: a failed check names its condition and source unit in the log and
// the operation goes on.
#pragma once

#include <string>

#include "platform/win32/WinDebug.h"

namespace zuvoflash {

inline bool ReportFailedCheck(const wchar_t* condition, const wchar_t* unit) {
  PlatformLog(std::wstring(L"Check failed: ") + condition + L" (" + unit + L")");
  return false;
}

}  // namespace zuvoflash

#define ZF_WIDE_(text) L##text
#define ZF_WIDE(text) ZF_WIDE_(text)
#define ZF_CHECK(condition, unit) ((condition) ? true : ::zuvoflash::ReportFailedCheck(ZF_WIDE(#condition), unit))
