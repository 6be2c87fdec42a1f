// A value with a change signal whose slots receive the new and the old value: the storage behind
// the observable properties of actors and modifiers.
#pragma once

#include <boost/signals2/signal.hpp>

namespace zs {

template <class T>
class ObservableValue {
 public:
  using Signal = boost::signals2::signal<void(const T& newValue, const T& oldValue)>;

  ObservableValue() = default;
  explicit ObservableValue(const T& value) : value_(value) {}
  // Copies carry the value, not the connections.
  ObservableValue(const ObservableValue& other) : value_(other.value_) {}
  ObservableValue& operator=(const ObservableValue&) = delete;

  const T& Get() const { return value_; }

  // Setting the current value changes nothing and tells nobody.
  void Set(const T& value) {
    if (value == value_) return;
    const T old = value_;
    value_ = value;
    changed_(value_, old);
  }

  // The type's empty value, not the property's default.
  void Reset() { Set(T()); }

  boost::signals2::connection Connect(const typename Signal::slot_type& slot) { return changed_.connect(slot); }

 private:
  T value_{};
  Signal changed_;
};

}  // namespace zs
