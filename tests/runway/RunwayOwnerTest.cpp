// Two runways alive at once (a test's, or the designer's beside the game's): what the player does
// on one runway acts on that runway, whichever was made last.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/DressedModelActor.h"
#include "runway/RunwayMode.h"
#include "tests/runway/powerups/PowerUpsFixture.h"

namespace runwaytest {
namespace {

// Each case starts the fixture's runway, then creates a newer runway that becomes the live one. It
// then acts through the older runway and checks that only the older one changed.
TEST_F(PowerUpsTest, AnOlderRunwaysActionsStayOnItWhileANewerOneLives) {
  const struct {
    const char* what;
    std::function<void()> act;
    std::function<void(RunwayMode& own, RunwayMode& newer)> check;
  } cases[] = {
      {"a garment dropped on a room dresses that room's model",
       [this] { EXPECT_TRUE(Wear(0, L"dr_tee_item")); },
       [](RunwayMode& own, RunwayMode& newer) {
         EXPECT_EQ(own.GetDressingRooms().GetRoom(0).GetModel()->GetTop(), L"dr_tee_item");
         EXPECT_FALSE(own.GetMouseDrugger().IsDragging());
         EXPECT_FALSE(newer.GetMouseDrugger().IsDragging());
       }},
      {"a power-up used stops its own runway's clock",
       [this] { runway_->GetPowerUpSlots().Use(0); },
       [](RunwayMode& own, RunwayMode& newer) {
         // The used power-up sets a 30000 ms start delay on the runway it was used on; the newer
         // runway stays at 0.
         EXPECT_EQ(own.GetStartDelayMs(), 30000);
         EXPECT_EQ(newer.GetStartDelayMs(), 0);
       }},
      {"a scored model's power-up joins its runway's slots",
       [this] { Room(0).OnScored(150); },
       [](RunwayMode& own, RunwayMode& newer) {
         // Room 0 scores 150 against outfit thresholds of 50 to 250. The older runway's slots then
         // hold two of type 0, while the newer runway holds none.
         EXPECT_EQ(own.GetPowerUpSlots().GetHeldTypes(), (std::vector<int>{0, 0}));
         EXPECT_EQ(newer.GetPowerUpSlots().HeldCount(), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartPowerUps({Entry("Casual", "female", "powerUp=\"Dazzle\"")},
                  Initial({"Dazzle"}) +
                      "<outfitStarPoints><star score=\"50\"/><star score=\"100\"/><star score=\"150\"/>"
                      "<star score=\"200\"/><star score=\"250\"/></outfitStarPoints>");
    const auto newer = std::make_unique<RunwayMode>();
    c.act();
    c.check(*runway_, *newer);
    // DropRunway runs before newer leaves scope at the end of the iteration.
    DropRunway();
  }
}

}  // namespace
}  // namespace runwaytest
