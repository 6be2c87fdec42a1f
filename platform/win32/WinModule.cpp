/*
 * Maps module calls onto dlopen and dlsym. ProgramFile finds the program through /proc/self/exe,
 * and LibraryPathFor turns a plain library name into a path in that program's folder. LoadLibraryW
 * opens only that path and logs refusals and failures. GetProcAddress retries a stdcall-decorated
 * name without its decoration, and FreeLibrary closes the handle. Paths become wide text byte by
 * byte, not as UTF-8.
 */
#include "platform/win32/WinModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "platform/win32/LastError.h"
#include "platform/win32/WinDebug.h"
#include "platform/win32/WinErrorMode.h"

namespace {

std::string ProgramFile() {
  char path[PATH_MAX];
  // One byte is left free; readlink writes no terminating zero. A failure gives an empty path,
  // which GetModuleFileNameW refuses.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

std::wstring BytesToWide(const std::string& bytes) {
  std::wstring out;
  for (char c : bytes) out += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return out;
}

bool EndsWithNoCase(const std::wstring& text, const std::wstring& tail) {
  if (text.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i) {
    wchar_t c = text[text.size() - tail.size() + i];
    // Folds only ASCII capitals, so the tail must be given in lower case.
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c + 32);
    if (c != tail[i]) return false;
  }
  return true;
}

}  // namespace

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
  const std::wstring path = BytesToWide(ProgramFile());
  // Only the program's own module, passed as null, is known.
  if (module != nullptr || path.empty() || buffer == nullptr || size == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Cut to size-1 characters plus the zero: a 10-character path into a buffer of 5 copies 4 and
  // returns 4.
  const DWORD copied = std::min<DWORD>(static_cast<DWORD>(path.size()), size - 1);
  path.copy(buffer, copied);
  buffer[copied] = L'\0';
  return copied;
}

std::string GetProgramFolder() {
  const std::string file = ProgramFile();
  const size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

namespace zs::win32 {

std::string LibraryPathFor(const std::wstring& fileName) {
  // A separator or a drive colon anywhere refuses the name, so a library cannot be named outside
  // the program's folder.
  if (fileName.empty() || fileName.find_first_of(L"/\\:") != std::wstring::npos) return {};
  std::wstring stem = fileName;
  // Example: L"Audio.DLL" gives the stem "Audio" and the path <folder>/libAudio.so; the stem keeps
  // its case.
  if (EndsWithNoCase(stem, L".dll")) stem.resize(stem.size() - 4);
  if (stem.empty() || stem == L"." || stem == L"..") return {};
  std::string narrow;
  for (wchar_t c : stem) {
    // Characters outside 0x20..0xFF do not fit one byte each, and they refuse the name.
    if (c < 0x20 || c > 0xFF) return {};
    narrow += static_cast<char>(c);
  }
  return GetProgramFolder() + "/lib" + narrow + ".so";
}

}  // namespace zs::win32

HMODULE LoadLibraryW(LPCWSTR fileName) {
  const std::wstring name = fileName != nullptr ? fileName : L"";
  const std::string path = zs::win32::LibraryPathFor(name);
  if (path.empty()) {
    PlatformLog(L"LoadLibrary: refused \"" + name + L"\": only plain names in the program's folder");
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // RTLD_NOW resolves every symbol at load, so a library with unresolved symbols fails here rather
  // than at a later call.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // A caller probing for an optional library asked not to hear about a missing file.
    const bool missing = access(path.c_str(), F_OK) != 0;
    if (missing && (GetErrorMode() & SEM_NOOPENFILEERRORBOX) != 0) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    PlatformLog(L"LoadLibrary: could not load " + BytesToWide(path) + L": " + BytesToWide(dlerror()));
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return static_cast<HMODULE>(library);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  if (module == nullptr || procName == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  void* symbol = dlsym(module, procName);
  if (symbol == nullptr) {
    // 32-bit stdcall names carry a decoration ("_Name@8") that ELF symbols cannot: the
    // library exports the plain name.
    const std::string decorated(procName);
    // Example: "_Init@8" has '@' at 5 and only digits after it, so "Init" is looked up.
    const size_t at = decorated.rfind('@');
    if (decorated.size() > 2 && decorated[0] == '_' && at != std::string::npos && at > 1 && at + 1 < decorated.size() &&
        decorated.find_first_not_of("0123456789", at + 1) == std::string::npos)
      symbol = dlsym(module, decorated.substr(1, at - 1).c_str());
  }
  if (symbol == nullptr) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
  // A failing dlclose is reported the same way as a null handle.
  if (module == nullptr || dlclose(module) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
