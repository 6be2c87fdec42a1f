// The typed way to read a registry definition: built on a name, it holds the bound resource and
// a pointer to its value of type T, or null when the name is undefined or holds another type
// (nothing is converted: an int handle reads no "float"). The caller applies its own default.
// A bound handle keeps its value alive and unchanged whatever the registry does later; re-bind
// it to see a new definition. One handle is used by one thread at a time.
#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "data/ZuvoResourceRegistry.h"
#include "data/istring.h"

template <class T>
class TResourceHandle {
 public:
  TResourceHandle() = default;
  explicit TResourceHandle(const istring& name) { Bind(name); }

  // Lets go of the resource bound before and binds the name's current definition.
  void Bind(const istring& name) {
    value_ = nullptr;
    resource_ = GetResourceRegistry().FindResource(name);
    if (!resource_) return;
    if (const T* held = std::any_cast<T>(&resource_->value)) {
      value_ = held;
    } else if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&resource_->value)) {
      value_ = shared->get();
    }
  }

  const T* Get() const { return value_; }
  explicit operator bool() const { return value_ != nullptr; }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return value_; }
  const std::shared_ptr<ZuvoResource>& GetResource() const { return resource_; }

  // A copy of the text at the index; the empty text when unbound or outside the list (indices
  // come from data).
  std::wstring At(int index) const
    requires std::same_as<T, std::vector<std::wstring>>
  {
    if (value_ == nullptr || index < 0 || static_cast<size_t>(index) >= value_->size()) return {};
    return (*value_)[static_cast<size_t>(index)];
  }

 private:
  std::shared_ptr<ZuvoResource> resource_;
  const T* value_ = nullptr;
};
