// The dressing rooms of a level: their places and pieces, the models they bring in, readiness,
// the walking order and the hurry-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/TypeIds.h"
#include "game/Tutorial.h"
#include "model/DressedModelActor.h"
#include "tests/runway/RoomsFixture.h"
#include "widgets/controls/Button.h"
#include "widgets/text/Label.h"

namespace runwaytest {
namespace {

// The entries are female A, male B and female A, in that order. Rooms take them from the front,
// and the third is left to refill a room.
const wchar_t* const kThreeEntries =
    L"<StyleEntry style=\"A\" gender=\"female\"/><StyleEntry style=\"B\" gender=\"male\"/>"
    L"<StyleEntry style=\"A\" gender=\"female\"/>";

using DressingRooms_ = RoomsTest;

// Each case gives the room x positions for a count. "0" falls back to one centred room, and a
// missing attribute gives the full three.
TEST_F(DressingRooms_, RoomsStandAtTheirPlacesAndCountsOutsideOneToThreeAreClamped) {
  const struct {
    const wchar_t* rooms;  // the attribute's value; null leaves it out (read as 6)
    std::vector<int> xs;
  } cases[] = {{L"1", {335}}, {L"2", {248, 419}}, {L"3", {161, 335, 510}}, {L"0", {335}}, {nullptr, {161, 335, 510}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rooms ? c.rooms : L"none");
    // played_ is cleared for each case so that the ambient count covers only this case's level.
    played_.clear();
    // With no count given, the attribute is left out entirely rather than written empty.
    DefineLevel(L"places", c.rooms ? std::wstring(L"numDressingRooms=\"") + c.rooms + L"\"" : L"", kThreeEntries);
    StartRunway(L"places");
    DressingRooms& rooms = runway_->GetDressingRooms();
    ASSERT_EQ(rooms.Count(), static_cast<int>(c.xs.size()));
    for (int i = 0; i < rooms.Count(); ++i) {
      DressingRoom& room = rooms.GetRoom(i);
      EXPECT_EQ(room.GetRoomItem().GetPosition(), (zs::Point{c.xs[static_cast<size_t>(i)], 0})) << i;
      EXPECT_EQ(room.GetRoomItem().GetParent(), Content()) << i;
      EXPECT_EQ(room.GetArea(), (zs::Rect{c.xs[static_cast<size_t>(i)], 0, 145, 480})) << i;
      ASSERT_NE(room.GetSendButton(), nullptr);
      // Click ids run from 2100 by room index, so room 2 sends 2102.
      EXPECT_EQ(room.GetSendButton()->GetClickID(), 2100 + i);
      EXPECT_TRUE(room.GetModel()->IsVisible()) << "every room has its model";
    }
    EXPECT_EQ(std::count(played_.begin(), played_.end(), L"sfx_audience_ambient"), rooms.Count())
        << "each room starts the audience";
    // The runway is deleted by hand and the pointer nulled, so the next case starts on a fresh
    // one.
    delete runway_;
    runway_ = nullptr;
  }
}

// Room 1 of a two-room level. The piece table gives each piece's offset and priority inside the
// room item. The model and the label share priority 200, and the power-up icon and send button
// share 300.
TEST_F(DressingRooms_, EachRoomBuildsItsStagePiecesInTheirPlacesAndOrder) {
  DefineLevel(L"stage", L"numDressingRooms=\"2\"", kThreeEntries);
  StartRunway(L"stage");
  DressingRoom& room = runway_->GetDressingRooms().GetRoom(1);
  EXPECT_EQ(room.GetRoomItem().GetPriority(), 1100);
  const struct {
    zs::Item* piece;
    zs::Point at;
    int priority;
  } pieces[] = {
      {&room.GetSpotlightFrame(), {10, 15}, 0},  {&room.GetStylePanel(), {0, 1}, 100},
      {&room.GetStyleLabel(), {35, 9}, 200},     {&room.GetPowerUpIcon(), {6, 3}, 300},
      {room.GetModel(), {0, 43}, 200},           {room.GetSendButton(), {137, 433}, 300},
  };
  for (const auto& p : pieces) {
    EXPECT_EQ(p.piece->GetParent(), &room.GetRoomItem()) << p.piece->GetName();
    EXPECT_EQ(p.piece->GetPosition(), p.at) << p.piece->GetName();
    EXPECT_EQ(p.piece->GetPriority(), p.priority) << p.piece->GetName();
  }
  EXPECT_EQ(room.GetStyleLabel().GetWidth(), 130);
  EXPECT_EQ(room.GetStyleLabel().GetHeight(), 26);
  EXPECT_EQ(room.GetModel()->GetScaleX(), 0.75) << "a bare model is as wide as the screen";
  EXPECT_FALSE(room.GetSendButton()->IsEnabled()) << "nobody is dressed yet";
  EXPECT_FALSE(room.GetPowerUpIcon().IsVisible());
}

// Each city file gets a different width so that the loaded picture can be identified by its width.
// The platform shadow's file is left unwritten.
TEST_F(DressingRooms_, TheCityGivesTheBackgroundThePanelsAndThePlatformsTheirPictures) {
  const std::string city = "images/modes/runway/cities/bay/";
  const struct {
    const char* file;
    int width;
  } files[] = {{"BG.jpg", 800}, {"accessories_panel.png", 120}, {"accessories_panel_shadow.png", 124},
               {"platform_panel.png", 130}};  // no platform shadow
  for (const auto& f : files) WriteFile(city + f.file, zs::test::FakeImage(f.width, 20));
  DefineLevel(L"city", L"numDressingRooms=\"1\" bg=\"bay\"", kThreeEntries);
  StartRunway(L"city");
  // Gives -1 when the item is not an actor or has no surface, so a missing picture fails the width
  // checks rather than crashing.
  auto widthOf = [](zs::Item* item) {
    auto* actor = dynamic_cast<zs::Actor*>(item);
    return actor && actor->GetSurface() ? actor->GetWidth() : -1;
  };
  EXPECT_EQ(widthOf(runway_->FindItem(L"runway_bg")), 800);
  EXPECT_EQ(widthOf(runway_->FindItem(L"runway_accessories_panel")), 120);
  EXPECT_EQ(widthOf(runway_->FindItem(L"runway_accessories_panel_shadow")), 124);
  DressingRoom& room = runway_->GetDressingRooms().GetRoom(0);
  zs::Item* platform = nullptr;
  zs::Item* shadow = nullptr;
  // Platform and shadow are found by their offsets inside the room. The shadow at (-3, 439) has
  // priority 90 and draws below the platform at (10, 435), which has priority 100. The shadow is
  // still created even though its file is missing.
  for (zs::Item* piece : room.GetRoomItem().GetChildren()) {
    if (piece->GetPosition() == zs::Point{10, 435}) platform = piece;
    if (piece->GetPosition() == zs::Point{-3, 439}) shadow = piece;
  }
  ASSERT_TRUE(platform && shadow);
  EXPECT_EQ(platform->GetPriority(), 100);
  EXPECT_EQ(shadow->GetPriority(), 90);
  EXPECT_EQ(widthOf(platform), 130);
  EXPECT_TRUE(room.GetModel()->IsVisible()) << "nothing else changes";
}

// Style names join the gender to the style ("Female A"), while the banner shows only the style.
// Two rooms use desc0 and desc1, leaving one description in the queue, and all three board entries
// still count as remaining.
TEST_F(DressingRooms_, TheRoomsHoldTheFirstEntriesWithTheQueuesDescriptions) {
  DefineLevel(L"first", L"numDressingRooms=\"2\"", kThreeEntries);
  StartRunway(L"first");
  DressingRooms& rooms = runway_->GetDressingRooms();
  const wchar_t* styles[] = {L"Female A", L"Male B"};
  const wchar_t* shown[] = {L"A", L"B"};
  for (int i = 0; i < 2; ++i) {
    DressingRoom& room = rooms.GetRoom(i);
    EXPECT_EQ(room.GetStyleName(), styles[i]);
    EXPECT_EQ(room.GetStyleLabel().GetText(), shown[i]) << "the banner leaves the gender out";
    EXPECT_EQ(room.GetModel()->GetModelDescription(), L"desc" + std::to_wstring(i));
    EXPECT_EQ(room.GetModel()->GetStyle(), styles[i]);
  }
  EXPECT_EQ(runway_->modelDescriptionQueue.size(), 1u);
  EXPECT_EQ(runway_->GetScoreAndResults().ModelsRemaining(), 3);

  // The first model scored: its room takes the third entry with the third description.
  rooms.GetRoom(0).OnScored(10);
  EXPECT_FALSE(rooms.GetRoom(0).IsOccupied());
  EXPECT_FALSE(rooms.GetRoom(0).GetModel()->IsVisible());
  EXPECT_EQ(rooms.GetRoom(0).GetStyleLabel().GetText(), L"");
  rooms.FillEmptyRooms();
  EXPECT_EQ(rooms.GetRoom(0).GetModel()->GetModelDescription(), L"desc2");
  rooms.GetRoom(0).OnScored(10);
  rooms.FillEmptyRooms();
  EXPECT_FALSE(rooms.GetRoom(0).IsOccupied()) << "past the board the room stays empty";
  EXPECT_EQ(runway_->GetScoreAndResults().ModelsRemaining(), 1);
}

// Shoes with a top but no bottom is not ready. Swapping the top for a one-piece makes the room
// ready and enables its send button.
TEST_F(DressingRooms_, AModelInShoesAndAOnePieceIsReadyInShoesAndATopAloneItIsNot) {
  DefineLevel(L"ready", L"numDressingRooms=\"2\"", kThreeEntries);
  StartRunway(L"ready");
  DressingRoom& room = runway_->GetDressingRooms().GetRoom(0);
  DressedModelActor* model = room.GetModel();
  model->SetShoes(L"shoes_item");
  model->SetTop(L"top_item");
  room.UpdateReadiness();
  EXPECT_FALSE(room.IsReady());
  EXPECT_FALSE(room.GetSendButton()->IsEnabled());
  model->SetTop(L"");
  model->SetOnePiece(L"gown_item");
  room.UpdateReadiness();
  EXPECT_TRUE(room.IsReady());
  EXPECT_TRUE(room.GetSendButton()->IsEnabled());
  // Room 0 of two stands at x 248, and its send button sits at (137, 433). The tip anchor is 25
  // pixels further in on each axis: (410, 458).
  EXPECT_EQ(ShowFirstTip(), (zs::Point{248 + 137 + 25, 433 + 25})) << "the tip points into the send button";
}

// Four entries share three rooms. The pair run holds readiness back by models remaining: room 0
// stays unready, even when dressed, with four or three left, and becomes ready at two.
TEST_F(DressingRooms_, DuringModelPairsNoSingleModelIsReadyWhileARoomfulRemains) {
  DefineLevel(L"pairs", L"numDressingRooms=\"3\"",
              L"<StyleEntry style=\"A\" pairs=\"60\"/><StyleEntry style=\"B\"/><StyleEntry style=\"C\"/>"
              L"<StyleEntry style=\"D\"/>");
  StartRunway(L"pairs");
  DressingRooms& rooms = runway_->GetDressingRooms();
  ASSERT_TRUE(runway_->GetScoreAndResults().IsSpecialRunActive(SpecialRun::kModelPairs));
  Dress(0, true);
  EXPECT_FALSE(rooms.GetRoom(0).IsReady()) << "4 models remain";
  rooms.GetRoom(1).OnScored(10);
  Dress(0, true);
  EXPECT_FALSE(rooms.GetRoom(0).IsReady()) << "3 models remain";
  rooms.GetRoom(2).OnScored(10);
  Dress(0, true);
  EXPECT_TRUE(rooms.GetRoom(0).IsReady()) << "2 models remain";
}

// Room 1 is dressed with the opposite flag to rooms 0 and 2. The same order vector is reused, and
// the second call must replace its contents, since exactly three indices are expected again.
TEST_F(DressingRooms_, ReadyModelsWalkWithTheChainStyleFirst) {
  DefineLevel(L"walk", L"numDressingRooms=\"3\"", kThreeEntries);
  StartRunway(L"walk");
  for (int i = 0; i < 3; ++i) Dress(i, i != 1);
  std::vector<int> order;
  runway_->GetDressingRooms().CollectReadyRooms(order);
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));
  runway_->GetScoreAndResults().UpdateStyleChain(L"Female A", 50);
  runway_->GetDressingRooms().CollectReadyRooms(order);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
}

