// A window class for a test's windows, registered once per process under its name.
#pragma once

#include <set>
#include <string>

#include "platform/window/WinUser.h"

namespace zs::test {

// True once the class exists (registered now or by an earlier call).
inline bool RegisterTestWindowClass(const wchar_t* name, WNDPROC procedure) {
  static std::set<std::wstring> registered;
  if (registered.count(name) != 0) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = procedure;
  wc.lpszClassName = name;
  if (RegisterClassExW(&wc) == 0) return false;
  registered.insert(name);
  return true;
}

}  // namespace zs::test
