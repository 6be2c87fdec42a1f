// The power-ups on a runway of dressing rooms: the DressingTest wardrobe with scores (a style
// guide whose weights and type multipliers give the garments chosen scores), pictures for every
// power-up, and a runway whose content also holds the power-up panel, the timer and the
// Highlight tags with their labels. The frame clock is the test's.
#pragma once

#include <string>
#include <vector>

#include "tests/runway/rooms/DressingFixture.h"

namespace zs {
class Actor;
class Label;
}  // namespace zs

namespace runwaytest {

class PowerUpsTest : public DressingTest {
 protected:
  void SetUp() override;

  // StartDressingLevel, then the board, the slots (with the level's initial power-ups) and the
  // drag layer's tags bound as the runway screen does it.
  void StartPowerUps(const std::vector<std::string>& entries, const std::string& extras = "");
  // An entry of the board: a style (gender prefix added by the level) and a gender.
  static std::string Entry(const std::string& style, const std::string& gender, const std::string& more = "");
  // The level's initial power-ups by name.
  static std::string Initial(const std::vector<std::string>& names);
  // Moves the frame clock on and runs one update of the tree.
  void Advance(uint32_t ms);
  // A click of the id posted as a button posts it, delivered at the next update.
  void ClickId(int32_t id);
  // The resource id an actor shows; empty when none.
  static std::wstring AnimOf(const zs::Actor& actor);
  zs::Label* Tag(const wchar_t* name) const;
  // The anchors of the tips queued so far, in order (they are shown and closed one by one).
  std::vector<zs::Point> TipAnchors();

  uint32_t now_ = 1000;
  zs::Label* timer_ = nullptr;
  zs::Item* panel_ = nullptr;
};

}  // namespace runwaytest
