// The closet: the reminder and the open panel's place follow the closet racks in use, also after
// a closet rack gains a style after a scoring, so that rack stays in reach and a carried closet
// style keeps its pictures where they hung; the open panel takes the clicks off its racks and
// keeps a carried garment, takes nothing while a target power-up waits, and a pick-up from a
// closet rack closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/ItemTree.h"
#include "framework/resources/ResourceManager.h"
#include "shell/Event.h"
#include "shell/system/TextConvert.h"
#include "tests/runway/racks/RacksFixture.h"

namespace runwaytest {
namespace {

ClosetStyle Style(const wchar_t* top, const wchar_t* bottom, const wchar_t* shoes) {
  ClosetStyle style;
  style[0].generatedName = top;
  style[1].generatedName = bottom;
  style[2].generatedName = shoes;
  return style;
}

class ClosetTest : public RacksTest {
 protected:
  // The screen's reminder on the closet panel, then the reminder's update as the screen's
  // build does it.
  void AttachReminder() {
    reminder_ = new zs::Actor(L"runway_closet_remember");
    screen_.emplace_back(reminder_);
    closetRacks_->AddChild(reminder_);
    runway_->GetClosetRack().UpdateReminder();
  }
  static std::wstring ShowEntry() { return zs::GetResourceManager()->GetString(L"_CLOSET_RACKS_SHOW_", L"none"); }
  // What "show_closet" does: the panel goes to the entry's place.
  void OpenCloset() {
    if (!runway_->GetClosetRack().IsOpen()) runway_->GetClosetRack().ToggleCloset();
    closetRacks_->SetPosition(zs::TextToPoint(ShowEntry()));
  }
  // The screen places of the closet rack's garments.
  std::vector<zs::Point> ClosetPictures(int rack) {
    std::vector<zs::Point> places;
    Rack& closet = TheRacks().GetRack(rack);
    for (int slot = 0; slot < closet.SlotCount(); ++slot) {
      const RackItem& item = closet.GetSlot(slot);
      if (item.root && item.HasGarment()) {
        places.push_back(zs::ConvertPoint(item.root.Get(), zs::Point(0, 0), zs::kSpaceItem, zs::kSpaceRoot));
      }
    }
    return places;
  }
  std::vector<zs::Point> CarriedPictures() {
    std::vector<zs::Point> places;
    for (const RackItem& item : Drag().GetCarriedGroup()) {
      places.push_back(zs::ConvertPoint(item.root.Get(), zs::Point(0, 0), zs::kSpaceItem, zs::kSpaceRoot));
    }
    return places;
  }

