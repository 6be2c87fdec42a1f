// The real game's power-ups under the real window: the demo level with eight initial power-ups
// shows six in its panel, a click on the Dazzle's picture holds the clock, and a SuperModel
// clicked and then given to a model marks it; the panel's pictures move along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunwayGameFixture.h"
#include "framework/TypeIds.h"
#include "framework/modifiers/Modifier.h"
#include "model/DressedModelActor.h"
#include "runway/RunwayMode.h"

namespace {

using zs::apptest::BootStep;

// The slot panel's place on the runway screen.
const zs::Point kPanel{686, 41};
constexpr int kLevelWithEightPowerUps = 3;  // "1 4"

class PowerUpsRun : public zs::apptest::RunwayGame {
 protected:
  static RunwayMode* Runway() { return dynamic_cast<RunwayMode*>(GetRunwayMode()); }
  // The middle of slot i's picture on screen.
  static zs::Point SlotCentre(int i) { return kPanel + zs::Point(i % 3 * 31 + 9 + 15, i / 3 * 33 + 9 + 15); }
  // The presented frame's pixel near the bottom of slot i's round picture, off its glyph, as RGB.
  static uint32_t SlotTile(int i) {
    const zs::Point at = SlotCentre(i) + zs::Point(0, 12);
    return PixelAt(at.x, at.y) & 0xFFFFFF;
  }
  static int Red(uint32_t rgb) { return static_cast<int>(rgb >> 16 & 0xFF); }
  static int Green(uint32_t rgb) { return static_cast<int>(rgb >> 8 & 0xFF); }
};

TEST_F(PowerUpsRun, SixOfEightPowerUpsShowAndADazzleAndASuperModelWorkFromTheirPictures) {
  QuickBoot();
  // The Dazzle holds the clock for 30 s of game time, which the two seconds' frames must not
  // outlast on a loaded machine.
  UseFrameClock(kWaitingFrameRate);
  std::vector<int> heldAtStart, heldAfterDazzle, heldAtEnd;
  uint32_t dazzleTile = 0, matchTile = 0;
  std::wstring clockAtDazzle, clockLater;
  int settle = 0, wait = 0, redrawn = 0;
  bool superModel = false;
  int outlines = 0;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [] { StartRunwayAt(0, kLevelWithEightPowerUps, true); }},
      {"the runway plays", [] { return RunwayPlays(); }, {}},
      EveryStyleCardRead(),
      {"the models have walked in", [&] { return ++settle > kWaitingFrameRate; },
       [&] {
         heldAtStart = Runway()->GetPowerUpSlots().GetHeldTypes();
         dazzleTile = SlotTile(0);
         MovePointer(SlotCentre(0).x, SlotCentre(0).y);
       }},
      {"the pointer is over the Dazzle", [] { return true; }, [] { Click(SlotCentre(0).x, SlotCentre(0).y); }, 1},
      {"the Dazzle holds the clock", [] { return Runway()->GetStartDelayMs() > 0; },
       [&] {
         heldAfterDazzle = Runway()->GetPowerUpSlots().GetHeldTypes();
         clockAtDazzle = TimerText();
       },
       30},
      {"two seconds later", [&] { return ++wait > 2 * kWaitingFrameRate; },
       [&] {
         clockLater = TimerText();
         MovePointer(SlotCentre(2).x, SlotCentre(2).y);
       },
       200},
      {"the pointer is over the SuperModel", [] { return true; }, [] { Click(SlotCentre(2).x, SlotCentre(2).y); }, 1},
      {"the SuperModel waits for a model", [] { return Runway()->targetPowerUpPending; }, {}, 30},
      // The runway's hint to choose a model fades in.
      {"the hint shows", [] { return AlphaOf(L"runway_powerUp_choose_model") == 255; },
       [] {
         const zs::Rect& room = Runway()->GetDressingRooms().GetRoom(0).GetArea();
         MovePointer(room.x + room.width / 2, 250);
       },
       60},
      {"the pointer is over the first model", [] { return true; },
       [] {
         const zs::Rect& room = Runway()->GetDressingRooms().GetRoom(0).GetArea();
         Click(room.x + room.width / 2, 250);
       },
       1},
      {"the model is a super model", [] { return !Runway()->targetPowerUpPending; },
       [&] {
         DressingRoom& room = Runway()->GetDressingRooms().GetRoom(0);
         superModel = room.IsSuperModel();
         for (const zs::Modifier* modifier : room.GetModel()->GetModifiers()) {
           outlines += modifier->IsKindOf(zs::kTypeOutlineParticleModifier2) ? 1 : 0;
         }
         heldAtEnd = Runway()->GetPowerUpSlots().GetHeldTypes();
         MovePointer(150, 150);
       },
       30},
      // The frame presented last was drawn before this update: a few more show the new panel.
      {"the panel is drawn again", [&] { return ++redrawn > 10; }, [&] { matchTile = SlotTile(0); }, 30},
  };
  const bool ran = RunSteps(steps);
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_EQ(heldAtStart, (std::vector<int>{0, 5, 6, 7, 8, 1})) << "eight listed, the first six held";
  EXPECT_EQ(heldAfterDazzle, (std::vector<int>{5, 6, 7, 8, 1}));
  EXPECT_EQ(heldAtEnd, (std::vector<int>{5, 6, 8, 1}));
  EXPECT_FALSE(clockAtDazzle.empty());
  EXPECT_EQ(clockLater, clockAtDazzle) << "the clock stands under the Dazzle";
  EXPECT_TRUE(superModel);
  EXPECT_EQ(outlines, 1);
  // The Dazzle's round picture is magenta, MatchPieces' (now first) green.
  EXPECT_GT(Red(dazzleTile), Green(dazzleTile) + 50) << std::hex << dazzleTile;
  EXPECT_GT(Green(matchTile), Red(matchTile) + 40) << std::hex << matchTile;
}

}  // namespace
