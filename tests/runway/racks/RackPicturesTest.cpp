// How a garment hangs: on a mannequin bust scaled and placed by gender and type (shifted on the
// closet racks), one of five busts in Los Angeles, accessories as tilted photos or as themselves,
// the "_below" part alike in colour, and the closet busts cropped at the bottom of the screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/Actor.h"
#include "framework/resources/ResAnim.h"
#include "model/KitViewActor.h"
#include "tests/runway/racks/RacksFixture.h"

namespace runwaytest {
namespace {

// This widens the animation pointer to the base resource type, so EXPECT_EQ can compare it with
// what FindLoaded returns.
const zs::Res* AsRes(const zs::ResAnim* anim) { return anim; }

// For example, seaside and male_shirt_bust give
// images/modes/runway/cities/seaside/male_shirt_bust.png, one of the files the fixture writes.
std::wstring BustFile(const wchar_t* city, const std::wstring& name) {
  return std::wstring(L"images/modes/runway/cities/") + city + L"/" + name + L".png";
}

// Rack 0 adds no shift and rack 3 adds (20, 20) to the garment, bust and shadow positions. The
// slot's root stays at x 2 * 59 = 118 on both racks.
TEST_F(RacksTest, AMaleShirtSitsSmallerOnItsBustAndFurtherInOnAClosetRack) {
  const struct {
    int rack;
    zs::Point shift;
  } cases[] = {{0, {0, 0}}, {3, {20, 20}}};
  for (const auto& c : cases) {
    RackItem item;
    item.SetPlace(c.rack, 2);
    item.ShowOnBust(L"rk_mshirt_item", L"seaside");
    ASSERT_TRUE(item.garmentView && item.bust && item.shadow) << c.rack;
    EXPECT_FALSE(item.empty);
    EXPECT_DOUBLE_EQ(item.garmentView->GetScaleX(), 0.35);
    EXPECT_EQ(item.garmentView->GetPosition(), zs::Point(-10, -5) + c.shift);
    // The bust and its shadow share one scale and one position, so the shadow lines up under the
    // bust.
    for (zs::Actor* picture : {item.bust.Get(), item.shadow.Get()}) {
      EXPECT_DOUBLE_EQ(picture->GetScaleX(), 0.84);
      EXPECT_EQ(picture->GetPosition(), zs::Point(4, 1) + c.shift);
    }
    EXPECT_EQ(AsRes(item.bust->GetAnim()), resources_->FindLoaded(BustFile(L"seaside", L"male_shirt_bust")));
    EXPECT_EQ(AsRes(item.shadow->GetAnim()), resources_->FindLoaded(BustFile(L"seaside", L"male_shirt_bust_shadow")));
    EXPECT_EQ(item.root->GetPosition(), zs::Point(2 * 59, 0));
    // A shirt has no below part, so no below view is made.
    EXPECT_EQ(item.belowView.Get(), nullptr);
    // Clear releases the slot's root actor and marks the slot empty again.
    item.Clear();
    EXPECT_EQ(item.root.Get(), nullptr);
    EXPECT_TRUE(item.empty);
  }
}

// The gown has a matching rk_gown_below_item. That item defines no baseColor, yet its view is
// expected to take the gown's red and to sit at the gown's position. The bust scale is 1.8 * 0.4 =
// 0.72.
TEST_F(RacksTest, ASuitHangsItsBelowPartBehindTheBustInTheSameColours) {
  RackItem item;
  item.SetPlace(1, 0);
  item.ShowOnBust(L"rk_gown_item", L"seaside");
  ASSERT_NE(item.belowView.Get(), nullptr);
  EXPECT_EQ(item.belowView->GetBaseColor(), item.garmentView->GetBaseColor());
  EXPECT_EQ(item.belowView->GetBaseColor(), L"red");
  EXPECT_EQ(item.belowView->GetPosition(), item.garmentView->GetPosition());
  EXPECT_DOUBLE_EQ(item.bust->GetScaleX(), 1.8 * 0.4);
  // Below view, shadow, bust, garment: the drawing order inside the slot.
  EXPECT_LT(item.belowLayer->GetPriority(), item.shadow->GetPriority());
  EXPECT_LT(item.shadow->GetPriority(), item.bust->GetPriority());
  EXPECT_LT(item.bust->GetPriority(), item.garmentLayer->GetPriority());
  EXPECT_EQ(item.root->GetPosition(), zs::Point(0, 0));
  item.Clear();
}

// Odd passes hang the tee and even passes the jeans. Each bust must match one of the numbered
// files 1 to 5, while the shadow stays the unnumbered one. Over 40 draws, more than two distinct
// numbers must turn up.
TEST_F(RacksTest, LosAngelesHangsShirtsAndPantsOnOneOfFiveBusts) {
  std::set<int> variants;
  for (int i = 0; i < 40; ++i) {
    RackItem item;
    item.SetPlace(0, 0);
    item.ShowOnBust(i % 2 ? L"rk_tee_item" : L"rk_jeans_item", L"LosAngeles");
    const std::wstring bust = i % 2 ? L"female_shirt_bust" : L"female_pants_bust";
    int found = 0;
    for (int n = 1; n <= 5; ++n) {
      if (AsRes(item.bust->GetAnim()) == resources_->FindLoaded(BustFile(L"LosAngeles", bust + std::to_wstring(n)))) found = n;
    }
    EXPECT_NE(found, 0) << "a numbered bust";
    variants.insert(found);
    EXPECT_EQ(AsRes(item.shadow->GetAnim()), resources_->FindLoaded(BustFile(L"LosAngeles", bust + L"_shadow")));
    item.Clear();
  }
  EXPECT_GT(variants.size(), 2u);
  // Shoes take the plain, unnumbered bust even in Los Angeles.
  RackItem shoes;
  shoes.SetPlace(0, 0);
  shoes.ShowOnBust(L"rk_sneakers_item", L"LosAngeles");
  EXPECT_EQ(AsRes(shoes.bust->GetAnim()), resources_->FindLoaded(BustFile(L"LosAngeles", L"female_shoes_bust")));
  shoes.Clear();
}

// Four slots of rack 2 give four tilts and photo places. The slot root steps down 60 per slot, so
// slot 3 sits at y 180. rk_hat_item has a photo file written by the fixture. rk_cap_item shares
// the same kit but has no photo, so it hangs as its own unrotated garment at scale 0.4.
TEST_F(RacksTest, AnAccessoryShowsItsPhotoTiltedBySlotOrElseItself) {
  const double tilts[] = {-2.0, 4.0, -5.0, 3.0};
  const zs::Point places[] = {{10, 15}, {22, 15}, {16, 15}, {20, 15}};
  for (int slot = 0; slot < 4; ++slot) {
    RackItem photo;
    photo.SetPlace(2, slot);
    photo.ShowAsPhoto(L"rk_hat_item");
    ASSERT_NE(photo.photo.Get(), nullptr);
    EXPECT_EQ(AsRes(photo.photo->GetAnim()), resources_->FindLoaded(L"images/photos/rk_hat_photo.png"));
    EXPECT_DOUBLE_EQ(photo.photo->GetRotation(), tilts[slot]);
    EXPECT_EQ(photo.photo->GetPosition(), places[slot]);
    EXPECT_EQ(photo.photo->GetParent(), photo.root.Get());
    EXPECT_EQ(photo.garmentView->GetParent(), nullptr) << "the photo stands for the garment";
    EXPECT_EQ(photo.root->GetPosition(), zs::Point(0, 60 * slot));
    photo.Clear();

    RackItem plain;
    plain.SetPlace(2, slot);
    plain.ShowAsPhoto(L"rk_cap_item");
    EXPECT_EQ(plain.photo.Get(), nullptr);
    EXPECT_EQ(plain.garmentView->GetParent(), plain.root.Get());
    EXPECT_DOUBLE_EQ(plain.garmentView->GetRotation(), 0.0);
    EXPECT_DOUBLE_EQ(plain.garmentView->GetScaleX(), 0.4);
    plain.Clear();
  }
}

// Only the exact trailing "_item" is cut: m_hat_item_blue keeps it in the middle, and item alone
// has no underscore to match. An empty name and "_item" both leave an empty stem, which gives
// "_photo".
TEST(RackItemPhoto, OnlyATrailingItemSuffixIsDroppedFromThePhotoName) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"f_hat_sun_item", L"images/photos/f_hat_sun_photo.png"},
      {L"m_hat_item_blue", L"images/photos/m_hat_item_blue_photo.png"},
      {L"hat", L"images/photos/hat_photo.png"},
      {L"item", L"images/photos/item_photo.png"},
      {L"_item", L"images/photos/_photo.png"},
      {L"", L"images/photos/_photo.png"},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(RackItem::PhotoFileOf(name), file) << name;
}

