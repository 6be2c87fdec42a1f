// Dressing the rooms' models: clicks over the banner and the model, the wearing rules, taking the
// piece under the pointer off, drops of the other gender, closet groups, the voice-over hints, the
// pending power-up's click and the saved-model record a room fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ZuvoResource.h"
#include "data/ZuvoResourceRegistry.h"
#include "levels/player/ModelRecord.h"
#include "model/DressedModelActor.h"
#include "model/KitViewActor.h"
#include "model/ModelRecordDressing.h"
#include "platform/win32/Utf8.h"
#include "runway/rooms/WearingRules.h"
#include "shell/Event.h"
#include "tests/runway/rooms/DressingFixture.h"
#include "widgets/controls/Button.h"

namespace runwaytest {
namespace {

// rfind with position 0 only matches at the start, so this counts sounds whose ids begin with
// either hint prefix.
int HintsPlayed(const std::vector<std::wstring>& played) {
  return static_cast<int>(std::count_if(played.begin(), played.end(), [](const std::wstring& id) {
    return id.rfind(L"sfx_style_matched_", 0) == 0 || id.rfind(L"sfx_style_mismatched_", 0) == 0;
  }));
}

// Each case holds a y and the piece expected at that height, first with a top, bottom and shoes
// worn, then with a one-piece and shoes. Up to 45 nothing is picked. From 46 to 200 the top (1) or
// one-piece (4) is picked. From 201 to 330 the bottom (2) or still the one-piece is picked. From
// 331 the shoes (3) are picked, unless nothing is worn, which gives 0.
TEST(WearingRules, TheHeightBandsNameTopBottomOrOnePieceAndShoes) {
  struct Case {
    int y;
    int withTopAndBottom;
    int withOnePiece;
  };
  const Case cases[] = {{45, 0, 0}, {46, 1, 4}, {200, 1, 4}, {201, 2, 4}, {330, 2, 4}, {331, 3, 3}};
  for (const Case& c : cases) {
    bool separates[WearingRules::kTypes] = {};
    separates[1] = separates[2] = separates[3] = true;
    bool onePiece[WearingRules::kTypes] = {};
    onePiece[3] = onePiece[4] = true;
    EXPECT_EQ(WearingRules::PieceAtHeight(c.y, separates), c.withTopAndBottom) << "y " << c.y;
    EXPECT_EQ(WearingRules::PieceAtHeight(c.y, onePiece), c.withOnePiece) << "y " << c.y;
  }
  bool nothing[WearingRules::kTypes] = {};
  EXPECT_EQ(WearingRules::PieceAtHeight(331, nothing), 0);
}

// At room row 50 the click asks for the style card even though the hat covers rows 43 to 52. One
// row lower, the same column takes the hat off into the drag, plays the unuse sound once and
// leaves the style card queue at one.
TEST_F(DressingTest, FiftyPixelsDownAsksForTheStyleCardAndFiftyOneTakesAPieceOff) {
  StartDressing({L"female"});
  ASSERT_TRUE(Wear(0, L"dr_hat_item"));
  ASSERT_EQ(Worn(0)[14], L"dr_hat_item");
  const zs::Rect& area = Room(0).GetArea();
  // The hat covers room rows 43 to 52.
  EXPECT_TRUE(Press({area.x + 50, 50}));
  EXPECT_EQ(runway_->styleCardQueue, std::vector<std::wstring>{Room(0).GetStyleName()});
  EXPECT_EQ(Worn(0)[14], L"dr_hat_item");
  EXPECT_FALSE(Drag().IsDragging());
  EXPECT_TRUE(Press({area.x + 50, 51}));
  EXPECT_EQ(Worn(0)[14], L"");
  EXPECT_EQ(Drag().GetCarriedItem().GetItemName(), L"dr_hat_item");
  EXPECT_EQ(runway_->styleCardQueue.size(), 1u);
  EXPECT_EQ(Room(0).GetModel()->GetAccessoryOfType(14), L"");
  EXPECT_EQ(Count(L"sfx_unuse_clothes"), 1);
  // Motion inside the room is the room's; a room nobody occupies takes no click.
  EXPECT_TRUE(Room(0).HandleEvent(zs::kEventMouseMotion, {area.x + 10, 300}));
  EXPECT_FALSE(Room(0).HandleEvent(zs::kEventMouseMotion, {area.x - 1, 300}));
}

// Every case starts a fresh level. Each returned garment is looked for in the slot it was first
// worn from, and it must be free again and parented under its rack.
TEST_F(DressingTest, TheWearingRulesSendReplacedPiecesBackToTheirOwnSlots) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::wstring, int>> first;  // garment and slot, worn in order
    std::pair<std::wstring, int> then;
    std::vector<std::wstring> worn;      // what the model wears afterwards, by type
    std::vector<std::wstring> returned;  // back on their racks, not reserved
  };
  const std::vector<Case> cases = {
      {"a one-piece over a top and a bottom", {{L"dr_tee_item", 0}, {L"dr_jeans_item", 1}}, {L"dr_gown_item", 0},
       {L"dr_gown_item"}, {L"dr_tee_item", L"dr_jeans_item"}},
      {"a top over a one-piece keeps the shoes", {{L"dr_boots_item", 2}, {L"dr_gown_item", 0}}, {L"dr_tee_item", 0},
       {L"dr_tee_item", L"dr_boots_item"}, {L"dr_gown_item"}},
      {"a hat over a hair piece", {{L"dr_wig_item", 0}}, {L"dr_hat_item", 1}, {L"dr_hat_item"}, {L"dr_wig_item"}},
      {"a necklace beside an earring", {{L"dr_studs_item", 0}}, {L"dr_pearls_item", 1},
       {L"dr_pearls_item", L"dr_studs_item"}, {}},
      {"a second top", {{L"dr_tee_item", 0}}, {L"dr_blouse_item", 3}, {L"dr_blouse_item"}, {L"dr_tee_item"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartDressing({L"female"});
    for (const auto& [name, slot] : c.first) ASSERT_TRUE(Wear(0, name, slot));
    ASSERT_TRUE(Wear(0, c.then.first, c.then.second));
    std::vector<std::wstring> worn;
    for (const std::wstring& name : Worn(0)) {
      if (!name.empty()) worn.push_back(name);
    }
    std::vector<std::wstring> expected = c.worn;
    std::sort(worn.begin(), worn.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(worn, expected);
    // The model shows exactly the worn records.
    DressedModelActor* model = Room(0).GetModel();
    EXPECT_EQ(model->GetTop(), Worn(0)[1]);
    EXPECT_EQ(model->GetBottom(), Worn(0)[2]);
    EXPECT_EQ(model->GetShoes(), Worn(0)[3]);
    EXPECT_EQ(model->GetOnePiece(), Worn(0)[4]);
    for (int type = 5; type < 15; ++type) EXPECT_EQ(model->GetAccessoryOfType(type), Worn(0)[type]) << type;
    for (const std::wstring& name : c.returned) {
      const int rack = RackOf(name);
      int slot = -1;
      // The slot comes from the garment's own entry in the first list. Every returned name appears
      // there, so the slot never stays -1.
      for (const auto& [first, at] : c.first) slot = first == name ? at : slot;
      const RackItem& item = TheRacks().GetItem(rack, slot);
      EXPECT_FALSE(item.empty) << "back in its own slot, free to be taken";
      EXPECT_EQ(item.GetItemName(), name);
      EXPECT_EQ(item.root->GetParent(), TheRacks().GetRack(rack).GetRackItem());
    }
    // The piece put on last reserves its slot while worn.
    const RackItem& last = TheRacks().GetItem(RackOf(c.then.first), c.then.second);
    // The slot stays empty while still holding its garment, which is how a worn piece keeps its
    // place.
    EXPECT_TRUE(last.empty && last.HasGarment());
    DropRunway();
  }
}

// The cases check overlaps drawn from the art blocks. The shoes (y 230 to 269) cover the jeans
// (100 to 239) at y 235. The bag block (60 to 84, 60 to 89) lies over the tee. At y 105 the jeans
// start before the tee ends at 110. The tights cover the jeans from 130. At x 5 the tee is clear,
// since its block starts at 10.
TEST_F(DressingTest, AClickTakesOffThePieceOnTopOfTheOthersAndNothingOverAClearMargin) {
  struct Case {
    const char* what;
    std::vector<std::wstring> wear;
    zs::Point at;  // model pixels
    std::wstring takenOff;
  };
  const std::vector<Case> cases = {
      {"shoes over a trouser leg", {L"dr_jeans_item", L"dr_boots_item"}, {50, 235}, L"dr_boots_item"},
      {"a handbag over a top", {L"dr_tee_item", L"dr_bag_item"}, {70, 70}, L"dr_bag_item"},
      {"a bottom over a top where they meet", {L"dr_tee_item", L"dr_jeans_item"}, {50, 105}, L"dr_jeans_item"},
      {"stockings over trousers", {L"dr_jeans_item", L"dr_tights_item"}, {50, 150}, L"dr_tights_item"},
      {"the top's clear margin", {L"dr_tee_item"}, {5, 60}, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartDressing({L"female"});
    int slot = 0;
    // Garments are hung in slots 0, 1, … in wear order, so a garment's home slot is its index in
    // the list, which the check further down relies on.
    for (const std::wstring& name : c.wear) ASSERT_TRUE(Wear(0, name, slot++));
    played_.clear();
    EXPECT_TRUE(Press(ModelPoint(0, c.at.x, c.at.y))) << "a click on an occupied room is taken";
    EXPECT_EQ(Drag().GetCarriedItem().empty ? L"" : Drag().GetCarriedItem().GetItemName(), c.takenOff);
    EXPECT_EQ(Count(L"sfx_unuse_clothes"), c.takenOff.empty() ? 0 : 1);
    if (!c.takenOff.empty()) {
      EXPECT_EQ(Drag().GetCarriedItem().root->GetParent(), Drag().GetDragLayer());
      // Dropped anywhere else it goes home to its slot.
      EXPECT_FALSE(Press({780, 20}));
      EXPECT_FALSE(Drag().IsDragging());
      const RackItem& home = TheRacks().GetItem(RackOf(c.takenOff), static_cast<int>(
          std::find(c.wear.begin(), c.wear.end(), c.takenOff) - c.wear.begin()));
      EXPECT_FALSE(home.empty);
      EXPECT_EQ(home.GetItemName(), c.takenOff);
    }
    DropRunway();
  }
}

// At scale 2, room point (area.x + 100, 43 + 120) is model pixel (50, 60).
TEST_F(DressingTest, TheGrabOffsetIsTheClickInTheGarmentsArtAtTheRackViewsScale) {
  StartDressing({L"female"});
  ASSERT_TRUE(Wear(0, L"dr_tee_item"));
  Room(0).GetModel()->SetScale(2.0);
  root_->Cycle();
  const zs::Rect& area = Room(0).GetArea();
  // Model pixel (50, 60) at scale 2: 40 and 50 pixels into the tee's painted block from (10, 10).
  ASSERT_TRUE(Press({area.x + 100, 43 + 120}));
  const RackItem& carried = Drag().GetCarriedItem();
  ASSERT_EQ(carried.GetItemName(), L"dr_tee_item");
  const KitViewActor& view = *carried.garmentView.Get();
  // The offset is the click inside the art scaled to the rack view, plus the view's position: 40 ×
  // 0.4 = 16 and 50 × 0.4 = 20, moved by (-30, 5), give (-14, 25).
  const zs::Point expected =
      zs::Point(static_cast<int>(40 * view.GetScaleX()), static_cast<int>(50 * view.GetScaleY())) + view.GetPosition();
  EXPECT_EQ(Drag().GetGrabOffset(), expected);
  EXPECT_EQ(expected, zs::Point(16 - 30, 20 + 5)) << "a woman's top hangs at 0.4, 30 left and 5 down";
}

// The man's tee is refused on a female model. One of the two gender sounds plays, the drag ends,
// and the tee is back in main slot 0 with a single drop-off sound.
TEST_F(DressingTest, AGarmentOfTheOtherGenderIsRefusedWithItsSoundAndTheClickCancelsTheDrag) {
  StartDressing({L"female"});
  EXPECT_FALSE(Wear(0, L"dr_mtee_item"));
  EXPECT_EQ(Count(L"sfx_gender_0") + Count(L"sfx_gender_1"), 1);
  EXPECT_EQ(Worn(0)[1], L"");
  EXPECT_FALSE(Drag().IsDragging());
  EXPECT_FALSE(TheRacks().GetItem(Racks::kMainRack, 0).empty) << "back on its rack";
  EXPECT_EQ(Count(L"sfx_drop_off_clothes"), 1);
}

// A group is built by hand: each garment is hung, taken off its rack onto the drag layer and moved
// into the carried group, and then the group frame is shown.
TEST_F(DressingTest, AClosetGroupIsPutOnInOneDropAndCountsAsOneGarment) {
  StartDressing({L"female"});
  const std::vector<std::wstring> style = {L"dr_tee_item", L"dr_jeans_item", L"dr_boots_item"};
  std::vector<RackItem>& group = Drag().GetCarriedGroup();
  for (int slot = 0; slot < 3; ++slot) {
    Hang(slot, style[static_cast<size_t>(slot)]);
    RackItem& item = TheRacks().GetItem(Racks::kMainRack, slot);
    item.DetachRoot();
    item.AttachTo(Drag().GetDragLayer());
    group.emplace_back();
    item.MoveTo(group.back());
  }
  Drag().GetGroupFrame()->SetVisible(true);
  const int usedBefore = runway_->tutorialItemsUsed;
  // The single drop puts on all three pieces, empties the group and hides its frame. It counts
  // once toward tutorial use, plays one use sound, and leaves the model ready in top, bottom and
  // shoes.
  EXPECT_TRUE(Press(ModelPoint(0, 50, 150)));
  EXPECT_EQ(Worn(0)[1], style[0]);
  EXPECT_EQ(Worn(0)[2], style[1]);
  EXPECT_EQ(Worn(0)[3], style[2]);
  EXPECT_TRUE(group.empty());
  EXPECT_FALSE(Drag().IsDragging());
  EXPECT_FALSE(Drag().GetGroupFrame()->IsVisible());
  EXPECT_EQ(runway_->tutorialItemsUsed, usedBefore + 1);
  EXPECT_EQ(Count(L"sfx_use_clothes"), 1);
  EXPECT_TRUE(Room(0).IsReady());
  EXPECT_TRUE(Room(0).GetSendButton()->IsEnabled());
}

TEST_F(DressingTest, ItemsModeHintsOnlyWithEnoughStyleCardsOnTheLevel) {
  // Defining this resource as false selects items mode for voice-over hints.
  GetResourceRegistry().DefineResource(L"VOHintsIsModelsMode", std::make_shared<ZuvoResource>(false));
  // One card entry: M = 2 is never reached.
  StartDressing({L"female"}, "showCard=\"true\"");
  // Blouse and tee alternate between slots 0 and 1, so each wear replaces the other top.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(Wear(0, i % 2 ? L"dr_tee_item" : L"dr_blouse_item", i % 2));
  EXPECT_EQ(HintsPlayed(played_), 0);
  DropRunway();
  // Two: the second garment is judged (an unknown style scores nothing: a mismatch).
  StartDressing({L"female", L"female"}, "showCard=\"true\"");
  ASSERT_TRUE(Wear(0, L"dr_tee_item", 0));
  EXPECT_EQ(HintsPlayed(played_), 0);
  ASSERT_TRUE(Wear(0, L"dr_blouse_item", 1));
  EXPECT_EQ(HintsPlayed(played_), 1);
  EXPECT_EQ(played_.back().rfind(L"sfx_style_mismatched_", 0), 0u) << WideToUtf8(played_.back());
}

// The counter starts at 1. Garments worn on a model that is not ready leave it alone. The boots
// make the model ready and take the counter from 1 to 0 without a hint. An accessory sets it to 4,
// and the next accessory takes it to 3, still with no hint. A judged wear that arrives with the
// counter already at 0 plays one hint.
TEST_F(DressingTest, ModelsModeJudgesTheLastGarmentOfAReadyModelAndAccessoriesOnlyCountDown) {
  StartDressing({L"female"});
  ASSERT_EQ(runway_->voHintCounter, 1);
  ASSERT_TRUE(Wear(0, L"dr_tee_item", 0));
  ASSERT_TRUE(Wear(0, L"dr_jeans_item", 1));
  EXPECT_EQ(runway_->voHintCounter, 1) << "not ready: nothing is judged";
  ASSERT_TRUE(Wear(0, L"dr_boots_item", 2));
  EXPECT_EQ(runway_->voHintCounter, 0);
  ASSERT_TRUE(Wear(0, L"dr_bag_item", 0));
  EXPECT_EQ(runway_->voHintCounter, 4) << "the accessory restarted the count";
  ASSERT_TRUE(Wear(0, L"dr_pearls_item", 1));
  EXPECT_EQ(runway_->voHintCounter, 3);
  EXPECT_EQ(HintsPlayed(played_), 0);
  runway_->voHintCounter = 0;
  ASSERT_TRUE(Wear(0, L"dr_blouse_item", 3));
  EXPECT_EQ(HintsPlayed(played_), 1);
}

TEST_F(DressingTest, APendingPowerUpActsOnTheClickedModelOnlyAsFarAsItsTypeGoes) {
  struct Case {
    int type;
    bool superModel;
  };
  // Type 7 makes a super model, while type 3 and -1 do not. Every case still uses up the pending
  // power-up, resets its type to -1 and plays the received sound once.
  for (const Case& c : {Case{7, true}, Case{3, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.type);
    StartDressing({L"female"});
    runway_->targetPowerUpPending = true;
    runway_->pendingPowerUpType = c.type;
    EXPECT_TRUE(Press(ModelPoint(0, 50, 150)));
    EXPECT_EQ(Room(0).IsSuperModel(), c.superModel);
    EXPECT_FALSE(runway_->targetPowerUpPending);
    EXPECT_EQ(runway_->pendingPowerUpType, -1);
    EXPECT_EQ(Count(L"sfx_powerUp_received"), 1);
    DropRunway();
    played_.clear();
  }
}

// The record's items are indexed by clothing type: index 1 is the top and 13 the studs. The score
// is left as the caller set it. The text form has 19 commas, so 20 fields, and it reads back into
// an equal record.
TEST_F(DressingTest, ARoomFillsARecordThatDressesAFreshModelAlikeAndScoringEmptiesTheSlots) {
  StartDressing({L"female"});
  ASSERT_TRUE(Wear(0, L"dr_tee_item", 0));
  ASSERT_TRUE(Wear(0, L"dr_jeans_item", 1));
  ASSERT_TRUE(Wear(0, L"dr_boots_item", 2));
  ASSERT_TRUE(Wear(0, L"dr_studs_item", 0));
  ModelRecord record;
  record.score = 1250;
  Room(0).FillModelRecord(record);
  EXPECT_EQ(record.score, 1250) << "the score is the caller's";
  EXPECT_EQ(record.items[1], L"dr_tee_item");
  EXPECT_EQ(record.items[13], L"dr_studs_item");
  const std::wstring text = record.ToString();
  EXPECT_EQ(std::count(text.begin(), text.end(), L','), 19);
  ModelRecord read;
  read.FromString(text);
  EXPECT_EQ(read, record);

  // Applying the read record to a new model must give the same garments, accessories and
  // description as the room's model.
  DressedModelActor fresh;
  ApplyModelRecord(read, fresh);
  DressedModelActor& model = *Room(0).GetModel();
  EXPECT_EQ(fresh.GetTop(), model.GetTop());
  EXPECT_EQ(fresh.GetBottom(), model.GetBottom());
  EXPECT_EQ(fresh.GetShoes(), model.GetShoes());
  EXPECT_EQ(fresh.GetAccessoryNames(), model.GetAccessoryNames());
  EXPECT_EQ(fresh.GetModelDescription(), model.GetModelDescription());

  // While worn the slots are reserved; once scored they are free for the next deal.
  EXPECT_TRUE(TheRacks().GetItem(Racks::kMainRack, 0).HasGarment());
  // Scoring releases the reserved slots on both racks and clears all 15 worn records.
  Room(0).OnScored(0);
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(TheRacks().GetItem(Racks::kMainRack, slot).HasGarment()) << slot;
  EXPECT_FALSE(TheRacks().GetItem(Racks::kAccessoryRack, 0).HasGarment());
  EXPECT_EQ(Worn(0), (std::array<std::wstring, 15>{}));
}

}  // namespace
}  // namespace runwaytest
