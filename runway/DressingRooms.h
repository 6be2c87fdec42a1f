// The runway's dressing rooms: as many as the level asks for, each holding one style entry and
// its model, and the room that flashes when the level clock runs short (the hurry room).
#pragma once

#include <cstdint>
#include <vector>

#include "data/istring.h"
#include "runway/DressingRoom.h"
#include "runway/RackItem.h"
#include "runway/RunwayManagerEvent.h"
#include "shell/Point.h"

namespace zs {
class Item;
}

class DressingRooms : public RunwayManagerEvent {
 public:
  // Level start: the level's number of rooms at their places.
  void Init();
  void AttachTo(zs::Item* parent);
  // Every room stores the empty entry (a female model, no style).
  void ClearEntries();
  // Every room without a style takes the level's next style entry and brings its model in.
  void FillEmptyRooms();
  // Offers the event to the rooms in index order.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  // The index must be below Count().
  DressingRoom& GetRoom(int index) { return rooms_[static_cast<size_t>(index)]; }
  int Count() const { return static_cast<int>(rooms_.size()); }
  int CountOccupied() const;
  // The rooms whose model is ready to be sent.
  void CollectReadyRooms(std::vector<int>& rooms);
  void PrepareForScoring(const std::vector<int>& rooms);
  void StartHurryUp();
  void ClearHurryUp();
  // -1 when no room is marked.
  int GetHurryRoom() const { return hurryRoom_; }
  void StartDazzle();
  void EndDazzle();
  // An occupied room drawn at random (index order, rand() % count); 0 when none is occupied.
  int PickRandomStyledRoom() const;
  // The model gender of a room drawn anew by PickRandomStyledRoom; "female" without rooms.
  istring RandomRoomGender() const;
  // The worn piece recorded from that rack and slot, first room first; null when none.
  RackItem* FindWornRackItem(int rack, int slot);

 private:
  std::vector<DressingRoom> rooms_;
  int hurryRoom_ = -1;
};
