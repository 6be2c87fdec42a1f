// A device resource in the default pool: released before a device reset, recreated after it.
#pragma once

namespace zs {

class DefaultPoolRes {
 public:
  virtual void ReleaseBeforeReset() = 0;
  // The new resource's pixels are undefined until its owner draws or copies into it again.
  virtual void RecreateAfterReset() = 0;

 protected:
  ~DefaultPoolRes() = default;
};

}  // namespace zs
