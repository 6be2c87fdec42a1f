// A runway level for the racks' tests: a small wardrobe (female and male tops, bottoms, shoes and
// suits, a suit with a "_below" part, accessories with and without a photo), a level whose racks
// offer them, fake bust pictures of the city, and a live runway with its screen items, built up
// as the level start does. Sounds played are recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/player/PlayerProfile.h"
#include "runway/RunwayMode.h"
#include "tests/model/ModelFixture.h"

namespace runwaytest {

class RacksTest : public modeltest::ModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Defines the level "rk level" with the body of its "racks" element and the level's own
  // attributes, then makes the runway and starts the level with the rooms' genders. The style
  // board's entries may be given; by default each room's gender has a casual entry.
  void StartLevel(const std::string& racks, const std::vector<std::wstring>& roomGenders = {L"female"},
                  const std::string& levelAttributes = "accessoryAppearPt=\"100\"", const std::string& board = "");
  // A runway on the level under the root, its content holding the main rack's item and the
  // closet panel (at closetPanelY_).
  void MakeRunway(const std::wstring& level);
  // An item of the screen under the parent, kept by the test.
  zs::Item* ScreenItem(zs::Item* parent, const wchar_t* name, zs::Point at);
  // Deletes the runway and its screen items, as the end of a test does, so that one test may start
  // another level.
  void DropRunway();
  // The level start of the racks, the closet and the drag layer, then the screen attachment.
  void StartRacks();
  // A mouse event through the runway's manager dispatch.
  bool Mouse(int kind, int x, int y);
  // The centre of a slot of the main rack on screen.
  static zs::Point MainSlotPoint(int slot) { return {slot * 59 + 30, 540}; }

  Racks& TheRacks() { return runway_->GetRacks(); }
  Rack& MainRack() { return runway_->GetRacks().GetRack(Racks::kMainRack); }
  MouseDrugger& Drag() { return runway_->GetMouseDrugger(); }

  // Where the closet panel stands when the racks are attached.
  int closetPanelY_ = 481;
  std::unique_ptr<PlayerProfile> profile_;
  RunwayMode* runway_ = nullptr;
  zs::Item* content_ = nullptr;
  zs::Item* mainRackItem_ = nullptr;
  zs::Item* closetRacks_ = nullptr;
  zs::Item* leftTag_ = nullptr;
  zs::Item* rightTag_ = nullptr;
  std::vector<std::unique_ptr<zs::Item>> screen_;
  std::vector<std::wstring> played_;
};

// The main rack's usual offer: female tops, bottoms and shoes, with frequencies.
extern const char* const kFemaleMainRack;

}  // namespace runwaytest
