// The runway's dressing rooms: one to three side by side, each holding one style entry and its
// model, and the room that flashes when the level clock runs short (the hurry room).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/istring.h"
#include "runway/RunwayManagerEvent.h"
#include "runway/racks/RackItem.h"
#include "runway/rooms/DressingRoom.h"
#include "shell/geometry/Point.h"

namespace zs {
class Item;
}

class RunwayMode;

class DressingRooms : public RunwayManagerEvent {
 public:
  explicit DressingRooms(RunwayMode& runway) : runway_(runway) {}
  DressingRooms(const DressingRooms&) = delete;
  DressingRooms& operator=(const DressingRooms&) = delete;
  ~DressingRooms() = default;

  // Level start: the level's number of rooms (1 to 3) at their places; with three entries or
  // more on the board each room stores its first entry, so that the racks' first draw sees them.
  void Init();
  void AttachTo(zs::Item* parent);
  // Every room stores the empty entry (a female model, no style).
  void ClearEntries();
  // Every room without a style takes the level's next style entry and brings its model in.
  void FillEmptyRooms();
  // Offers the event to the rooms in index order.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  // The index must be below Count().
  DressingRoom& GetRoom(int index) { return *rooms_[static_cast<size_t>(index)]; }
  const DressingRoom& GetRoom(int index) const { return *rooms_[static_cast<size_t>(index)]; }
  int Count() const { return static_cast<int>(rooms_.size()); }
  int CountOccupied() const;
  // The rooms whose model may be sent together, in the order they walk: the chain's style first.
  // During a model-pairs run these are the dressed models, which no single send may take.
  void CollectReadyRooms(std::vector<int>& rooms) const;
  void PrepareForScoring(const std::vector<int>& rooms);
  // The clock fell to ten seconds: a warning sound, and one occupied room chosen at random
  // flashes until the next model is scored.
  void StartHurryUp();
  void ClearHurryUp();
  // -1 when no room is marked.
  int GetHurryRoom() const { return hurryRoom_; }
  void StartDazzle();
  void EndDazzle();
  void ShowChainLook(const std::wstring& chainStyle);
  // An occupied room drawn at random (index order, rand() % count); 0 when none is occupied.
  int PickRandomStyledRoom() const;
  // The model gender or the style of a room drawn anew by PickRandomStyledRoom; "female" and no
  // style without rooms.
  istring RandomRoomGender() const;
  istring RandomRoomStyle() const;
  // The worn piece recorded from that rack and slot, first room first; null when none.
  RackItem* FindWornRackItem(int rack, int slot);

 private:
  void PresetEntries();

  RunwayMode& runway_;  // the owner
  std::vector<std::unique_ptr<DressingRoom>> rooms_;
  int hurryRoom_ = -1;
};
