/*
 * Implements recursive mutexes behind handles. Each handle is its own MutexObject, and handles to
 * one mutex share a MutexState that holds the owner thread and its depth. Named mutexes are found
 * through a registry of weak references, so a name lasts only while a handle to it is open.
 * WaitForSingleObject reaches Acquire through Wait.
 */
#include "platform/win32/threads/WinMutex.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/win32/LastError.h"
#include "platform/win32/threads/WinThread.h"

namespace {

// Ownership is tracked by thread id so that the owner may take the mutex again (recursion).
struct MutexState {
  std::mutex guard;
  std::condition_variable freed;
  DWORD owner = 0;
  int depth = 0;

  // The owner skips the wait and only deepens its hold. Other threads wait until owner is 0, which
  // no thread id ever is. A timed-out wait changes nothing.
  DWORD Acquire(DWORD milliseconds) {
    const DWORD self = GetCurrentThreadId();
    std::unique_lock lock(guard);
    if (owner != self) {
      auto isFree = [this] { return owner == 0; };
      if (milliseconds == INFINITE) {
        freed.wait(lock, isFree);
      } else if (!freed.wait_for(lock, std::chrono::milliseconds(milliseconds), isFree)) {
        return WAIT_TIMEOUT;
      }
      owner = self;
    }
    ++depth;
    return WAIT_OBJECT_0;
  }

  bool Release() {
    std::lock_guard lock(guard);
    if (owner != GetCurrentThreadId()) return false;
    // A mutex acquired twice and released once stays owned at depth 1. Only reaching 0 frees it
    // and wakes one waiter.
    if (--depth == 0) {
      owner = 0;
      freed.notify_one();
    }
    return true;
  }
};

class MutexObject : public zs::win32::WaitableObject {
 public:
  explicit MutexObject(std::shared_ptr<MutexState> state) : state_(std::move(state)) {}
  DWORD Wait(DWORD milliseconds) override { return state_->Acquire(milliseconds); }
  MutexState& State() { return *state_; }

 private:
  std::shared_ptr<MutexState> state_;
};

// Names live as long as one handle to them is open, as system object names do.
struct Registry {
  std::mutex guard;
  std::map<std::wstring, std::weak_ptr<MutexState>> byName;
};

Registry& GetRegistry() {
  static auto* registry = new Registry;  // kept to the very end: static destructors lock too
  return *registry;
}

}  // namespace

HANDLE CreateMutexW(LPVOID, BOOL initialOwner, LPCWSTR name) {
  std::shared_ptr<MutexState> state;
  bool existed = false;
  if (name == nullptr) {
    state = std::make_shared<MutexState>();
  } else {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.guard);
    // operator[] makes an empty slot for a new name. A slot whose last handle has closed locks to
    // null, so a fresh mutex replaces it.
    std::weak_ptr<MutexState>& slot = registry.byName[name];
    state = slot.lock();
    existed = state != nullptr;
    if (!existed) {
      state = std::make_shared<MutexState>();
      slot = state;
    }
  }
  // Only a newly made mutex is taken for the caller. Acquire runs after the registry lock has been
  // released.
  if (initialOwner && !existed) state->Acquire(INFINITE);
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return zs::win32::ToHandle(new MutexObject(std::move(state)));
}

HANDLE OpenMutexW(DWORD, BOOL, LPCWSTR name) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Registry& registry = GetRegistry();
  std::lock_guard lock(registry.guard);
  auto found = registry.byName.find(name);
  std::shared_ptr<MutexState> state = found == registry.byName.end() ? nullptr : found->second.lock();
  if (state == nullptr) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  return zs::win32::ToHandle(new MutexObject(std::move(state)));
}

BOOL ReleaseMutex(HANDLE mutex) {
  auto* object = zs::win32::FromHandle<MutexObject>(mutex);
  if (object == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!object->State().Release()) {
    SetLastError(ERROR_NOT_OWNER);
    return FALSE;
  }
  return TRUE;
}
