/*
 * Owns the level's dressing rooms in a vector indexed by room number. Init sizes the vector from
 * the current level's data and sets up each room. The other members either apply one action to
 * every room or count, collect and pick rooms by their occupancy or readiness.
 */
#include "runway/DressingRooms.h"

#include "platform/win32/CrtRandom.h"
#include "runway/RunwayMode.h"

void DressingRooms::Init() {
  rooms_.clear();
  hurryRoom_ = -1;
  RunwayMode* runway = RunwayMode::GetCurrent();
  const RunwayLevelData* data = runway ? runway->GetLevel().Data() : nullptr;
  const int count = data ? data->numDressingRooms : 0;
  // A missing level or a negative count gives no rooms.
  rooms_.resize(static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < Count(); ++i) rooms_[static_cast<size_t>(i)].Setup(i, 0, 0);
}

void DressingRooms::AttachTo(zs::Item* parent) {
  for (DressingRoom& room : rooms_) room.AttachTo(parent);
}

void DressingRooms::ClearEntries() {
  for (DressingRoom& room : rooms_) room.StoreStyleEntry(StyleEntry());
}

void DressingRooms::FillEmptyRooms() {}

bool DressingRooms::HandleEvent(int32_t kind, zs::Point point) {
  for (DressingRoom& room : rooms_) {
    if (room.HandleEvent(kind, point)) return true;
  }
  return false;
}

int DressingRooms::CountOccupied() const {
  int count = 0;
  for (const DressingRoom& room : rooms_) count += room.IsOccupied() ? 1 : 0;
  return count;
}

// Ready indices are appended, so the caller's vector is not cleared first.
void DressingRooms::CollectReadyRooms(std::vector<int>& rooms) {
  for (int i = 0; i < Count(); ++i) {
    if (rooms_[static_cast<size_t>(i)].IsReady()) rooms.push_back(i);
  }
}

void DressingRooms::PrepareForScoring(const std::vector<int>& rooms) {
  for (int index : rooms) {
    // Indices outside the rooms are skipped.
    if (index >= 0 && index < Count()) GetRoom(index).StopModelAnimations();
  }
}

void DressingRooms::StartHurryUp() {}

void DressingRooms::ClearHurryUp() { hurryRoom_ = -1; }

void DressingRooms::StartDazzle() {
  for (DressingRoom& room : rooms_) room.StartDazzle();
}

void DressingRooms::EndDazzle() {
  for (DressingRoom& room : rooms_) room.EndDazzle();
}

int DressingRooms::PickRandomStyledRoom() const {
  std::vector<int> occupied;
  for (int i = 0; i < Count(); ++i) {
    if (rooms_[static_cast<size_t>(i)].IsOccupied()) occupied.push_back(i);
  }
  if (occupied.empty()) return 0;
  // With rooms 1 and 3 occupied and crt_rand() returning 7, 7 % 2 = 1 picks room 3.
  return occupied[static_cast<size_t>(crt_rand()) % occupied.size()];
}

istring DressingRooms::RandomRoomGender() const {
  // When there are rooms but none is occupied, the pick falls back to room 0 and its gender.
  if (rooms_.empty()) return istring(L"female");
  return rooms_[static_cast<size_t>(PickRandomStyledRoom())].GetStyleEntry().gender;
}

// RUNWAY-DRESSING: the rooms' worn pieces are searched once models wear garments.
RackItem* DressingRooms::FindWornRackItem(int, int) { return nullptr; }
