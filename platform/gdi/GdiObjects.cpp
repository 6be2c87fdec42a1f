#include "platform/gdi/GdiObjects.h"

#include <mutex>
#include <unordered_map>

namespace gdi {
namespace {

struct Registry {
  std::mutex lock;
  std::unordered_map<const void*, std::unique_ptr<GdiObject>> objects;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void* RegisterObject(std::unique_ptr<GdiObject> object) {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  void* handle = object.get();
  r.objects.emplace(handle, std::move(object));
  return handle;
}

// Objects are only ever destroyed through DestroyObject, which the caller serialises with its
// own use of the handle, as with GDI.
GdiObject* LookupAny(const void* handle) {
  if (handle == nullptr) return nullptr;
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  auto it = r.objects.find(handle);
  return it == r.objects.end() ? nullptr : it->second.get();
}

bool DestroyObject(const void* handle) {
  Registry& r = TheRegistry();
  std::unique_ptr<GdiObject> doomed;
  {
    std::lock_guard guard(r.lock);
    auto it = r.objects.find(handle);
    if (it == r.objects.end() || it->second->stock) return false;
    doomed = std::move(it->second);
    r.objects.erase(it);
  }
  return true;
}

}  // namespace gdi
