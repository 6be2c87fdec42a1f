// The editor's pickers: paging, page buttons, swatches, the closet-style piece read back, and the
// grey thumbnail composition.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "EditorFixture.h"
#include "framework/Actor.h"
#include "render/pixels/PixelView.h"

namespace studiotest {
namespace {

// kBase and kPattern are indices into a piece's categories; the tests also add them to the
// page-button click codes, so each category has its own next and previous code.
constexpr int kBase = EditorPiece::kBaseColour;
constexpr int kPattern = EditorPiece::kPattern;

TEST_F(EditorTest, SevenBaseColoursPageToTheLastFiveAndBack) {
  StartEditor();
  ASSERT_TRUE(Click(ClothingEditorMode::kPicker));  // the first top: seven base colours
  EditorPiece& top = editor_->GetPiece(0);
  ASSERT_EQ(top.baseColours.size(), 7u);
  zs::Item* next = editor_->FindItem(L"editor_next_button_2");
  zs::Item* previous = editor_->FindItem(L"editor_prev_button_2");
  EXPECT_TRUE(next->IsEnabled());
  EXPECT_FALSE(previous->IsEnabled());
  // Seven colours in five slots leave two beyond the first page, so one page forward moves the
  // offset to 2 and shows the last five.
  ASSERT_TRUE(Click(ClothingEditorMode::kNextPage + kBase));
  EXPECT_EQ(top.categories[kBase].pageOffset, 2);
  EXPECT_TRUE(previous->IsEnabled());
  EXPECT_FALSE(next->IsEnabled());
  for (int slot = 0; slot < 5; ++slot) {
    auto* swatch = dynamic_cast<zs::Actor*>(editor_->FindItem(L"editor_bg_2_" + std::to_wstring(slot)));
    // The check expects colour cN to carry a red channel of 10 * (N + 1), so slot 0 at offset 2
    // shows c2 with red 30.
    EXPECT_EQ(swatch->GetColor().r, 10 * (slot + 3)) << "slot " << slot << " shows colour c" << slot + 2;
  }
  // A pick on the second page chooses by the page's offset.
  ASSERT_TRUE(Click(ClothingEditorMode::kPicker + 10 * kBase + 4));
  // The click code kPicker + 10 * category + slot names slot 4 of the base row; with the offset at
  // 2 that is option 2 + 4 = 6.
  EXPECT_EQ(Selection(0, kBase), 6);
  ASSERT_TRUE(Click(ClothingEditorMode::kPreviousPage + kBase));
  EXPECT_EQ(top.categories[kBase].pageOffset, 0);
  EXPECT_EQ(Selection(0, kBase), 6) << "paging keeps the choice";
}

// Tab 1 selects the second piece, whose kit has only two patterns, so the swatch row shows its
// first slot and hides the rest.
TEST_F(EditorTest, ShortListsHideTheirEmptySlots) {
  StartEditor();
  editor_->SelectTab(1);
  ASSERT_TRUE(Click(ClothingEditorMode::kPicker));
  EXPECT_TRUE(editor_->FindItem(L"editor_bg_2_0")->IsVisible());
  EXPECT_FALSE(editor_->FindItem(L"editor_bg_2_1")->IsVisible());
  EXPECT_EQ(editor_->GetPiece(1).OptionCount(kPattern), 3) << "no pattern and the kit's two";
}

// Pattern options start with "no pattern" at 0, so stored pattern index i becomes option i + 1; a
// base of "nothing" and index -1 give no base and option 0; an unknown shape leaves every
// selection at -1.
TEST_F(EditorTest, AClosetPieceIsReadBackOnThePagesOfItsChoices) {
  StartEditor();
  struct Case {
    const char* what;
    ClosetStylePiece stored;
    int shape, base, pattern;
  };
  const Case cases[] = {
      {"pattern 4 is option 5", {L"t_top_a", L"c1", 4, L"", L"", L""}, 0, 1, 5},
      {"pattern 7 is past the page", {L"t_top_a", L"c1", 7, L"", L"", L""}, 0, 1, -1},
      {"no pattern", {L"t_top_a", L"nothing", -1, L"", L"", L""}, 0, -1, 0},
      {"a shape no longer offered", {L"t_top_bare", L"c1", -2, L"", L"", L""}, -1, -1, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // A fresh piece for each case, so no selection or page offset carries over from the previous
    // case.
    EditorPiece piece(editor_);
    piece.FillShapes(0, L"female");
    piece.LoadFrom(test.stored);
    EXPECT_EQ(piece.categories[EditorPiece::kShape].selection, test.shape);
    EXPECT_EQ(piece.categories[kBase].selection, test.base);
    EXPECT_EQ(piece.categories[kPattern].selection, test.pattern);
    EXPECT_EQ(piece.categories[kPattern].pageOffset, 0);
    if (test.shape < 0) {
      EXPECT_TRUE(piece.baseColours.empty()) << "no shape, no colours";
    }
  }
}

// A piece made without an editor, with only its shape selection set: the chosen shape is written,
// patternIdx is rewritten to -2, and the colour and name fields keep what they held.
TEST_F(EditorTest, StoringKeepsWhatUnchosenFieldsHeld) {
  EditorPiece piece;
  piece.shapes = {L"k0", L"k1"};
  piece.baseColours = {L"b0"};
  piece.categories[EditorPiece::kShape].selection = 1;
  ClosetStylePiece stored{L"old", L"oldBase", 3, L"oldPattern", L"oldAccent", L"made"};
  piece.StoreTo(stored);
  EXPECT_EQ(stored.shapeKit, L"k1");
  EXPECT_EQ(stored.baseColor, L"oldBase");
  EXPECT_EQ(stored.patternIdx, -2);
  EXPECT_EQ(stored.patternColor, L"oldPattern");
  EXPECT_EQ(stored.generatedName, L"made");
}

// Four-byte pixels, alpha last.
std::vector<uint8_t> Pixels(int w, int h, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t a) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < w * h; ++i) bytes.insert(bytes.end(), {b0, b1, b2, a});
  return bytes;
}

// White under an opaque white or a fully transparent pixel comes out as 253, not 255, so the
// expected greys are not plain copies of the picture's bytes.
TEST(EditorThumbnail, ThePictureIsLaidGreyWhereItReachesAndTheBackgroundStaysElsewhere) {
  struct Case {
    const char* what;
    std::vector<uint8_t> picture;  // one pixel
    int grey;
  };
  const Case cases[] = {
      {"a transparent pixel over white", {0, 0, 0, 0}, 253},
      {"an opaque black pixel", {0, 0, 0, 255}, 0},
      {"an opaque white pixel", {255, 255, 255, 255}, 253},
      {"an opaque mid grey", {128, 128, 128, 255}, 76},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::vector<uint8_t> background = Pixels(2, 1, 255, 255, 255, 200);
    std::vector<uint8_t> picture = test.picture;
    const zs::PixelView to(2, 1, 4, 8, 0, background.data());
    const zs::PixelView from(1, 1, 4, 4, 0, picture.data());
    // The picture's pixel (0, 0) lies under the background's (1, 0).
    EditorPiece::LayGreyPicture(to, from, -1, 0);
    // Bytes 4 to 6 are the colour of the background's second pixel, the one under the picture;
    // byte 7 is its alpha.
    EXPECT_EQ(background[4], test.grey);
    EXPECT_EQ(background[5], test.grey);
    EXPECT_EQ(background[6], test.grey);
    EXPECT_EQ(background[7], 200) << "alpha is kept";
    EXPECT_EQ(background[0], 255) << "outside the picture the background stays";
  }
}

TEST(EditorThumbnail, ShapesPastTheFifthReuseTheTableRowsInTurn) {
  // The third argument 5 gives the same offset as 0 and 6 uses the rotation of row 1, so the
  // table's rows repeat every five shapes.
  EXPECT_EQ(EditorPiece::ThumbnailOffset(0, 2, 0), zs::Point(50, 230));
  EXPECT_EQ(EditorPiece::ThumbnailOffset(0, 2, 5), zs::Point(50, 230));
  EXPECT_EQ(EditorPiece::ThumbnailRotation(1, 0, 6), 10.0);
  EXPECT_EQ(EditorPiece::ThumbnailOffset(1, 1, 4), zs::Point(-25, 110));
}

}  // namespace
}  // namespace studiotest
