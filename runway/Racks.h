// The runway's seven clothes racks: 0 the main rack, 1 the one-piece rack, 2 the accessory rack,
// 3 to 6 the closet racks; the garments the player drags onto the models.
#pragma once

#include <cstdint>

#include "runway/RunwayManagerEvent.h"
#include "shell/Point.h"

namespace zs {
class Item;
}

class Racks : public RunwayManagerEvent {
 public:
  static constexpr int kRackCount = 7;

  // Level start: the racks stocked from the level's rack definitions.
  void Init();
  void AttachTo(zs::Item* content);
  // Takes nothing while a target power-up waits for its room.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  // Every rack resets the look of every slot.
  void ResetItemLooks();
  // Shows or hides every garment of a rack; a rack index outside 0 to 6 changes nothing.
  void SetItemsVisible(int rack, bool visible);
};