// Two entries fill rooms 0 and 1, so room 2 is empty. The tutorial queue is drained first so that
// the hurry-up's tip is the one examined.
TEST_F(DressingRooms_, TheHurryUpWarnsFlashesAnOccupiedRoomAndShowsItsTip) {
  DefineLevel(L"hurry", L"numDressingRooms=\"3\"", L"<StyleEntry style=\"A\"/><StyleEntry style=\"B\"/>");
  StartRunway(L"hurry");
  DressingRooms& rooms = runway_->GetDressingRooms();
  while (runway_->GetTutorialManager().ShowNext()) {
  }
  played_.clear();
  rooms.StartHurryUp();
  ASSERT_FALSE(played_.empty());
  EXPECT_TRUE(played_[0] == L"sfx_hurry_0" || played_[0] == L"sfx_hurry_1") << played_[0];
  const int hurry = rooms.GetHurryRoom();
  ASSERT_TRUE(hurry == 0 || hurry == 1) << "room 2 is empty";
  EXPECT_NE(rooms.GetRoom(hurry).GetSpotlightFrame().GetModifier(zs::kTypeFlashingModifier), nullptr);
  TutorialManager& tips = runway_->GetTutorialManager();
  // The hurry tip may be queued behind a current one or already showing, so it is brought up only
  // when nothing is current.
  ASSERT_TRUE(tips.GetCurrent() || tips.QueueCount() > 0);
  if (!tips.GetCurrent()) tips.ShowNext();
  EXPECT_EQ(tips.GetCurrent()->GetAnchor(), (zs::Point{136, 77}));

  // Clearing resets the hurry room to -1 and removes the flashing from the room that had it.
  rooms.ClearHurryUp();
  EXPECT_EQ(rooms.GetHurryRoom(), -1);
  EXPECT_EQ(rooms.GetRoom(hurry).GetSpotlightFrame().GetModifier(zs::kTypeFlashingModifier), nullptr);
}

// With an empty board neither room is occupied. The hurry-up then plays nothing and names no room,
// and the random pick returns 0.
TEST_F(DressingRooms_, TheHurryUpIsSilentWhileNoRoomHoldsAModel) {
  DefineLevel(L"empty", L"numDressingRooms=\"2\"", L"");
  StartRunway(L"empty");
  DressingRooms& rooms = runway_->GetDressingRooms();
  ASSERT_FALSE(rooms.GetRoom(0).IsOccupied());
  ASSERT_FALSE(rooms.GetRoom(1).IsOccupied());
  played_.clear();
  rooms.StartHurryUp();
  EXPECT_TRUE(played_.empty()) << played_.front();
  EXPECT_EQ(rooms.GetHurryRoom(), -1);
  EXPECT_EQ(rooms.PickRandomStyledRoom(), 0) << "the random room pick falls back on room 0";
}

}  // namespace
}  // namespace runwaytest
