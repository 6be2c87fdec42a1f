// The Highlight power-up: until the next click, the garment under the pointer shows its two best
// styles of the level on the tag beside the pointer.
#include <gtest/gtest.h>

#include <string>

#include "shell/Event.h"
#include "tests/runway/powerups/PowerUpsFixture.h"
#include "widgets/controls/Button.h"
#include "widgets/text/Label.h"

namespace runwaytest {
namespace {

TEST_F(PowerUpsTest, HighlightShowsAGarmentsTwoBestStylesOnTheTagBesideThePointerUntilTheNextClick) {
  StartPowerUps({Entry("Casual", "female"), Entry("Glam", "female")}, Initial({"Highlight"}));
  Hang(0, L"pu_casual_item");   // 1250 for Casual, 250 for Glam
  Hang(2, L"pu_mtop_item");     // a man's shirt
  Hang(4, L"pu_top0_item");     // scores nothing
  Hang(10, L"pu_casual_item");  // right of column 549
  ClickId(PowerUpSlots::kFirstClickId);
  ASSERT_TRUE(Drag().IsHighlightMode());
  zs::Button* cursor = Drag().GetCursorButton();
  EXPECT_TRUE(cursor->IsVisible());
  EXPECT_EQ(AnimOf(*cursor), L"runway_powerUp_highlight");
  EXPECT_FALSE(runway_->targetPowerUpPending);

  zs::Item* left = runway_->FindItem(L"highlightTag_left");
  zs::Item* right = runway_->FindItem(L"highlightTag_right");
  auto texts = [this] {
    return std::vector<std::wstring>{Tag(L"highlightTag_leftHighScore")->GetText(), Tag(L"highlightTag_leftLowScore")->GetText(),
                                     Tag(L"highlightTag_rightHighScore")->GetText(),
                                     Tag(L"highlightTag_rightLowScore")->GetText()};
  };
  const std::vector<std::wstring> casual = {L"1,250 - Casual", L"250 - Glam", L"1,250 - Casual", L"250 - Glam"};
  Mouse(zs::kEventMouseMotion, MainSlotPoint(0).x, MainSlotPoint(0).y);
  EXPECT_EQ(texts(), casual);
  EXPECT_TRUE(left->IsVisible());
  EXPECT_FALSE(right->IsVisible());
  EXPECT_FALSE(cursor->IsVisible());

  Mouse(zs::kEventMouseMotion, MainSlotPoint(10).x, MainSlotPoint(10).y);
  EXPECT_FALSE(left->IsVisible());
  EXPECT_TRUE(right->IsVisible());

  // A man's garment in a level of women's styles writes nothing.
  Mouse(zs::kEventMouseMotion, MainSlotPoint(2).x, MainSlotPoint(2).y);
  EXPECT_EQ(texts(), casual);
  // A garment that scores nothing clears the best score's lines; no second entry, no change below.
  Mouse(zs::kEventMouseMotion, MainSlotPoint(4).x, MainSlotPoint(4).y);
  EXPECT_EQ(texts(), (std::vector<std::wstring>{L"", L"250 - Glam", L"", L"250 - Glam"}));

  Mouse(zs::kEventMouseMotion, 150, 150);
  EXPECT_TRUE(cursor->IsVisible()) << "nothing under the pointer";
  EXPECT_FALSE(left->IsVisible());
  EXPECT_FALSE(right->IsVisible());

  // The next click ends the mode and then does what it always does.
  Mouse(zs::kEventMouseMotion, MainSlotPoint(0).x, MainSlotPoint(0).y);
  Press(MainSlotPoint(0));
  EXPECT_FALSE(Drag().IsHighlightMode());
  EXPECT_FALSE(cursor->IsVisible());
  EXPECT_FALSE(left->IsVisible());
  EXPECT_FALSE(right->IsVisible());
  EXPECT_TRUE(Drag().IsDragging());
}

}  // namespace
}  // namespace runwaytest
