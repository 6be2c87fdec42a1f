#include "shell/system/Mutex.h"

#include "platform/win32/threads/WinMutex.h"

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
  while (lockCount_ > 0 && ReleaseMutex(handle_)) --lockCount_;
  CloseHandle(handle_);
  handle_ = nullptr;
}

void Mutex::Lock() {
  if (handle_ == nullptr) return;
  DWORD result;
  while ((result = WaitForSingleObject(handle_, INFINITE)) != WAIT_OBJECT_0) {
    if (result == WAIT_FAILED) return;  // a broken handle would otherwise spin for ever
  }
  ++lockCount_;
}

void Mutex::Unlock() {
  // Only the owner's release succeeds: an Unlock without a Lock (on any thread) changes nothing.
  if (lockCount_ == 0 || handle_ == nullptr) return;
  if (ReleaseMutex(handle_)) --lockCount_;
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