// As the panel moves down, the cropped height shrinks from the full 60 to 9. At 570 and at 700 it
// stops at 0 rather than going negative. The width stays 35 in every case.
TEST_F(RacksTest, ClosetBustsAreCroppedAtTheBottomOfTheScreenNeverBelowNothing) {
  ClosetStyle style;
  style[0].generatedName = L"rk_tee_item";
  // The fixture's default board gives the female room a Casual entry, and this style is stored
  // under the matching "Female Casual" key.
  profile_->GetClosetStyle(L"Female Casual") = style;
  // The tee's bust sits 30 pixels below the panel's top at scale 0.8, on a 40 x 60 picture.
  const struct {
    int panelY;
    int height;
  } cases[] = {{481, 60}, {560, 9}, {570, 0}, {700, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panelY);
    // This has to be set before StartLevel, because MakeRunway reads it when it places the closet
    // panel.
    closetPanelY_ = c.panelY;
    StartLevel(kFemaleMainRack);
    const RackItem& item = TheRacks().GetItem(Racks::kFirstClosetRack, 0);
    ASSERT_NE(item.bust.Get(), nullptr);
    for (zs::Actor* picture : {item.bust.Get(), item.shadow.Get()}) {
      ASSERT_TRUE(picture->GetSurface());
      EXPECT_EQ(picture->GetSurface()->GetHeight(), c.height);
      EXPECT_EQ(picture->GetSurface()->GetWidth(), 35);
    }
    EXPECT_EQ(item.bust->GetName(), L"!!!1");
    EXPECT_EQ(item.shadow->GetName(), L"!!!2");
    // The runway is dropped at the end of each case so the next case can build a fresh level.
    DropRunway();
  }
}

}  // namespace
}  // namespace runwaytest
