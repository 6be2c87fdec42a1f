// Something an item owns and deletes with itself; only its virtual destructor matters.
#pragma once

namespace zs {

class OwnedObject {
 public:
  virtual ~OwnedObject() = default;
};

}  // namespace zs
