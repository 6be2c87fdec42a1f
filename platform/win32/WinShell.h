// Opening a link in the user's browser. Only http and https links are opened, by starting
// "xdg-open" with the link as its one argument (no shell); anything else is refused and logged.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"

// Above 32 on success; the verb must be null or "open". Parameters and folder are not used.
HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                        INT showCommand);

constexpr INT_PTR SE_ERR_ACCESSDENIED = 5;
constexpr INT_PTR SE_ERR_NOASSOC = 31;

namespace zs::win32 {

// The argument vector that opens the link, or nothing when the link is refused.
std::optional<std::vector<std::string>> BuildOpenLinkCommand(const std::wstring& link);

// Starts the argument vector; true when it started. Tests install one that only records.
using LinkLauncher = std::function<bool(const std::vector<std::string>& arguments)>;
// Null restores the real launcher.
void SetLinkLauncher(LinkLauncher launcher);

}  // namespace zs::win32
