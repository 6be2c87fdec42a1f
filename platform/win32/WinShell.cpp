/*
 * ShellExecuteW checks the verb and builds an xdg-open argument vector with BuildOpenLinkCommand.
 * It hands the vector to the launcher installed through SetLinkLauncher, or to SpawnDetached when
 * none is set. The launcher lives in a mutex-guarded slot that is never freed. ShellExecuteW
 * copies the launcher out under the lock and calls it after the lock is released, so a slow
 * launcher does not hold up SetLinkLauncher.
 */
#include "platform/win32/WinShell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <thread>

#include "platform/win32/Utf8.h"
#include "platform/win32/WinDebug.h"

extern char** environ;

namespace {

bool StartsWithNoCase(const std::wstring& text, const wchar_t* head) {
  for (size_t i = 0; head[i] != 0; ++i) {
    if (i >= text.size()) return false;
    wchar_t c = text[i];
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c + 32);
    if (c != head[i]) return false;
  }
  return true;
}

// Spawns without a shell and reaps the child in the background so no zombie stays.
bool SpawnDetached(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // posix_spawnp takes non-const pointers; the strings stay alive through the call because the
  // caller holds the arguments.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // The child gets the program's own environment; the program is looked up on PATH.
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  // The thread holds only the child's id; detaching it lets ShellExecuteW return at once while
  // waitpid reaps the child later.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  return true;
}

struct LauncherSlot {
  std::mutex guard;
  zs::win32::LinkLauncher launcher;
};

LauncherSlot& GetLauncherSlot() {
  static auto* slot = new LauncherSlot;
  return *slot;
}

HINSTANCE ShellResult(INT_PTR code) { return reinterpret_cast<HINSTANCE>(code); }

}  // namespace

namespace zs::win32 {

std::optional<std::vector<std::string>> BuildOpenLinkCommand(const std::wstring& link) {
  size_t schemeLength = 0;
  if (StartsWithNoCase(link, L"http://")) schemeLength = 7;
  if (StartsWithNoCase(link, L"https://")) schemeLength = 8;
  if (schemeLength == 0 || link.size() == schemeLength) return std::nullopt;
  for (wchar_t c : link) {
    if (c < 0x21 || c == 0x7F) return std::nullopt;  // blanks and control characters
  }
  return std::vector<std::string>{"xdg-open", WideToUtf8(link)};
}

void SetLinkLauncher(LinkLauncher launcher) {
  LauncherSlot& slot = GetLauncherSlot();
  std::lock_guard lock(slot.guard);
  slot.launcher = std::move(launcher);
}

}  // namespace zs::win32

HINSTANCE ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, INT) {
  const std::wstring target = file != nullptr ? file : L"";
  // A null verb counts as "open"; the comparison is case-sensitive.
  const bool openVerb = verb == nullptr || std::wstring(verb) == L"open";
  const auto command = openVerb ? zs::win32::BuildOpenLinkCommand(target) : std::nullopt;
  if (!command) {
    PlatformLog(L"ShellExecute: refused to open \"" + target + L"\": only http and https links are opened");
    return ShellResult(SE_ERR_ACCESSDENIED);
  }
  zs::win32::LinkLauncher launcher;
  {
    LauncherSlot& slot = GetLauncherSlot();
    std::lock_guard lock(slot.guard);
    launcher = slot.launcher;
  }
  const bool started = launcher ? launcher(*command) : SpawnDetached(*command);
  if (!started) {
    PlatformLog(L"ShellExecute: could not start xdg-open for \"" + target + L"\"");
    return ShellResult(SE_ERR_NOASSOC);
  }
  // 33 is the smallest value above 32, the success threshold the header gives.
  return ShellResult(33);
}
