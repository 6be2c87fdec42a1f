// The runway's developer keys on a level of dressing rooms: the keys reach the runway as key-down
// events while it plays in developer mode; a send is recorded by a stand-in scoring show that
// takes the rooms and starts nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/TypeIds.h"
#include "game/GameServices.h"
#include "model/DressedModelActor.h"
#include "runway/RunwayDeveloperKeys.h"
#include "runway/RunwayMode.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "shell/Event.h"
#include "tests/runway/rooms/DressingFixture.h"

namespace runwaytest {
namespace {

// The installed query reads this flag each time it is asked, so a test can turn developer mode off
// mid-run; SetUp restores it to true because the flag outlives each test.
bool gDeveloperMode = true;

// Garments that score for the rooms' style.
constexpr const char* kScoredWardrobe = R"(
  <Style name="Female Casual"><attribute id="key_casual"/></Style>
  <shirt name="key_top_item" kit="dr_top_kit"><attribute id="key_casual"/></shirt>
  <pants name="key_pants_item" kit="dr_pants_kit"><attribute id="key_casual"/></pants>
  <shoes name="key_shoes_item" kit="dr_shoes_kit"><attribute id="key_casual"/></shoes>
  <shirt name="key_plain_top_item" kit="dr_top_kit"/>
)";

// Adds the scored wardrobe to the dressing fixture, turns developer mode on and puts one recorder
// in both scoring-show services, so each send leaves a copy of the runway's sentRooms in sends_.
class DeveloperKeysTest : public DressingTest {
 protected:
  void SetUp() override {
    DressingTest::SetUp();
    Define("keys.xml", kScoredWardrobe);
    gDeveloperMode = true;
    InstallDeveloperModeQuery([] { return gDeveloperMode; });
    GameServices services;
    // The room list is copied at the moment of the send; returning null means no scoring show is
    // started.
    auto record = [this](GameMode& runway, int32_t) -> GameMode* {
      sends_.push_back(static_cast<RunwayMode&>(runway).sentRooms);
      return nullptr;
    };
    // Both services get the same recorder, so a send is recorded whichever of the two the runway
    // calls.
    services.startScoringShow = record;
    services.startOlderScoringShow = record;
    InstallGameServices(services);
  }
  void TearDown() override {
    // The empty services and the null query go in before the base teardown, because the recorder
    // captures this and the query reads the global flag.
    InstallGameServices({});
    InstallDeveloperModeQuery(nullptr);
    DressingTest::TearDown();
  }

  // Two women dressed in the scored garments by the player; the level's further elements given.
  void StartTwoDressedWomen(const std::string& levelElements = "") {
    // The slot counter runs across both rooms: room 0 wears its three garments in slots 0 to 2,
    // and room 1 in slots 3 to 5.
    StartDressing({L"female", L"female"}, "", levelElements);
    int slot = 0;
    for (int room = 0; room < 2; ++room) {
      for (const wchar_t* item : {L"key_top_item", L"key_pants_item", L"key_shoes_item"}) Wear(room, item, slot++);
    }
  }
  // Deleting the runway lets the next StartDressing in a case loop start afresh; nulling it makes
  // a later delete of runway_ a no-op.
  void Restart() {
    delete runway_;
    runway_ = nullptr;
  }

  // A key-down through the runway's event handling.
  void Key(int code, int modifiers = 0) {
    // The event goes straight to the runway's HandleEvent rather than through the root, so only
    // the runway's own key handling is tested.
    zs::Event key;
    key.SetEventType(zs::kEventKeyDown);
    key.SetEventInt(zs::kPropKeyCode, code);
    key.SetEventInt(zs::kPropModifiers, modifiers);
    runway_->HandleEvent(key);
  }

