// A runway level set up as the runway screen does it, without the screen script: the level is
// defined in the registry, the runway binds it, its content holds the score board's items, and
// SetupDone fills the rooms. Sounds played through the game's director are recorded; a player
// profile allows every tutorial tip.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/player/PlayerProfile.h"
#include "runway/RunwayMode.h"
#include "tests/framework/ScriptFixture.h"

namespace runwaytest {

class RoomsTest : public zs::itemtest::ScriptTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A "level" element of the name with the attributes and the "StyleBoard" entries given; the
  // stars are 100 to 500 for the level and 50 to 250 for an outfit.
  void DefineLevel(const std::wstring& name, const std::wstring& attributes, const std::wstring& board);
  // A runway on the level, its city pictures' actors and its content with the board items, set
  // up and playing (state 101)
  // at frame time 1000. The model descriptions are "desc0", "desc1", ... in board order.
  RunwayMode* StartRunway(const std::wstring& level);
  // Moves the frame clock on and runs one update of the tree.
  void Advance(uint32_t ms);
  zs::Item* Content() const;
  // An item of the runway's content by name and type, or null.
  template <typename T>
  T* Find(const std::wstring& name) const {
    return dynamic_cast<T*>(Content() ? Content()->FindItem(name) : nullptr);
  }
  // The first queued tip shown: its anchor, or (-1, -1) when none was queued.
  zs::Point ShowFirstTip();
  // Dresses the room's model: shoes plus a one-piece, or plus a top and a bottom.
  void Dress(int room, bool onePiece);

  RunwayMode* runway_ = nullptr;
  std::unique_ptr<PlayerProfile> profile_;
  std::vector<std::wstring> played_;
  uint32_t now_ = 1000;
};

}  // namespace runwaytest
