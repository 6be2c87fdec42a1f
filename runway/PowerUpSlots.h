// The power-ups the player holds in the runway's slot panel, used by clicking a slot.
#pragma once

#include <vector>

namespace zs {
class Item;
}

class PowerUpSlots {
 public:
  static constexpr int kSlotCount = 6;

  // Level start: the level's initial power-ups.
  void Reset();
  void AttachTo(zs::Item* content);
  // A power-up of the type joins the slots.
  void Add(int type);
  // Slot 0 to 5 is clicked.
  void Use(int slot);
  const std::vector<int>& GetHeld() const { return held_; }

 private:
  std::vector<int> held_;
};
