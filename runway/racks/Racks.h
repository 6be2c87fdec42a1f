// The runway's seven clothes racks: 0 the main rack, 1 the one-piece rack, 2 the accessory rack,
// 3 to 6 the closet racks; the garments the player drags onto the models.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runway/RunwayManagerEvent.h"
#include "runway/racks/Rack.h"
#include "runway/racks/RackItem.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"

namespace zs {
class Item;
}

class RunwayMode;

class Racks : public RunwayManagerEvent {
 public:
  static constexpr int kRackCount = 7;
  static constexpr int kMainRack = 0;
  static constexpr int kOnePieceRack = 1;
  static constexpr int kAccessoryRack = 2;
  static constexpr int kFirstClosetRack = 3;
  static constexpr int kClosetRackCount = 4;

  // Where each rack hangs and what it holds; fixed, whatever the level file says.
  struct Layout {
    bool horizontal;
    int slots;
    zs::Point position;  // of the rack item
    int spacing;
    zs::Rect rect;       // the area that answers the mouse
    std::vector<int> types;
  };
  static const Layout& LayoutOf(int rack);
  // A slot's place in its rack's item; (0, 0) for a rack index outside 0 to 6.
  static zs::Point SlotPositionOf(int rack, int slot);

  explicit Racks(RunwayMode& runway);
  // Rack 6 goes first, rack 0 last.
  ~Racks();
  Racks(const Racks&) = delete;
  Racks& operator=(const Racks&) = delete;

  // Level start: the racks stocked from the level's rack definitions.
  void Init();
  // Rack 0 under the content's "rwm_main_rack", racks 1 and 2 under the content, the closet racks
  // under its "runway_closet_racks", which becomes their space.
  void AttachTo(zs::Item* content);
  // Takes nothing while a target power-up waits for its room.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  // Every rack resets the look of every slot.
  void ResetItemLooks();
  // Shows or hides every garment of a rack; a rack index outside 0 to 6 changes nothing.
  void SetItemsVisible(int rack, bool visible);

  Rack& GetRack(int rack) { return racks_[static_cast<size_t>(rack)]; }
  const Rack& GetRack(int rack) const { return racks_[static_cast<size_t>(rack)]; }
  // The rack and slot must exist.
  RackItem& GetItem(int rack, int slot) { return GetRack(rack).GetSlot(slot); }
  // A carried garment goes back into its own slot; false (nothing moves) when its rack or slot
  // does not exist.
  bool ReturnItem(RackItem& item);
  // The number of the highest closet rack showing a closet style, counted from 1; 0 for none.
  int ClosetRacksInUse() const;
  // One more accessory on the accessory rack.
  void AddAccessory();
  void CompactAccessoryRack();

 private:
  RunwayMode& runway_;  // the owner
  std::array<Rack, kRackCount> racks_;
};
