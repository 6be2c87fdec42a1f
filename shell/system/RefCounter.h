// Intrusive reference counting for surfaces, draw handlers, the clock filter and other shared
// objects.
#pragma once

#include <utility>

namespace zs {

// Counts are plain ints: an object crosses threads only while the handing side keeps its own
// reference. A new object starts at 0 until the first pointer takes it.
class RefCounter {
 public:
  RefCounter() = default;
  RefCounter(const RefCounter&) = delete;
  RefCounter& operator=(const RefCounter&) = delete;
  virtual ~RefCounter() = default;

  virtual void Retain() { ++refCount_; }
  virtual void Release() {
    if (--refCount_ == 0) delete this;
  }
  int GetRefCount() const { return refCount_; }

 private:
  int refCount_ = 0;
};

// Holds one reference; assignment retains the new object before releasing the old one.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object) {
    if (object_) object_->Retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  template <typename U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.Get()) {}
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~RefPtr() {
    if (object_) object_->Release();
  }

  RefPtr& operator=(const RefPtr& other) { return Reset(other.object_); }
  RefPtr& operator=(T* object) { return Reset(object); }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      T* old = std::exchange(object_, std::exchange(other.object_, nullptr));
      if (old) old->Release();
    }
    return *this;
  }

  RefPtr& Reset(T* object = nullptr) {
    if (object) object->Retain();
    T* old = std::exchange(object_, object);
    if (old) old->Release();
    return *this;
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const RefPtr& other) const { return object_ == other.object_; }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }

 private:
  T* object_ = nullptr;
};

}  // namespace zs
