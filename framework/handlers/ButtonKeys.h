// What a button handler needs of a button owner (type id 13): its toggle flag and key equivalents.
// The widget Button implements it; the framework cannot see that class.
#pragma once

#include <cstdint>

namespace zs {

class ButtonKeys {
 public:
  virtual ~ButtonKeys() = default;
  virtual bool IsToggle() const = 0;
  // Key code for index 0..2; 0 means none.
  virtual int32_t GetKeyEquivalent(int32_t index) const = 0;
};

}  // namespace zs
