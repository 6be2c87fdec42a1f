// The engine's small growable array: capacity, count and an owned element array that grows by
// ten elements at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

namespace zs {

template <class T>
class FastVector {
 public:
  static constexpr int kGrowthStep = 10;

  FastVector() = default;
  FastVector(const FastVector& other) { *this = other; }
  FastVector& operator=(const FastVector& other) {
    if (this == &other) return *this;
    std::unique_ptr<T[]> copy(other.capacity_ > 0 ? new T[other.capacity_]() : nullptr);
    std::copy(other.items_.get(), other.items_.get() + other.count_, copy.get());
    items_ = std::move(copy);
    capacity_ = other.capacity_;
    count_ = other.count_;
    return *this;
  }

  // At full capacity the array grows by the step; new places are value-initialised (zero).
  void Add(const T& value) {
    if (count_ == capacity_) {
      std::unique_ptr<T[]> grown(new T[capacity_ + kGrowthStep]());
      std::copy(items_.get(), items_.get() + count_, grown.get());
      items_ = std::move(grown);
      capacity_ += kGrowthStep;
    }
    items_[count_++] = value;
  }

  // Later elements move down by one; an index outside the array changes nothing.
  void RemoveAt(int index) {
    if (index < 0 || index >= count_) return;
    std::copy(items_.get() + index + 1, items_.get() + count_, items_.get() + index);
    --count_;
  }

  void Clear() { count_ = 0; }
  int GetCount() const { return count_; }
  int GetCapacity() const { return capacity_; }
  T& operator[](int index) { return items_[index]; }
  const T& operator[](int index) const { return items_[index]; }

 private:
  std::unique_ptr<T[]> items_;
  int capacity_ = 0;
  int count_ = 0;
};

}  // namespace zs