  std::vector<std::vector<int>> sends_;
};

TEST_F(DeveloperKeysTest, TheDigitKeysSendTheReadyRoomsWithOrWithoutModifiersTheLettersOnlyWithCtrl) {
  struct Case {
    const char* what;
    int key;
    int modifiers;
    size_t sent;
  };
  // Digits send both dressed rooms whatever modifier value is given; K, J and A without modifiers,
  // and x with 0x40, send nothing. sent is the size of the first recorded send, or 0 when there
  // was none.
  const Case cases[] = {
      {"3", '3', 0, 2},         {"2 with Shift", '2', 0x02, 2}, {"3 with both", '3', 0xC3, 2},
      {"K alone", 'k', 0, 0},   {"J alone", 'j', 0, 0},        {"A alone", 'a', 0, 0},
      {"an other key", 'x', 0x40, 0},
  };
  for (const Case& c : cases) {
    // Each case starts a fresh runway and clears sends_, so the check sees only this key's effect.
    StartTwoDressedWomen();
    sends_.clear();
    Key(c.key, c.modifiers);
    EXPECT_EQ(sends_.empty() ? 0u : sends_[0].size(), c.sent) << c.what;
    // No case ends the level, including the ones that send.
    EXPECT_FALSE(runway_->IsLevelOver()) << c.what;
    Restart();
  }
}

TEST_F(DeveloperKeysTest, ThreeWithTwoStyledModelsSendsBothAndCtrlMakesTheFirstASuperModel) {
  StartTwoDressedWomen();
  Key('3', 0x40);
  ASSERT_EQ(sends_.size(), 1u);
  // Rooms are recorded by index in order, and each model still wears its scored outfit after the
  // send.
  EXPECT_EQ(sends_[0], (std::vector<int>{0, 1}));
  EXPECT_TRUE(Room(0).IsSuperModel());
  EXPECT_FALSE(Room(1).IsSuperModel()) << "the super model is given once";
  for (int room = 0; room < 2; ++room) {
    DressedModelActor* model = Room(room).GetModel();
    EXPECT_EQ(model->GetTop(), L"key_top_item") << room;
    EXPECT_EQ(model->GetBottom(), L"key_pants_item") << room;
    EXPECT_EQ(model->GetShoes(), L"key_shoes_item") << room;
  }
}

TEST_F(DeveloperKeysTest, ShiftGivesOneModelTheSignatureOutfitItIsAccepted) {
  // The level's single special outfit differs from the worn one only by the unscored plain top;
  // room 0 alone receives it, as outfit index 0, and room 1 keeps its scored top.
  StartTwoDressedWomen(R"(<specialOutfits><outfit gender="female" top="key_plain_top_item" bottom="key_pants_item" )"
                       R"(shoes="key_shoes_item"/></specialOutfits>)");
  Key('2', 0x01);
  ASSERT_EQ(sends_.size(), 1u);
  EXPECT_TRUE(Room(0).WearsSignatureOutfit());
  EXPECT_EQ(Room(0).GetSignatureOutfitIndex(), 0);
  EXPECT_EQ(Room(0).GetModel()->GetTop(), L"key_plain_top_item");
  EXPECT_FALSE(Room(1).WearsSignatureOutfit()) << "at most one room gets the mark";
  EXPECT_EQ(Room(1).GetModel()->GetTop(), L"key_top_item");
}

TEST_F(DeveloperKeysTest, WAndLEndTheLevelAtFiveOrOneStarWithOrWithoutModifiers) {
  // Both strings are whole levelStarPoints elements, passed as the level's further elements.
  const std::string five = "<levelStarPoints><star score=\"100\"/><star score=\"200\"/><star score=\"300\"/>"
                           "<star score=\"400\"/><star score=\"500\"/></levelStarPoints>";
  const std::string three = "<levelStarPoints><star score=\"100\"/><star score=\"200\"/><star score=\"300\"/>"
                            "</levelStarPoints>";
  struct Case {
    const std::string* thresholds;
    int key;
    int modifiers;
    int32_t score;
  };
  // A level of three thresholds wins at its last, never at a missing one.
  const Case cases[] = {{&five, 'w', 0, 500},    {&five, 'w', 0xC3, 500}, {&five, 'l', 0, 100},
                        {&five, 'l', 0x40, 100}, {&three, 'w', 0, 300}};
  for (const Case& c : cases) {
    // No garment is worn, so the score checked below comes from the key alone.
    StartDressing({L"female"}, "", *c.thresholds);
    Key(c.key, c.modifiers);
    EXPECT_EQ(runway_->GetLevelScore(), c.score) << static_cast<char>(c.key) << " " << c.modifiers;
    // L always gives 1 star. W gives 5 on the five-threshold level and 3 on the three-threshold
    // one, where it scores 300, the last threshold.
    EXPECT_EQ(runway_->LevelStarsForScore(runway_->GetLevelScore()), c.key == 'l' ? 1 : c.thresholds == &five ? 5 : 3);
    EXPECT_TRUE(runway_->IsLevelOver());
    EXPECT_TRUE(runway_->IsEndingToOutro());
    Restart();
  }
}

TEST_F(DeveloperKeysTest, TheOutlineKeysTouchOnlyTheModelsTheyName) {
  StartDressing({L"female"});
  DressedModelActor* model = Room(0).GetModel();
  // With only one room, K changes nothing; the next block shows that K outlines the second room's
  // model.
  Key('k', 0x40);
  EXPECT_EQ(model->GetModifier(zs::kTypeOutlineParticleModifier), nullptr) << "K wants a second room";
  // The key's own particle rectangle sits over the model.
  auto sparkle = [model] {
    for (zs::Item* child : model->GetChildren()) {
      // The key's rectangle is told apart from any other particle rectangle by its priority of
      // 20000.
      if (child->IsKindOf(zs::kTypeParticleRect) && child->GetPriority() == 20000) return true;
    }
    return false;
  };
  // J with 0x80 acts on the single room's model, giving it both the second outline modifier and
  // the particle rectangle.
  Key('j', 0x80);
  EXPECT_NE(model->GetModifier(zs::kTypeOutlineParticleModifier2), nullptr);
  EXPECT_TRUE(sparkle());
  Restart();

  // With a second room present, K outlines room 1 and leaves room 0 untouched.
  StartDressing({L"female", L"male"});
  Key('k', 0x40);
  EXPECT_NE(Room(1).GetModel()->GetModifier(zs::kTypeOutlineParticleModifier), nullptr);
  EXPECT_EQ(Room(0).GetModel()->GetModifier(zs::kTypeOutlineParticleModifier), nullptr);
  Restart();

  // An empty room keeps a hidden model actor, which the keys leave alone.
  StartDressing({L"female", L"male"});
  // Clearing both entries empties the rooms, but their model actors remain, so the checks below
  // look at those actors.
  Room(0).SetStyleEntry(StyleEntry());
  Room(1).SetStyleEntry(StyleEntry());
  ASSERT_FALSE(Room(1).IsOccupied());
  Key('k', 0x40);
  Key('j', 0x40);
  EXPECT_EQ(Room(1).GetModel()->GetModifier(zs::kTypeOutlineParticleModifier), nullptr) << "K on an empty room";
  EXPECT_EQ(Room(0).GetModel()->GetModifier(zs::kTypeOutlineParticleModifier2), nullptr) << "J on an empty room";
  // Room 0's model must carry no particle rectangle at all, whatever its priority.
  for (zs::Item* child : Room(0).GetModel()->GetChildren()) EXPECT_FALSE(child->IsKindOf(zs::kTypeParticleRect));
}

TEST_F(DeveloperKeysTest, NothingOutsidePlayOrWithoutDeveloperMode) {
  StartTwoDressedWomen();
  // Turning the flag off after the runway has started shows that developer mode is checked when
  // the key arrives.
  gDeveloperMode = false;
  Key('w');
  Key('3');
  EXPECT_EQ(runway_->GetLevelScore(), 0);
  EXPECT_FALSE(runway_->IsLevelOver());
  EXPECT_TRUE(sends_.empty());

  gDeveloperMode = true;
  // Developer mode is back on, but in the scoring state the same keys still do nothing; one cycle
  // of the root applies the state change before the assert.
  runway_->GotoState(RunwayAccess::kScoring, 0);
  root_->Cycle();
  ASSERT_EQ(runway_->GetState(), RunwayAccess::kScoring);
  Key('w');
  Key('3');
  EXPECT_FALSE(runway_->IsLevelOver());
  EXPECT_TRUE(sends_.empty());
}

}  // namespace
}  // namespace runwaytest
