// The power-ups that wait for a dressing room: given back when nothing takes them, SuperModel's
// mark and sparkle, MatchPieces' choice of garments and SwapStyle's list.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/TypeIds.h"
#include "framework/modifiers/Modifier.h"
#include "model/DressedModelActor.h"
#include "platform/win32/Utf8.h"
#include "shell/Event.h"
#include "tests/runway/powerups/PowerUpsFixture.h"
#include "widgets/controls/Button.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/particles/ParticleSystemInstance.h"
#include "widgets/text/Label.h"

namespace runwaytest {
namespace {

// Counts the item's modifiers of the outline particle kind. The SuperModel test expects exactly
// one after each of two uses and none after scoring, so a second outline stacked by a repeat use
// shows up here.
int OutlineModifiers(const zs::Item& item) {
  int count = 0;
  for (const zs::Modifier* modifier : item.GetModifiers()) {
    count += modifier->IsKindOf(zs::kTypeOutlineParticleModifier2) ? 1 : 0;
  }
  return count;
}

// Index of the first held slot whose type matches, or -1 when none does. The held list changes
// between rounds, since a taken power-up comes back at the end, so the slot is looked up anew each
// time.
int SlotOf(const std::vector<int>& held, int type) {
  for (size_t i = 0; i < held.size(); ++i) {
    if (held[i] == type) return static_cast<int>(i);
  }
  return -1;
}

// Each round takes the waiting power-up from its slot, checks that the runway holds it as pending,
// then presses a place that cannot take it and expects it back in the slots with every waiting
// state undone.
TEST_F(PowerUpsTest, ATargetPowerUpThatNothingTakesGoesBackToTheEndOfTheSlots) {
  StartPowerUps({Entry("Casual", "female"), Entry("Casual", "female")}, Initial({"SuperModel", "Dazzle"}));
  Hang(0, L"dr_tee_item");
  Room(1).SetStyleEntry(StyleEntry());  // room 1 shows no model
  PowerUpSlots& slots = runway_->GetPowerUpSlots();
  const struct {
    const char* where;
    zs::Point at;
  } clicks[] = {
      {"the floor", {150, 150}},
      {"a garment on the rack", MainSlotPoint(0)},
      {"a room without a model", {Room(1).GetArea().x + 70, 250}},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.where);
    // The slot button ids run from kFirstClickId by index. In the first round the list is in
    // Initial's order; from the second round on it is {0, 7}, so the index of type 7 is 1.
    ClickId(PowerUpSlots::kFirstClickId + SlotOf(slots.GetHeldTypes(), 7));
    ASSERT_TRUE(runway_->targetPowerUpPending);
    EXPECT_EQ(runway_->pendingPowerUpType, 7);
    // Taking it leaves only the other held power-up, type 0, in the slots.
    EXPECT_EQ(slots.GetHeldTypes(), std::vector<int>{0});
    zs::Button* cursor = Drag().GetCursorButton();
    EXPECT_TRUE(cursor->IsVisible());
    EXPECT_EQ(AnimOf(*cursor), L"runway_powerUp_superModel");
    // The racks take no event meanwhile: the garment is not lit and not picked up.
    EXPECT_FALSE(Mouse(zs::kEventMouseMotion, MainSlotPoint(0).x, MainSlotPoint(0).y));
    EXPECT_EQ(MainRack().GetSlot(0).root->GetAlpha(), 255);

    // Press returns false because nothing took the click. The power-up is still given back,
    // appended at the end of the list, giving {0, 7} whatever slot it came from.
    EXPECT_FALSE(Press(c.at));
    EXPECT_EQ(slots.GetHeldTypes(), (std::vector<int>{0, 7}));
    EXPECT_FALSE(runway_->targetPowerUpPending);
    EXPECT_EQ(runway_->pendingPowerUpType, -1);
    EXPECT_FALSE(cursor->IsVisible());
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_FALSE(Room(0).IsSuperModel());
    EXPECT_FALSE(Room(1).IsSuperModel());
  }
}

TEST_F(PowerUpsTest, SuperModelTwiceSparklesOnceAndTheScoreTakesTheMarkAway) {
  StartPowerUps({Entry("Casual", "female")}, Initial({"SuperModel", "SuperModel"}));
  DressedModelActor& model = *Room(0).GetModel();
  // The remaining SuperModel moves up to the first slot once the first is spent, so both uses
  // click kFirstClickId.
  for (int use = 0; use < 2; ++use) {
    SCOPED_TRACE(use);
    ClickId(PowerUpSlots::kFirstClickId);
    EXPECT_TRUE(Press(ModelPoint(0, 50, 150)));
    EXPECT_TRUE(Room(0).IsSuperModel());
    // A second use must not add another outline: the count stays 1 after both rounds.
    EXPECT_EQ(OutlineModifiers(model), 1);
    zs::ParticleRect* sparkle = Room(0).GetSuperModelSparkle();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->GetParent(), &Room(0).GetRoomItem());
    EXPECT_EQ(sparkle->GetPriority(), 20000);
    // The sparkle hangs on the room item at priority 20000 and runs system 0 from template 12. A
    // state up to kSystemEmitting in the enum's order counts as running.
    ASSERT_NE(sparkle->FindSystem(0), nullptr);
    EXPECT_EQ(sparkle->FindSystem(0)->GetTemplateId(), 12);
    EXPECT_LE(sparkle->FindSystem(0)->GetState(), zs::kSystemEmitting);
  }
  // Each use plays both sounds, so two uses give two of each even though only one outline and one
  // sparkle remain.
  EXPECT_EQ(Count(L"sfx_powerUp_superModel"), 2);
  EXPECT_EQ(Count(L"sfx_powerUp_received"), 2);

