// The power-ups the player holds in the runway's panel: at most six, each shown on its own
// button over a slot back; clicking a button uses its power-up at once.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/Actor.h"
#include "runway/powerups/PowerUpInterface.h"
#include "widgets/controls/Button.h"

namespace zs {
class Item;
}

class RunwayMode;

class PowerUpSlots {
 public:
  static constexpr int kSlotCount = 6;
  static constexpr int32_t kFirstClickId = 4000;
  static constexpr int32_t kButtonPriority = 400;
  static constexpr int32_t kSlotBackPriority = 300;
  static constexpr const wchar_t* kPanelName = L"runway_power_ups_panel";
  static constexpr const wchar_t* kSlotBackImage = L"runway_power_ups_slot";

  explicit PowerUpSlots(RunwayMode& runway);
  PowerUpSlots(const PowerUpSlots&) = delete;
  PowerUpSlots& operator=(const PowerUpSlots&) = delete;

  // Level start: the held list emptied, the buttons and backs placed, the level's initial
  // power-ups added.
  void Reset();
  // The buttons and backs go into the content's panel.
  void AttachTo(zs::Item* content);
  // A new power-up of the type joins the slots; an unknown type adds nothing, and a seventh is
  // dropped (with a tip while more than one model remains).
  void Add(int type);
  // Uses and deletes the power-up of the slot; a slot past the held ones does nothing.
  void Use(int slot);
  // The buttons show the held power-ups in order, the rest are hidden.
  void Layout();

  int HeldCount() const { return static_cast<int>(held_.size()); }
  // The type ids held, in slot order.
  std::vector<int> GetHeldTypes() const;
  zs::Button& GetButton(int slot) { return buttons_[static_cast<size_t>(slot)]; }
  zs::Actor& GetSlotBack(int slot) { return backs_[static_cast<size_t>(slot)]; }

 private:
  RunwayMode& runway_;  // the owner
  std::array<zs::Actor, kSlotCount> backs_;
  std::array<zs::Button, kSlotCount> buttons_;
  std::vector<std::unique_ptr<PowerUpInterface>> held_;
};
