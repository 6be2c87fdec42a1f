// One clothes rack of the runway: a row of slots under one rack item, the area that answers the
// mouse, and the lists it deals garments from (its master lists per gender and category, built
// from the level's rack definition or, on a closet rack, from one of the player's closet styles,
// and the bags still to be dealt). Hovering lights a garment up; a button-down hands it, or a
// whole closet style, to the drag layer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/istring.h"
#include "runway/RunwayManagerHitTest.h"
#include "runway/racks/ClothingBag.h"
#include "runway/racks/RackItem.h"

namespace zs {
class Actor;
class Item;
}  // namespace zs

class RunwayMode;

class Rack : public RunwayManagerHitTest {
 public:
  // The category that lets the rack choose by its smallest count.
  static constexpr int kAnyCategory = 15;
  static constexpr int kHoverAlpha = 224;

  explicit Rack(RunwayMode& runway);
  // Frees the pictures of the garments hanging here; reserved slots belong to whoever carries or
  // wears their garment.
  virtual ~Rack();
  Rack(const Rack&) = delete;
  Rack& operator=(const Rack&) = delete;

  bool HandleEvent(int32_t kind, zs::Point point) override;

  // Level start: layout, lists, and the first garments (none on the accessory rack).
  void Init(int index, bool horizontal, int slots, int x, int y, int spacing, const std::vector<int>& types);
  void AttachTo(zs::Item* parent);

  // The slot under a screen point, clamped to the rack's slots; with offset, the point's offset
  // from that slot's garment.
  int SlotAt(zs::Point point, zs::Point* offset) const;
  zs::Point SlotPosition(int slot) const;
  void SetItemsVisible(bool visible);

  // The hover look of one slot (and the closet rack's selection frame), and its plain look.
  void HighlightItem(int slot);
  void ResetItemLook(int slot);
  void ResetItemLooks();

  // Rebuilds the master lists from the level's definition of the rack's shape, or from the next
  // closet style for a closet rack; the bags keep what they hold.
  void BuildDistribution();
  // The next name for the gender and category (empty when there is none).
  std::wstring DrawItemName(const istring& gender, int category);
  // The first of the rack's clothing types with the fewest garments hanging.
  int ChooseCategory() const;
  // Deals garments into the free slots (only the first free one with one); category 15 lets
  // each slot choose.
  void Refill(bool one, int category);
  // No garment hangs here.
  bool IsEmpty() const;
  // Moves the accessories up into the free slots, renumbering a carried one.
  void Compact();

  int GetIndex() const { return index_; }
  bool IsHorizontal() const { return horizontal_; }
  bool IsClosetRack() const { return index_ >= 3; }
  int SlotCount() const { return static_cast<int>(slots_.size()); }
  RackItem& GetSlot(int slot) { return slots_[static_cast<size_t>(slot)]; }
  const RackItem& GetSlot(int slot) const { return slots_[static_cast<size_t>(slot)]; }
  const std::vector<int>& GetClothingTypes() const { return types_; }
  int GetSpacing() const { return spacing_; }
  zs::Item* GetRackItem() const { return rackItem_.get(); }
  zs::Actor* GetSelectionFrame() const { return selectionFrame_.get(); }
  int GetClosetPieceCount() const { return closetPieceCount_; }
  const ClothingBag& GetMasterLists() const { return master_; }
  const ClothingBag& GetBags() const { return bags_; }

 private:
  void OnButtonDown(zs::Point point);
  void OnMotion(zs::Point point);
  // A closet rack's pick-up over one of its garment's painted pixels takes that garment alone.
  bool HitsGarment(int slot, zs::Point point) const;
  // Crops the busts of a closet rack at the bottom of the screen.
  void CropClosetBusts();
  // Takes the first closet style of the level not yet on a closet rack; false when none is left.
  bool TakeNextClosetStyle(std::vector<std::pair<std::wstring, int>>& entries);
  // A name for the next free slot, for a randomly chosen room's gender; category 15 lets the
  // rack choose.
  std::wstring DrawForSlot(int category);
  // Hangs the name in the slot (as a photo on the accessory rack).
  void Hang(int slot, const std::wstring& name);

  RunwayMode& runway_;  // the owner
  ClothingBag master_;
  ClothingBag bags_;
  std::unique_ptr<zs::Item> rackItem_;
  std::vector<RackItem> slots_;
  int index_ = 0;
  std::vector<int> types_;
  int spacing_ = 0;
  bool horizontal_ = true;
  std::unique_ptr<zs::Actor> selectionFrame_;
  int closetPieceCount_ = 0;
};
