// The power-up slots: what a level starts with, using a slot, the pictures, the seventh power-up
// and the tips; the factory's table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/player/PlayerProfile.h"
#include "platform/win32/Utf8.h"
#include "runway/powerups/CreatePowerUp.h"
#include "tests/runway/powerups/PowerUpsFixture.h"

namespace runwaytest {
namespace {

// Each id from 0 to 8 has its own picture. The four shuffles (ids 1 to 4) share one sound.
TEST(CreatePowerUp, MakesTheNineKindsByTypeIdAndNothingForAnyOtherId) {
  const struct {
    int id;
    const wchar_t* image;
    const wchar_t* sound;
  } kinds[] = {
      {0, L"runway_powerUp_dazzle", L"sfx_powerUp_dazzle"},
      {1, L"runway_powerUp_shuffleAll", L"sfx_powerUp_Shuffle"},
      {2, L"runway_powerUp_shuffleTops", L"sfx_powerUp_Shuffle"},
      {3, L"runway_powerUp_shuffleBottoms", L"sfx_powerUp_Shuffle"},
      {4, L"runway_powerUp_shuffleShoes", L"sfx_powerUp_Shuffle"},
      {5, L"runway_powerUp_matchPieces", L"sfx_powerUp_GetMatching"},
      {6, L"runway_powerUp_swapStyle", L"sfx_powerUp_swapstyle"},
      {7, L"runway_powerUp_superModel", L"sfx_powerUp_superModel"},
      {8, L"runway_powerUp_highlight", L"sfx_powerUp_highlight"},
  };
  for (const auto& kind : kinds) {
    // The power-ups are made with no runway, so Use is expected to do nothing here.
    const auto powerUp = CreatePowerUp(kind.id, nullptr);
    ASSERT_NE(powerUp, nullptr) << kind.id;
    EXPECT_EQ(powerUp->GetTypeId(), kind.id);
    EXPECT_EQ(powerUp->GetImageName(), kind.image);
    EXPECT_EQ(powerUp->GetSoundName(), kind.sound);
    // Without a runway there is nothing to act on.
    powerUp->Use();
  }
  // Ids below 0 or above 8 yield null, including ids just past the end of the table.
  for (int id : {-1, 9, 10, 11, 12, 1000}) EXPECT_EQ(CreatePowerUp(id, nullptr), nullptr) << id;
}

// Ten names are given. Nonsense and MoreTime add nothing, which leaves eight known ones. Only the
// first six known ones are held, in the order given, so ShuffleTops and ShuffleBottoms are lost.
TEST_F(PowerUpsTest, EightInitialPowerUpsLeaveSixInTheSlotsAndUnknownNamesAddNothing) {
  StartPowerUps({Entry("Casual", "female")},
                Initial({"Dazzle", "GetMatching", "MoreTime", "SwapStyle", "Nonsense", "SuperModel", "Highlight",
                         "ShuffleAll", "ShuffleTops", "ShuffleBottoms"}));
  PowerUpSlots& slots = runway_->GetPowerUpSlots();
  // GetMatching becomes type 5, shown with the matchPieces picture.
  EXPECT_EQ(slots.GetHeldTypes(), (std::vector<int>{0, 5, 6, 7, 8, 1}));
  const std::vector<std::wstring> images = {L"runway_powerUp_dazzle",     L"runway_powerUp_matchPieces",
                                            L"runway_powerUp_swapStyle",  L"runway_powerUp_superModel",
                                            L"runway_powerUp_highlight",  L"runway_powerUp_shuffleAll"};
  // The slots form a grid of three columns 31 apart (x 9, 40, 71) and two rows 33 apart (y 9, 42).
  const zs::Point places[] = {{9, 9}, {40, 9}, {71, 9}, {9, 42}, {40, 42}, {71, 42}};
  for (int i = 0; i < PowerUpSlots::kSlotCount; ++i) {
    SCOPED_TRACE(i);
    zs::Button& button = slots.GetButton(i);
    EXPECT_TRUE(button.IsVisible());
    EXPECT_EQ(AnimOf(button), images[static_cast<size_t>(i)]);
    EXPECT_EQ(button.GetPosition(), places[i]);
    // Each click id is 4000 plus the slot index, which is why ClickId(4001) below uses the second
    // slot.
    EXPECT_EQ(button.GetClickID(), 4000 + i);
    EXPECT_EQ(button.GetParent(), panel_);
    EXPECT_EQ(AnimOf(slots.GetSlotBack(i)), L"runway_power_ups_slot");
    EXPECT_EQ(slots.GetSlotBack(i).GetPosition(), places[i]);
    EXPECT_LT(slots.GetSlotBack(i).GetPriority(), button.GetPriority()) << "the back is drawn under its button";
  }
  // The first Dazzle, MatchPieces, SwapStyle, SuperModel and Highlight each get their tip at
  // their button, the shuffle none; dropping the seventh tells of the limit.
  const std::vector<zs::Point> tips = TipAnchors();
  // The five tips sit at their buttons offset by (702, 57); for example, slot 0 at (9, 9) gives
  // (711, 66). The final (690, 85) is the limit tip for the dropped seventh.
  EXPECT_EQ(tips, (std::vector<zs::Point>{{711, 66}, {742, 66}, {773, 66}, {711, 99}, {742, 99}, {690, 85}}));
}

// The slots hold ShuffleTops 2, Highlight 8, SwapStyle 6 and ShuffleBottoms 3. Using slot 1
// removes the Highlight, moves SwapStyle and ShuffleBottoms into slots 1 and 2, and hides slot 3.
TEST_F(PowerUpsTest, UsingTheSecondOfFourMovesTheLaterOnesDownAndHidesTheRest) {
  StartPowerUps({Entry("Casual", "female")}, Initial({"ShuffleTops", "Highlight", "SwapStyle", "ShuffleBottoms"}));
  PowerUpSlots& slots = runway_->GetPowerUpSlots();
  ClickId(4001);
  EXPECT_EQ(slots.GetHeldTypes(), (std::vector<int>{2, 6, 3}));
  EXPECT_EQ(Count(L"sfx_powerUp_highlight"), 1);
  EXPECT_TRUE(Drag().IsHighlightMode()) << "the Highlight was used";
  EXPECT_EQ(AnimOf(slots.GetButton(1)), L"runway_powerUp_swapStyle");
  EXPECT_EQ(AnimOf(slots.GetButton(2)), L"runway_powerUp_shuffleBottoms");
  for (int i = 0; i < PowerUpSlots::kSlotCount; ++i) EXPECT_EQ(slots.GetButton(i).IsVisible(), i < 3) << i;

  // Slots past the held ones, and indices outside the panel, do nothing.
  played_.clear();
  // Slot indices 3 and 5 lie past the three held power-ups, 6 and 100 lie past the panel, and -1
  // lies before it. Clearing played_ first means any sound they played would show.
  for (int slot : {3, 5, 6, -1, 100}) slots.Use(slot);
  ClickId(4005);
  EXPECT_EQ(slots.GetHeldTypes(), (std::vector<int>{2, 6, 3}));
  EXPECT_TRUE(played_.empty());
}

// The shoe shuffle picture takes a _male suffix in a men's level. Each room's icon uses the same
// picture as the slot.
TEST_F(PowerUpsTest, TheShoeShufflesPictureAndTheRoomsIconFollowTheLevel) {
  const struct {
    const char* gender;
    const wchar_t* shoes;
  } cases[] = {{"male", L"runway_powerUp_shuffleShoes_male"}, {"female", L"runway_powerUp_shuffleShoes"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gender);
    // Each entry's powerUp attribute decides its room's icon. Room 1's MoreTime has no power-up,
    // so that icon stays hidden.
    StartPowerUps({Entry("Casual", c.gender, "powerUp=\"ShuffleShoes\""), Entry("Casual", c.gender, "powerUp=\"MoreTime\"")},
                  Initial({"ShuffleShoes"}));
    EXPECT_EQ(AnimOf(runway_->GetPowerUpSlots().GetButton(0)), c.shoes);
    EXPECT_TRUE(Room(0).GetPowerUpIcon().IsVisible());
    EXPECT_EQ(AnimOf(Room(0).GetPowerUpIcon()), c.shoes);
    EXPECT_FALSE(Room(1).GetPowerUpIcon().IsVisible()) << "MoreTime has no power-up";
    // The runway is dropped before the next case starts a new one.
    DropRunway();
  }
}

// The star thresholds run 50 to 250 in steps of 50. A score of 149 clears only two of them, while
// 150 clears three. So only room 1's Dazzle (type 0) is added, and room 0's Highlight never is.
TEST_F(PowerUpsTest, AModelScoredForThreeOutfitStarsAddsItsEntrysPowerUp) {
  StartPowerUps({Entry("Casual", "female", "powerUp=\"Highlight\""), Entry("Casual", "female", "powerUp=\"Dazzle\"")},
                "<outfitStarPoints><star score=\"50\"/><star score=\"100\"/><star score=\"150\"/>"
                "<star score=\"200\"/><star score=\"250\"/></outfitStarPoints>");
  Room(0).OnScored(149);
  EXPECT_TRUE(runway_->GetPowerUpSlots().GetHeldTypes().empty()) << "two stars";
  Room(1).OnScored(150);
  EXPECT_EQ(runway_->GetPowerUpSlots().GetHeldTypes(), std::vector<int>{0});
  EXPECT_TRUE(runway_->GetPowerUpSlots().GetButton(0).IsVisible());
}

// Six ShuffleAll fill every slot, so the Dazzle added as a seventh is dropped. The limit tip
// appears only while ModelsRemaining is 2, not 1.
TEST_F(PowerUpsTest, ASeventhIsDroppedWithATipOnlyWhileMoreThanOneModelRemains) {
  const struct {
    int entriesBegun;  // style entries taken from the board besides the room's
    bool tip;
  } cases[] = {{0, true}, {1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entriesBegun);
    StartPowerUps({Entry("Casual", "female")}, Initial({"ShuffleAll", "ShuffleAll", "ShuffleAll", "ShuffleAll",
                                                        "ShuffleAll", "ShuffleAll"}));
    // One NextStyleEntry takes ModelsRemaining from 2 to 1 in the second case.
    for (int i = 0; i < c.entriesBegun; ++i) runway_->GetScoreAndResults().NextStyleEntry();
    const int remaining = runway_->GetScoreAndResults().ModelsRemaining();
    ASSERT_EQ(remaining, c.tip ? 2 : 1);
    profile_->SetTutorTrigger(10, true);
    TipAnchors();
    runway_->GetPowerUpSlots().Add(0);
    EXPECT_EQ(runway_->GetPowerUpSlots().GetHeldTypes(), std::vector<int>(6, 1)) << "the Dazzle is lost";
    // The expected anchor is the same (690, 85) at which the limit tip appeared in the
    // eight-power-up test.
    const std::vector<zs::Point> expected = c.tip ? std::vector<zs::Point>{{690, 85}} : std::vector<zs::Point>{};
    EXPECT_EQ(TipAnchors(), expected);
    DropRunway();
  }
}

}  // namespace
}  // namespace runwaytest
