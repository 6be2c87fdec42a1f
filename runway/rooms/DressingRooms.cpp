/*
 * Builds and runs the runway's row of dressing rooms. Init sizes the row from the level data,
 * places each DressingRoom, and seeds style entries from the level board. Afterwards the owning
 * RunwayMode drives the rooms through this class: it refills empty rooms from the score keeper's
 * entry queue, passes input events along, gathers the ready rooms in walking order, and runs the
 * hurry-up and dazzle effects. The only state kept here besides the rooms is hurryRoom_, the
 * marked room's index, or -1 when none is marked.
 */
#include "runway/rooms/DressingRooms.h"

#include <optional>
#include <string>

#include "data/catalog/CatalogIds.h"
#include "game/GameSoundDirector.h"
#include "platform/win32/CrtRandom.h"
#include "runway/RunwayMode.h"
#include "runway/rooms/RoomRules.h"
#include "shell/system/TextConvert.h"

void DressingRooms::Init() {
  hurryRoom_ = -1;
  const RunwayLevelData* data = runway_.GetLevel().Data();
  // A level without data asks for 0 rooms, which ClampRoomCount raises to 1 and logs. So the row
  // always has 1 to 3 rooms after Init.
  const int count = RoomRules::ClampRoomCount(data ? data->numDressingRooms : 0, runway_.GetLevelName());
  rooms_.clear();
  // For a clamped count, RoomPlaces returns exactly count x positions, so places[i] below exists
  // for every room.
  const std::vector<int> places = RoomRules::RoomPlaces(count);
  for (int i = 0; i < count; ++i) {
    rooms_.push_back(std::make_unique<DressingRoom>(runway_));
    rooms_.back()->Setup(i, places[static_cast<size_t>(i)], 0);
  }
  // This runs after the rooms are built because it reaches them through GetRoom(i) for each i
  // below Count().
  PresetEntries();
}

void DressingRooms::PresetEntries() {
  const RunwayLevel& level = runway_.GetLevel();
  // Count() is at most 3, so with three or more board entries each room index has an entry. With
  // fewer, the rooms keep what Setup gave them.
  if (level.StyleEntryCount() < 3) return;
  for (int i = 0; i < Count(); ++i) {
    const StyleEntry entry = level.GetStyleEntry(i);
    if (!entry.style.empty()) GetRoom(i).StoreStyleEntry(entry);
  }
}

void DressingRooms::AttachTo(zs::Item* parent) {
  for (auto& room : rooms_) room->AttachTo(parent);
}

void DressingRooms::ClearEntries() {
  for (auto& room : rooms_) room->StoreStyleEntry(StyleEntry());
}

void DressingRooms::FillEmptyRooms() {
  for (auto& room : rooms_) {
    if (room->IsOccupied()) continue;
    // The queue is read once per empty room in index order. With rooms 0 and 2 empty, room 0 takes
    // the earlier entry.
    const StyleEntry entry = runway_.GetScoreAndResults().NextStyleEntry();
    // Old animations are stopped before the new entry is set, so the entrance starts cleanly.
    room->StopModelAnimations();
    room->SetStyleEntry(entry);
    room->StartModelEntrance();
  }
}

bool DressingRooms::HandleEvent(int32_t kind, zs::Point point) {
  for (auto& room : rooms_) {
    if (room->HandleEvent(kind, point)) return true;
  }
  return false;
}

int DressingRooms::CountOccupied() const {
  int count = 0;
  for (const auto& room : rooms_) count += room->IsOccupied() ? 1 : 0;
  return count;
}

void DressingRooms::CollectReadyRooms(std::vector<int>& rooms) const {
  std::vector<std::optional<std::wstring>> styles;
  for (const auto& room : rooms_) {
    // A pairs run holds single models back, not the send-all buttons that send them together.
    styles.push_back(room->IsDressedToWalk() ? std::optional<std::wstring>(room->GetStyleName()) : std::nullopt);
  }
  // The list has one slot per room, nullopt where the model is not ready, so the indices
  // WalkingOrder returns are room indices. The caller's vector is replaced, not appended to.
  rooms = RoomRules::WalkingOrder(styles, runway_.GetScoreAndResults().GetChainStyle());
}

void DressingRooms::PrepareForScoring(const std::vector<int>& rooms) {
  for (int index : rooms) {
    // Indices outside the row are skipped, not rejected.
    if (index >= 0 && index < Count()) GetRoom(index).StopModelAnimations();
  }
}

void DressingRooms::StartHurryUp() {
  std::vector<int> occupied;
  for (int i = 0; i < Count(); ++i) {
    if (GetRoom(i).IsOccupied()) occupied.push_back(i);
  }
  // No model to hurry: no warning either (the runway asks again every frame until one is marked).
  if (occupied.empty()) return;
  if (HasGameSoundDirector()) {
    // The sound name ends in 0 or 1, chosen at random.
    GetGameSoundDirector().play(L"sfx_hurry_" + zs::IntToText(crt_rand() % 2), -1.0f, std::wstring());
  }
  // Only occupied rooms can be marked. On the early return above, hurryRoom_ keeps its previous
  // value.
  hurryRoom_ = occupied[static_cast<size_t>(crt_rand()) % occupied.size()];
  GetRoom(hurryRoom_).StartHurryFlash();
}

void DressingRooms::ClearHurryUp() {
  // The range check keeps -1 and any index beyond the current row from reaching GetRoom.
  if (hurryRoom_ >= 0 && hurryRoom_ < Count()) GetRoom(hurryRoom_).EndHurryFlash();
  hurryRoom_ = -1;
}

void DressingRooms::StartDazzle() {
  for (auto& room : rooms_) room->StartDazzle();
}

void DressingRooms::EndDazzle() {
  for (auto& room : rooms_) room->EndDazzle();
  // The hurry mark outlasts a dazzle: the marked room's flash is started again after every room's
  // dazzle ends.
  if (hurryRoom_ >= 0 && hurryRoom_ < Count()) GetRoom(hurryRoom_).StartHurryFlash();
}

void DressingRooms::ShowChainLook(const std::wstring& chainStyle) {
  for (auto& room : rooms_) room->ShowChainLook(chainStyle);
}

int DressingRooms::PickRandomStyledRoom() const {
  std::vector<int> occupied;
  for (int i = 0; i < Count(); ++i) {
    if (GetRoom(i).IsOccupied()) occupied.push_back(i);
  }
  // 0 is also returned when the row is empty, which is why the callers below check the index
  // against Count().
  if (occupied.empty()) return 0;
  return occupied[static_cast<size_t>(crt_rand()) % occupied.size()];
}

istring DressingRooms::RandomRoomGender() const {
  const int room = PickRandomStyledRoom();
  // The index is either an occupied room or 0, so the check fails only when there are no rooms at
  // all.
  return room < Count() ? GetRoom(room).GetGender() : kGenderFemale;
}

istring DressingRooms::RandomRoomStyle() const {
  const int room = PickRandomStyledRoom();
  return room < Count() ? GetRoom(room).GetStyleEntry().style : istring();
}

RackItem* DressingRooms::FindWornRackItem(int rack, int slot) {
  for (auto& room : rooms_) {
    if (RackItem* worn = room->FindWornRackItem(rack, slot)) return worn;
  }
  return nullptr;
}
