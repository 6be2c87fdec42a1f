// The Dazzle power-up: the level clock stands for 30 seconds under the rooms' cycling spotlights
// and sparkles, and a send ends it early.
#include <gtest/gtest.h>

#include <numeric>

#include "framework/modifiers/Modifier.h"
#include "runway/board/BoardRules.h"
#include "tests/runway/powerups/PowerUpsFixture.h"
#include "widgets/modifiers/ModifierQueue.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/particles/ParticleSystemInstance.h"
#include "widgets/text/Label.h"

namespace runwaytest {
namespace {

constexpr zs::Color kWhite{255, 255, 255, 255};

// The timer's Dazzle sparkles, or null.
zs::ParticleRect* TimerSparkles(zs::Label* timer) {
  zs::ParticleRect* found = nullptr;
  for (zs::Item* child : timer->GetChildren()) {
    if (auto* rect = dynamic_cast<zs::ParticleRect*>(child)) {
      EXPECT_EQ(found, nullptr) << "one sparkle item at a time";
      found = rect;
    }
  }
  return found;
}

int StateOfRoomSparkles(DressingRoom& room) {
  zs::ParticleRect* rect = room.GetDazzleParticles();
  zs::ParticleSystemInstance* system = rect ? rect->FindSystem(0) : nullptr;
  return system ? system->GetState() : -1;
}

TEST_F(PowerUpsTest, DazzleAtTwelveSecondsHoldsTheClockForThirtySecondsUnderTheSpotlightColours) {
  StartPowerUps({Entry("Casual", "female"), Entry("Casual", "female")}, Initial({"Dazzle"}));
  TipAnchors();
  ScoreAndResults& board = runway_->GetScoreAndResults();
  ClickId(4000);
  board.SetLevelClockMs(12000);
  board.ShowClock();
  EXPECT_EQ(Count(L"sfx_powerUp_dazzle"), 1);
  EXPECT_TRUE(runway_->GetPowerUpSlots().GetHeldTypes().empty());
  ASSERT_GT(runway_->GetStartDelayMs(), 29900);

  // Each room's spotlight runs twenty bright and dimmed palette steps and a last white one.
  for (int i = 0; i < 2; ++i) {
    zs::Actor& spotlight = Room(i).GetSpotlightFrame();
    ASSERT_EQ(spotlight.GetModifiers().size(), 1u);
    auto* queue = dynamic_cast<zs::ModifierQueue*>(spotlight.GetModifiers()[0]);
    ASSERT_NE(queue, nullptr);
    ASSERT_NE(queue->GetCurrent(), nullptr);
    EXPECT_EQ(queue->GetPendingCount(), 40u);
    EXPECT_EQ(queue->GetCurrent()->GetDuration(), 450);
    EXPECT_LE(StateOfRoomSparkles(Room(i)), zs::kSystemEmitting) << "the room sparkles";
  }
  ASSERT_NE(TimerSparkles(timer_), nullptr);

  const zs::Actor& spotlight = Room(0).GetSpotlightFrame();
  bool hurried = false;
  bool clockStood = true;
  zs::Color afterFirstStep{}, afterSecondStep{};
  for (uint32_t t = 20; t <= 29000; t += 20) {
    Advance(20);
    // Each step begins at the update after the one that ended the step before.
    if (t == 480) afterFirstStep = spotlight.GetColor();
    if (t == 1420) afterSecondStep = spotlight.GetColor();
    if (t == 27000) {
      EXPECT_EQ(spotlight.GetModifiers().size(), 1u) << "still cycling at 27 s";
    }
    hurried = hurried || runway_->GetDressingRooms().GetHurryRoom() >= 0;
    clockStood = clockStood && board.GetLevelClockMs() == 12000 && timer_->GetText() == L"12";
  }
  EXPECT_TRUE(clockStood);
  EXPECT_FALSE(hurried);
  // Palette entry 3 bright, then dimmed to alpha 70.
  EXPECT_EQ(afterFirstStep, (zs::Color{54, 255, 49, 255}));
  EXPECT_EQ(afterSecondStep, (zs::Color{54, 255, 49, 70}));
  EXPECT_TRUE(spotlight.GetModifiers().empty()) << "the colours are done before the clock runs again";
  EXPECT_EQ(spotlight.GetColor(), kWhite);

  // The thirty seconds end: the clock runs on from twelve (the update that ends them ticks), the
  // sparkles stop.
  Advance(1000);
  EXPECT_EQ(runway_->GetStartDelayMs(), 0);
  EXPECT_EQ(board.GetLevelClockMs(), 11000);
  EXPECT_EQ(TimerSparkles(timer_), nullptr);
  EXPECT_EQ(StateOfRoomSparkles(Room(0)), zs::kSystemHeld);
}

TEST_F(PowerUpsTest, ASendEndsTheDazzleAndASecondDazzleStartsItAfresh) {
  StartPowerUps({Entry("Casual", "female")});
  runway_->Dazzle();
  Advance(1000);
  zs::ParticleRect* roomSparkles = Room(0).GetDazzleParticles();
  ASSERT_NE(roomSparkles, nullptr);

  // No show runs in this test, but the Dazzle ends as the models leave.
  runway_->SendModelsToScoring({0});
  EXPECT_EQ(runway_->GetStartDelayMs(), 0);
  EXPECT_EQ(TimerSparkles(timer_), nullptr);
  EXPECT_EQ(StateOfRoomSparkles(Room(0)), zs::kSystemHeld);
  EXPECT_TRUE(Room(0).GetSpotlightFrame().GetModifiers().empty());
  EXPECT_EQ(Room(0).GetSpotlightFrame().GetColor(), kWhite);

  runway_->Dazzle();
  runway_->Dazzle();
  EXPECT_EQ(runway_->GetStartDelayMs(), 30000);
  EXPECT_NE(TimerSparkles(timer_), nullptr);
  EXPECT_EQ(Room(0).GetDazzleParticles(), roomSparkles) << "the room keeps its sparkle item";
  EXPECT_EQ(StateOfRoomSparkles(Room(0)), zs::kSystemEmitting);
  EXPECT_EQ(Room(0).GetSpotlightFrame().GetModifiers().size(), 1u);
}

}  // namespace
}  // namespace runwaytest
