// A runway level whose rooms hold models to dress: a wardrobe drawn as real pictures with clear
// margins (a top, trousers, shoes and a gown that overlap on the model, a handbag over the top,
// head wear, jewellery, stockings and a man's shirt), rooms with their models on the content and
// helpers that hang a garment on its rack, carry it and drop it on a room through the runway's
// mouse dispatch. Models stand at scale 1, so model pixels are room pixels 43 lower.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runway/rooms/DressingRoom.h"
#include "tests/framework/ResourceFixture.h"
#include "tests/runway/racks/RacksFixture.h"

namespace runwaytest {

class DressingTest : public RacksTest {
 protected:
  void SetUp() override;

  // Defines a new level "dr level N" with one room per gender (each entry's extra attributes appended), makes
  // the runway and starts its racks, drag layer and rooms; every room brings its model in. The
  // level's further elements and city may be given.
  void StartDressing(const std::vector<std::wstring>& genders, const std::string& entryAttributes = "",
                     const std::string& levelElements = "", const std::string& city = "seaside");
  // The same for a board of the given entries (one room each, up to three) and the level's further
  // elements (racks, initial power-ups) after its board.
  void StartDressingLevel(const std::vector<std::string>& entries, const std::string& levelElements,
                          const std::string& city = "seaside");
  DressingRoom& Room(int room) { return runway_->GetDressingRooms().GetRoom(room); }
  // The screen point of a model pixel of the room.
  zs::Point ModelPoint(int room, int x, int y);
  // Hangs the garment on the rack for its type (main, one-piece or accessory) in that slot.
  void Hang(int slot, const std::wstring& name);
  // Hangs the garment, picks it up with a click on its slot and drops it on the room; the drop's
  // dispatch result.
  bool Wear(int room, const std::wstring& name, int slot = 0);
  // A button-down at the screen point through the runway's dispatch, then a frame.
  bool Press(zs::Point point);
  // The item names the room's worn records hold, by clothing type.
  std::array<std::wstring, 15> Worn(int room);
  // The item names hanging (or reserved) in the rack's slots.
  std::vector<std::wstring> Slots(int rack);
  int RackOf(const std::wstring& name) const;
  int Count(const std::wstring& sound) const;

  zs::test::CodecImageLoader codec_;
  int levels_ = 0;
};

}  // namespace runwaytest
