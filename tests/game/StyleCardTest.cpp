// The style card's rules without a screen: the slots the sample pictures take, the attributes'
// order, the picture's file name and how a model picture is laid on a card.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/menus/StyleCardLayout.h"
#include "game/menus/StyleCardPicture.h"
#include "render/pixels/PixelFormat.h"
#include "shell/files/FileNames.h"

namespace {

// Type 4 is the suit and fills two slots; every other type fills one. The result lists the first
// slot of each item placed and stops once the card is full. In the second case, the suit takes
// slots 0 and 1, the next six items take 2 to 7, and the last two items are dropped.
TEST(StyleCardLayout, ASuitTakesTwoSlotsAndTheEightSlotsEndTheCard) {
  const struct {
    const char* what;
    std::vector<int> types;
    std::vector<int> slots;
  } cases[] = {
      {"eight one-slot items fill the card", {1, 2, 3, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"a suit first takes slots 0 and 1, six more fit", {4, 1, 2, 3, 5, 6, 7, 8, 9}, {0, 2, 3, 4, 5, 6, 7}},
      {"a suit in the middle starts where it comes", {1, 4, 2}, {0, 1, 3}},
      {"a suit at the last slot still shows", {1, 1, 1, 1, 1, 1, 1, 4, 1}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"three items leave five slots empty", {1, 2, 3}, {0, 1, 2}},
      {"no items", {}, {}},
  };
  // Case four shows that a suit reaching slot 7, the last one, is still placed there, and the item
  // after it is dropped.
  for (const auto& c : cases) EXPECT_EQ(StyleCardLayout::LayOutSlots(c.types), c.slots) << c.what;
  // Four columns of two.
  EXPECT_EQ(StyleCardLayout::SlotPosition(0), zs::Point(55, 28));
  // Slot n sits in column n / 2 and row n % 2. Columns are 100 px apart and rows 104 px apart, so
  // slot 3 (column 1, row 1) is at 55 + 100, 28 + 104.
  EXPECT_EQ(StyleCardLayout::SlotPosition(3), zs::Point(155, 132));
  // Slot 6 is column 3, row 0: x = 55 + 3 * 100 = 355.
  EXPECT_EQ(StyleCardLayout::SlotPosition(6), zs::Point(355, 28));
}

// The sort is by weight, heaviest first, and ties keep their input order. The style's own name is
// dropped even when its case differs, as "Casual" removes "casual".
TEST(StyleCardLayout, AttributesGoHeaviestFirstStablyWithoutTheStylesOwnName) {
  const std::vector<std::pair<istring, int>> weighted = {{istring(L"casual"), 3}, {istring(L"beach"), 1},
                                                         {istring(L"sporty"), 2}, {istring(L"bright"), 1},
                                                         {istring(L"summer"), 2}};
  std::vector<std::wstring> names;
  for (const istring& id : StyleCardLayout::OrderAttributes(weighted, L"Casual")) names.push_back(id.GetText());
  // Casual (3) is removed. Sporty and summer (2) keep their input order, and so do beach and
  // bright (1).
  EXPECT_EQ(names, (std::vector<std::wstring>{L"sporty", L"summer", L"beach", L"bright"}));
  names.clear();
  // No attribute matches "Glam", so all five stay and the heaviest, casual, leads.
  for (const istring& id : StyleCardLayout::OrderAttributes(weighted, L"Glam")) names.push_back(id.GetText());
  EXPECT_EQ(names.front(), L"casual");
  EXPECT_EQ(names.size(), 5u);
}

// A style name from the data stays one file inside the pictures' folder.
TEST(StyleCardPicture, AStyleNameBecomesOneSafeFileName) {
  // The name is the folder, the style name, an underscore, the index and ".png".
  EXPECT_EQ(StyleCardPicture::FileName(L"Female Casual", 2), L"images/menus/style_card/generated/Female Casual_2.png");
  const std::wstring climbing = StyleCardPicture::FileName(L"../../evil/x", 0);
  const std::wstring name = climbing.substr(std::wstring(L"images/menus/style_card/generated/").size());
  // Whatever the style name holds, the part after the folder has no separator of either kind.
  EXPECT_EQ(name.find(L'/'), std::wstring::npos) << name;
  EXPECT_EQ(name.find(L"\\"), std::wstring::npos) << name;
  EXPECT_TRUE(zs::IsContainedRelativeName(climbing)) << climbing;
}

// Each colour byte becomes (snapshot * a + card * (255 - a)) / 256, with a taken from the
// snapshot. The card's own alpha, 200, is never changed.
TEST(StyleCardPicture, TheModelIsLaidOnTheCardByItsAlphaAndTheCardKeepsItsOwn) {
  // Card and snapshot, 2 x 2, bytes blue, green, red, alpha.
  uint8_t card[16] = {100, 100, 100, 200, 100, 100, 100, 200, 100, 100, 100, 200, 100, 100, 100, 200};
  const uint8_t snapshot[16] = {0,  0,  0,  0,   // transparent: the card stays
                                255, 0, 0, 255,  // opaque blue
                                10, 20, 30, 128,  // half
                                0,  0,  0,  255};
  const zs::PixelView cardView(2, 2, 4, 8, zs::A8R8G8B8, card);
  const zs::PixelView snapView(2, 2, 4, 8, zs::A8R8G8B8, const_cast<uint8_t*>(snapshot));
  StyleCardPicture::ComposeModel(cardView, snapView, zs::Point(0, 0));
  // Dividing by 256 means even a fully transparent pixel dims the card slightly: 100 * 255 / 256 =
  // 99. The half pixel's blue is (1280 + 12700) / 256 = 54.
  const std::vector<int> expected = {
      100 * 255 / 256, 100 * 255 / 256, 100 * 255 / 256, 200,  // (0*0 + 100*255) / 256
      255 * 255 / 256, 0, 0, 200,
      (10 * 128 + 100 * 127) / 256, (20 * 128 + 100 * 127) / 256, (30 * 128 + 100 * 127) / 256, 200,
      0, 0, 0, 200};
  EXPECT_EQ(std::vector<int>(card, card + 16), expected);

  // Shifted by the offset: card pixel (0, 0) takes snapshot pixel (1, 1); the rest has none.
  uint8_t shifted[16] = {100, 100, 100, 200, 100, 100, 100, 200, 100, 100, 100, 200, 100, 100, 100, 200};
  const zs::PixelView shiftedView(2, 2, 4, 8, zs::A8R8G8B8, shifted);
  // Card pixels that fall outside the snapshot after the shift are left exactly as they were, at
  // 100 rather than 99.
  StyleCardPicture::ComposeModel(shiftedView, snapView, zs::Point(1, 1));
  EXPECT_EQ(std::vector<int>(shifted, shifted + 16),
            (std::vector<int>{0, 0, 0, 200, 100, 100, 100, 200, 100, 100, 100, 200, 100, 100, 100, 200}));
}

// The first argument is the row that GenderRow gives, and the second is the item type. Type 9
// gives no shift here.
TEST(StyleCardPicture, TheModelIsCutWhereTheGarmentSits) {
  EXPECT_EQ(StyleCardPicture::ModelOffset(0, 1), zs::Point(20, 50));
  EXPECT_EQ(StyleCardPicture::ModelOffset(1, 3), zs::Point(0, 200));
  EXPECT_EQ(StyleCardPicture::ModelOffset(1, 4), zs::Point(5, 45));
  EXPECT_EQ(StyleCardPicture::ModelOffset(0, 9), zs::Point(0, 0));
  // The match ignores case, and any value other than male, unisex included, falls to row 0.
  EXPECT_EQ(StyleCardPicture::GenderRow(istring(L"MALE")), 1);
  EXPECT_EQ(StyleCardPicture::GenderRow(istring(L"female")), 0);
  EXPECT_EQ(StyleCardPicture::GenderRow(istring(L"unisex")), 0);
}

}  // namespace
