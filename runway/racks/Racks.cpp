/*
 * Holds the seven racks in a fixed array and drives them as one. A constant table gives each rack
 * its orientation, slot count, position, spacing, mouse area and clothing types. Init hands those
 * to the racks in index order, then lets the signature outfits refresh their rack pieces.
 * HandleEvent offers each mouse event to the racks in index order until one takes it, and
 * ReturnItem puts a carried garment back into the slot its record names.
 */
#include "runway/racks/Racks.h"

#include "framework/Item.h"
#include "runway/RunwayMode.h"
#include "shell/system/DebugStream.h"

namespace {

const std::vector<int> kGarmentTypes{1, 2, 3};

// Racks 3 to 6 are the closet racks, 189 pixels apart in a row, with the main rack's three garment
// types.
const Racks::Layout kLayouts[Racks::kRackCount] = {
    {true, 13, {0, 505}, 59, {0, 505, 773, 90}, kGarmentTypes},
    {true, 1, {-25, 210}, 0, {0, 210, 70, 260}, {4}},
    {false, 4, {703, 186}, 60, {703, 186, 100, 255}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {true, 3, {0, 0}, 59, {0, 0, 189, 120}, kGarmentTypes},
    {true, 3, {189, 0}, 59, {189, 0, 189, 120}, kGarmentTypes},
    {true, 3, {378, 0}, 59, {378, 0, 189, 120}, kGarmentTypes},
    {true, 3, {567, 0}, 59, {567, 0, 189, 120}, kGarmentTypes},
};

}  // namespace

// An index outside 0 to 6 reads rack 0's layout instead.
const Racks::Layout& Racks::LayoutOf(int rack) { return kLayouts[rack >= 0 && rack < kRackCount ? rack : 0]; }

zs::Point Racks::SlotPositionOf(int rack, int slot) {
  if (rack < 0 || rack >= kRackCount) return {0, 0};
  const Layout& layout = kLayouts[rack];
  // Horizontal racks step along x, vertical ones along y: slot 2 of the accessory rack (spacing
  // 60) is at (0, 120).
  return layout.horizontal ? zs::Point(layout.spacing * slot, 0) : zs::Point(0, layout.spacing * slot);
}

Racks::Racks(RunwayMode& runway)
    : runway_(runway),
      racks_{{Rack(runway), Rack(runway), Rack(runway), Rack(runway), Rack(runway), Rack(runway), Rack(runway)}} {}

Racks::~Racks() = default;

void Racks::Init() {
  for (int rack = 0; rack < kRackCount; ++rack) {
    // The closet racks share the styles not yet on one, from the level's start on.
    if (rack == kFirstClosetRack) {
      // Cleared just before rack 3 initialises, so the closet racks take the level's closet styles
      // in rack order from the first.
      runway_.usedClosetStyles.clear();
    }
    const Layout& layout = kLayouts[rack];
    Rack& target = racks_[static_cast<size_t>(rack)];
    target.Init(rack, layout.horizontal, layout.slots, layout.position.x, layout.position.y, layout.spacing,
                layout.types);
    target.SetRect(layout.rect);
  }
  // Runs only after every rack is stocked, so it sees all their pieces.
  runway_.GetScoreAndResults().GetSignatureOutfits().RefreshRackPieces();
}

void Racks::AttachTo(zs::Item* content) {
  if (!content) {
    zs::DebugStream() << L"Racks: the runway screen has no \"rwm_content\"";
    return;
  }
  zs::Item* mainRack = content->FindItem(L"rwm_main_rack");
  zs::Item* closet = content->FindItem(L"runway_closet_racks");
  if (!mainRack) zs::DebugStream() << L"Racks: no \"rwm_main_rack\" on the runway screen";
  if (!closet) zs::DebugStream() << L"Racks: no \"runway_closet_racks\" on the runway screen";
  // A missing item is only logged and passed on as null.
  racks_[kMainRack].AttachTo(mainRack);
  racks_[kOnePieceRack].AttachTo(content);
  racks_[kAccessoryRack].AttachTo(content);
  for (int rack = kFirstClosetRack; rack < kRackCount; ++rack) {
    racks_[static_cast<size_t>(rack)].SetSpaceItem(closet);
    racks_[static_cast<size_t>(rack)].AttachTo(closet);
  }
}

bool Racks::HandleEvent(int32_t kind, zs::Point point) {
  if (runway_.targetPowerUpPending) return false;
  // The first rack that takes the event ends the search, so where mouse areas overlap the lower
  // index wins.
  for (Rack& rack : racks_) {
    if (rack.HandleEvent(kind, point)) return true;
  }
  return false;
}

void Racks::ResetItemLooks() {
  for (Rack& rack : racks_) rack.ResetItemLooks();
}

void Racks::SetItemsVisible(int rack, bool visible) {
  if (rack >= 0 && rack < kRackCount) racks_[static_cast<size_t>(rack)].SetItemsVisible(visible);
}

bool Racks::ReturnItem(RackItem& item) {
  if (item.rackIndex < 0 || item.rackIndex >= kRackCount) return false;
  Rack& rack = racks_[static_cast<size_t>(item.rackIndex)];
  if (item.slot < 0 || item.slot >= rack.SlotCount()) return false;
  // The root leaves whatever holds it, returns to its slot's place and joins the rack's item
  // before the record is copied into the slot.
  item.DetachRoot();
  if (item.root) item.root->SetPosition(rack.SlotPosition(item.slot));
  item.AttachTo(rack.GetRackItem());
  RackItem& slot = rack.GetSlot(item.slot);
  item.MoveTo(slot);
  // Set after MoveTo, so the slot counts as occupied whatever flag the carried record had.
  slot.empty = false;
  slot.SetExtrasVisible(true);
  return true;
}

int Racks::ClosetRacksInUse() const {
  // Searching from rack 6 down: if only rack 5 shows a style, the result is 3 even though rack 4
  // is empty.
  for (int k = kClosetRackCount - 1; k >= 0; --k) {
    if (racks_[static_cast<size_t>(kFirstClosetRack + k)].GetClosetPieceCount() > 0) return k + 1;
  }
  return 0;
}

// Only the first free slot fills, and the rack chooses the category.
void Racks::AddAccessory() { racks_[kAccessoryRack].Refill(true, Rack::kAnyCategory); }

void Racks::CompactAccessoryRack() { racks_[kAccessoryRack].Compact(); }
