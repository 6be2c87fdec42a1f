#include "shell/Mutex.h"

#include "platform/win32/WinMutex.h"

namespace zs {

namespace {
constexpr const wchar_t* kSharedMutexName = L"ZuvoShellDxMutex";

// Opened before the program entry, as other static objects may already log.
[[maybe_unused]] Mutex& sharedAtStart = GetSharedMutex();
}  // namespace

Mutex::~Mutex() { Close(); }

void Mutex::Create() {
  if (handle_ != nullptr) return;
  handle_ = CreateMutexW(nullptr, FALSE, kSharedMutexName);
}

void Mutex::Close() {
  if (handle_ == nullptr) return;
  Unlock();
  CloseHandle(handle_);
  handle_ = nullptr;
}

void Mutex::Lock() {
  if (handle_ == nullptr) return;
  DWORD result;
  while ((result = WaitForSingleObject(handle_, INFINITE)) != WAIT_OBJECT_0) {
    if (result == WAIT_FAILED) return;  // a broken handle would otherwise spin for ever
  }
  locked_ = true;
}

void Mutex::Unlock() {
  if (!locked_) return;
  locked_ = false;
  ReleaseMutex(handle_);
}

Mutex& GetSharedMutex() {
  // Never destroyed: static destructors that log still find it.
  static Mutex* shared = [] {
    auto* mutex = new Mutex;
    mutex->Create();
    return mutex;
  }();
  return *shared;
}

}  // namespace zs