  // Kept before scoring so the same pointer can be compared after it.
  zs::ParticleRect* sparkle = Room(0).GetSuperModelSparkle();
  // Scoring clears the mark and the outline, but the sparkle item stays and only its system moves
  // to kSystemHeld.
  Room(0).OnScored(0);
  EXPECT_FALSE(Room(0).IsSuperModel());
  EXPECT_EQ(OutlineModifiers(model), 0);
  EXPECT_EQ(Room(0).GetSuperModelSparkle(), sparkle) << "the sparkle item stays in the room";
  EXPECT_EQ(sparkle->FindSystem(0)->GetState(), zs::kSystemHeld);
}

// The worn item names by clothing type 1 to 4.
std::array<std::wstring, 4> Pieces(const std::array<std::wstring, 15>& worn) { return {worn[1], worn[2], worn[3], worn[4]}; }

// The fixture's style guide gives a top 120, a bottom 90, shoes 50 and the suits 210 or 211. A
// one-piece wins only when it scores above the top and bottom together: 210 does not beat 120 + 90
// = 210, while 211 does. Equal garments go by the lower slot, garments of the other gender count
// for nothing, and replaced worn pieces go back onto the racks.
TEST_F(PowerUpsTest, MatchPiecesWearsTheBestPiecesOfTheModelsGenderAndGivesBackWhatTheyReplace) {
  struct Hung {
    int slot;
    const wchar_t* name;
  };
  // In the expected racks, "*" marks a slot that is empty yet still names a garment, which is how
  // a slot reads once its garment is on the model.
  const struct Case {
    const char* what;
    const char* gender;
    std::vector<Hung> worn;     // put on first, from these slots
    std::vector<Hung> hanging;  // then hung (a suit on the one-piece rack's slot 0)
    std::array<std::wstring, 4> expected;  // top, bottom, shoes, one-piece
    std::vector<std::wstring> mainRack;    // slots 0 to 5 afterwards ("*" for a reserved slot)
    std::wstring onePieceRack;
  } cases[] = {
      {"210 is not above 120 + 90",
       "female",
       {},
       {{0, L"pu_top120_item"}, {1, L"pu_bottom90_item"}, {2, L"pu_shoes50_item"}, {0, L"pu_suit210_item"}},
       {L"pu_top120_item", L"pu_bottom90_item", L"pu_shoes50_item", L""},
       {L"*", L"*", L"*", L"", L"", L""},
       L"pu_suit210_item"},
      {"211 is",
       "female",
       {},
       {{0, L"pu_top120_item"}, {1, L"pu_bottom90_item"}, {2, L"pu_shoes50_item"}, {0, L"pu_suit211_item"}},
       {L"", L"", L"pu_shoes50_item", L"pu_suit211_item"},
       {L"pu_top120_item", L"pu_bottom90_item", L"*", L"", L"", L""},
       L"*"},
      {"of two equal tops the lower slot",
       "female",
       {},
       {{3, L"pu_top120_item"}, {1, L"pu_top120_item"}, {4, L"pu_top0_item"}},
       {L"pu_top120_item", L"", L"", L""},
       {L"", L"*", L"", L"pu_top120_item", L"pu_top0_item", L""},
       L""},
      {"a man ignores women's garments",
       "male",
       {},
       {{0, L"pu_top120_item"}, {1, L"pu_mtop_item"}, {2, L"pu_shoes50_item"}},
       {L"pu_mtop_item", L"", L"", L""},
       {L"pu_top120_item", L"*", L"pu_shoes50_item", L"", L"", L""},
       L""},
      {"a one-piece sends the worn top and bottom back",
       "female",
       {{4, L"pu_top0_item"}, {5, L"dr_jeans_item"}},
       {{2, L"pu_shoes50_item"}, {0, L"pu_suit211_item"}},
       {L"", L"", L"pu_shoes50_item", L"pu_suit211_item"},
       {L"", L"", L"*", L"", L"pu_top0_item", L"dr_jeans_item"},
       L"*"},
      {"a top and a bottom send the worn one-piece back once",
       "female",
       {{0, L"pu_suit210_item"}},
       {{0, L"pu_top120_item"}, {1, L"pu_bottom90_item"}},
       {L"pu_top120_item", L"pu_bottom90_item", L"", L""},
       {L"*", L"*", L"", L"", L"", L""},
       L"pu_suit210_item"},
      {"nothing scores: nothing changes",
       "female",
       {{3, L"dr_boots_item"}},
       {{0, L"pu_top0_item"}, {1, L"pu_mtop_item"}},
       {L"", L"", L"dr_boots_item", L""},
       {L"pu_top0_item", L"pu_mtop_item", L"", L"*", L"", L""},
       L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartPowerUps({Entry("Casual", c.gender)});
    for (const Hung& piece : c.worn) ASSERT_TRUE(Wear(0, piece.name, piece.slot));
    for (const Hung& piece : c.hanging) Hang(piece.slot, piece.name);
    // Set pending directly, so no initial power-ups are needed; the anim id is the picture the
    // cursor shows.
    runway_->MakePowerUpPending(5, L"runway_powerUp_matchPieces");
    EXPECT_TRUE(Press(ModelPoint(0, 50, 150)));
    // Worn(0) lists names by clothing type; Pieces keeps types 1 to 4, which must agree with the
    // model's own getters just below.
    EXPECT_EQ(Pieces(Worn(0)), c.expected);
    const DressedModelActor& model = *Room(0).GetModel();
    EXPECT_EQ((std::array<std::wstring, 4>{model.GetTop(), model.GetBottom(), model.GetShoes(), model.GetOnePiece()}),
              c.expected);
    std::vector<std::wstring> mainRack;
    for (int slot = 0; slot < 6; ++slot) {
      const RackItem& item = MainRack().GetSlot(slot);
      // A reserved slot reads "*". Any other slot gives its item name, which is empty for a free
      // slot.
      mainRack.push_back(item.empty && item.HasGarment() ? L"*" : item.GetItemName());
    }
    EXPECT_EQ(mainRack, c.mainRack);
    const RackItem& onePiece = TheRacks().GetItem(Racks::kOnePieceRack, 0);
    EXPECT_EQ(onePiece.empty && onePiece.HasGarment() ? L"*" : onePiece.GetItemName(), c.onePieceRack);
    // Drops the runway so the next case starts a fresh level and racks.
    DropRunway();
  }
}

TEST_F(PowerUpsTest, SwapStyleListsTheLevelsStylesAndAClickOnTheListPicksTheRoomsStyle) {
  StartPowerUps({Entry("Casual", "female"), Entry("Glam", "female"), Entry("Formal", "male"), Entry("Casual", "male")},
                Initial({"SwapStyle", "SwapStyle"}));
  DressingRoom& room = Room(0);
  const size_t bareChildren = room.GetRoomItem().GetChildren().size();
  // Saved to check that the model keeps its own style while the room's style changes.
  const std::wstring modelStyle = room.GetModel()->GetStyle();
  // Two uses in a row: the second list must replace the first, which the child count below checks.
  for (int use = 0; use < 2; ++use) {
    ClickId(PowerUpSlots::kFirstClickId);
    ASSERT_TRUE(Press(ModelPoint(0, 50, 150)));
  }
  // The second list replaced the first: no panel or label of it is left behind.
  ASSERT_TRUE(room.IsStyleChoicePending());
  // The list runs in name order, not board order: the board puts Formal before Casual for men.
  EXPECT_EQ(room.GetChoiceStyles(),
            (std::vector<std::wstring>{L"Female Casual", L"Female Glam", L"Male Casual", L"Male Formal"}));
  EXPECT_EQ(room.GetChoicePanelCount(), 4u);
  // Each of the four rows adds a panel and a label, so 8 children over the bare room.
  EXPECT_EQ(room.GetRoomItem().GetChildren().size(), bareChildren + 8);
  std::vector<std::wstring> labels;
  for (zs::Item* child : room.GetRoomItem().GetChildren()) {
    // List children sit at priority 9000 and up, two per row, so (priority − 9000) / 2 gives the
    // row. For example, 9004 and 9005 are row 2, with the label at (20, 101) and the panel at (0,
    // 97).
    if (child->GetPriority() < 9000) continue;
    const int row = (child->GetPriority() - 9000) / 2;
    if (auto* label = dynamic_cast<zs::Label*>(child)) {
      labels.push_back(label->GetText());
      EXPECT_EQ(label->GetPosition(), zs::Point(20, 5 + 48 * row));
    } else {
      EXPECT_EQ(child->GetPosition(), zs::Point(0, 1 + 48 * row));
    }
  }
  EXPECT_EQ(labels, (std::vector<std::wstring>{L"Casual", L"Glam", L"Casual", L"Formal"}));

  // Four rows take 192 pixels: the first below them is not the list's.
  const int x = room.GetArea().x + 60;
  // 192 is 4 × 48, just past the last row, so the press is not taken and the list stays. 191 falls
  // in the fourth row, Male Formal.
  EXPECT_FALSE(Press({x, 192}));
  EXPECT_TRUE(room.IsStyleChoicePending());
  EXPECT_TRUE(Press({x, 191}));
  EXPECT_FALSE(room.IsStyleChoicePending());
  EXPECT_EQ(room.GetStyleName(), L"Male Formal");
  EXPECT_EQ(room.GetStyleLabel().GetText(), L"Formal");
  // The room takes a male style while its gender and the model's style stay as they were.
  EXPECT_EQ(room.GetGender(), istring(L"female")) << "the model stays a woman";
  EXPECT_EQ(room.GetModel()->GetStyle(), modelStyle);
  // Picking tears the list down: no panels and only the bare children.
  EXPECT_EQ(room.GetChoicePanelCount(), 0u);
  EXPECT_EQ(room.GetRoomItem().GetChildren().size(), bareChildren);
}

// Scoring while the list is shown takes the list away with the model. A later press where the list
// was then finds nothing, and the room stays unoccupied.
TEST_F(PowerUpsTest, AStyleListStillShownWhenTheModelIsScoredGoesWithIt) {
  StartPowerUps({Entry("Casual", "female"), Entry("Glam", "female")}, Initial({"SwapStyle"}));
  DressingRoom& room = Room(0);
  const size_t bareChildren = room.GetRoomItem().GetChildren().size();
  ClickId(PowerUpSlots::kFirstClickId);
  ASSERT_TRUE(Press(ModelPoint(0, 50, 150)));
  ASSERT_TRUE(room.IsStyleChoicePending());
  room.OnScored(0);
  EXPECT_FALSE(room.IsStyleChoicePending());
  EXPECT_EQ(room.GetRoomItem().GetChildren().size(), bareChildren);
  // A click where the list was leaves the empty room empty.
  EXPECT_FALSE(Press({room.GetArea().x + 60, 20}));
  EXPECT_FALSE(room.IsOccupied());
}

}  // namespace
}  // namespace runwaytest
