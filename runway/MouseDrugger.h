// The drag layer: the garment or group of garments the player carries from a rack or a model,
// drawn under the mouse until it is dropped.
#pragma once

#include <cstdint>

#include "runway/RunwayManagerEvent.h"
#include "shell/Point.h"

namespace zs {
class Item;
}

class MouseDrugger : public RunwayManagerEvent {
 public:
  // Level start.
  void Setup();
  void AttachTo(zs::Item* parent);
  // Sees every event and takes none.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  // Puts a carried garment back where it came from.
  void CancelDrag();
  bool IsDragging() const { return false; }
};
