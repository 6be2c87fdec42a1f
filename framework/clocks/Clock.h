// A plain item that carries its own ClockHandler, so its subtree can be paused as one.
#pragma once

#include "framework/Item.h"

namespace zs {

class Clock : public Item {
 public:
  Clock();

  bool IsKindOf(int32_t typeId) const override;
  std::wstring ToString() const override;
};

}  // namespace zs