  zs::Actor* reminder_ = nullptr;
};

TEST_F(ClosetTest, TheReminderAndThePanelsPlaceFollowTheClosetRacksInUse) {
  const struct {
    const char* what;
    std::vector<std::wstring> styles;
    int inUse;
    int alpha;
    const wchar_t* entry;
  } cases[] = {
      {"no closet styles", {}, 0, 255, L"587,481"},
      {"two closet styles of the level", {L"Female Casual", L"Male Casual"}, 2, 0, L"398,481"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    profile_->closetStyles.clear();
    for (const std::wstring& name : c.styles) profile_->GetClosetStyle(name) = Style(L"rk_tee_item", L"rk_jeans_item", L"");
    StartLevel(kFemaleMainRack, {L"female", L"male"});
    AttachReminder();
    EXPECT_EQ(TheRacks().ClosetRacksInUse(), c.inUse);
    EXPECT_EQ(reminder_->GetAlpha(), c.alpha);
    EXPECT_EQ(ShowEntry(), c.entry);
    EXPECT_FALSE(runway_->GetClosetRack().IsOpen()) << "closed at level start";
    DropRunway();
  }
}

TEST_F(ClosetTest, TheOpenPanelTakesClicksOffItsRacksAndAPickUpClosesIt) {
  profile_->GetClosetStyle(L"Female Casual") = Style(L"rk_blouse_item", L"rk_skirt_item", L"rk_sneakers_item");
  StartLevel(kFemaleMainRack, {L"female", L"male"});
  AttachReminder();
  ClosetRack& closet = runway_->GetClosetRack();
  // A garment of the main rack is carried while the closet opens.
  ASSERT_TRUE(Mouse(zs::kEventButtonDown, MainSlotPoint(0).x, MainSlotPoint(0).y));
  ASSERT_TRUE(Drag().IsDragging());
  const std::wstring carried = Drag().GetCarriedItem().GetItemName();
  OpenCloset();
  ASSERT_TRUE(closet.IsOpen());
  for (const zs::Point at : {zs::Point(300, 550), zs::Point(780, 560)}) {
    SCOPED_TRACE(at.x);
    EXPECT_TRUE(Mouse(zs::kEventButtonDown, at.x, at.y)) << "the open panel takes it";
    EXPECT_TRUE(Drag().IsDragging());
    EXPECT_EQ(Drag().GetCarriedItem().GetItemName(), carried);
  }
  // A waiting target power-up: the panel lets the click through to the runway.
  runway_->targetPowerUpPending = true;
  EXPECT_FALSE(closet.HandleEvent(zs::kEventButtonDown, zs::Point(300, 550)));
  runway_->targetPowerUpPending = false;
  Drag().CancelDrag();
  ASSERT_FALSE(Drag().IsDragging());

  // The whole closet style, picked beside its garments, travels as it hung; the closet closes.
  const std::vector<zs::Point> hung = ClosetPictures(Racks::kFirstClosetRack);
  ASSERT_EQ(hung.size(), 3u);
  EXPECT_TRUE(Mouse(zs::kEventButtonDown, 587 + 4, 481 + 4));
  EXPECT_FALSE(closet.IsOpen());
  EXPECT_EQ(CarriedPictures(), hung);
  // Closed, neither the panel nor its racks take anything.
  Drag().CancelDrag();
  EXPECT_FALSE(closet.HandleEvent(zs::kEventButtonDown, zs::Point(300, 550)));
  EXPECT_FALSE(TheRacks().GetRack(Racks::kFirstClosetRack).HandleEvent(zs::kEventButtonDown, zs::Point(587 + 4, 481 + 4)));
}

TEST_F(ClosetTest, AClosetRackThatGainsAStyleAfterAScoringIsInReachAndItsPicturesKeepTheirPlace) {
  // Five styles: after a scoring a bare closet rack takes the next style the player has.
  const std::string board =
      "<StyleEntry style=\"Casual\" gender=\"female\"/><StyleEntry style=\"Glam\" gender=\"female\"/>"
      "<StyleEntry style=\"Formal\" gender=\"female\"/><StyleEntry style=\"Casual\" gender=\"male\"/>"
      "<StyleEntry style=\"Formal\" gender=\"male\"/>";
  profile_->GetClosetStyle(L"Female Casual") = Style(L"rk_tee_item", L"rk_jeans_item", L"rk_sneakers_item");
  StartLevel(kFemaleMainRack, {L"female"}, "accessoryAppearPt=\"100\"", board);
  AttachReminder();
  ASSERT_EQ(ShowEntry(), L"587,481");
  // Designed meanwhile (the tests put it there directly).
  profile_->GetClosetStyle(L"Female Glam") = Style(L"rk_blouse_item", L"rk_skirt_item", L"");
  runway_->ApplyModelScore(0, nullptr, 0);
  ASSERT_EQ(TheRacks().ClosetRacksInUse(), 2);
  EXPECT_EQ(TheRacks().GetRack(Racks::kFirstClosetRack + 1).GetSlot(0).GetItemName(), L"rk_blouse_item");
  EXPECT_EQ(ShowEntry(), L"398,481");
  EXPECT_EQ(runway_->GetClosetRack().GetPanelX(), 398);

  OpenCloset();
  const std::vector<zs::Point> hung = ClosetPictures(Racks::kFirstClosetRack + 1);
  ASSERT_EQ(hung.size(), 2u);
  const zs::Point onGainedRack{398 + 189 + 150, 481 + 4};
  ASSERT_LT(onGainedRack.x, 775);
  EXPECT_TRUE(Mouse(zs::kEventButtonDown, onGainedRack.x, onGainedRack.y));
  ASSERT_EQ(Drag().GetCarriedGroup().size(), 2u) << "the gained rack is in reach";
  EXPECT_EQ(CarriedPictures(), hung);
}

}  // namespace
}  // namespace runwaytest
