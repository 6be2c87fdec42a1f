// The clothing editor in the real game: opened from the choose-style page, a design picked by
// clicks through the window, an incomplete finish refused with its warning, a complete one
// stored in the player's profile and progress file before the page comes back, and offered on
// a closet rack of the runway level that follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/ItemTree.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "game/ClothingEditorAccess.h"
#include "game/Tutorial.h"
#include "game/Velas3Script.h"
#include "game/modes/ChooseStyleMode.h"
#include "game/menus/Menu.h"
#include "game/modes/LevelIntroMode.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKit.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/RunwayLevelData.h"
#include "model/MakeDressedModelSnapshot.h"
#include "game/RunwayAccess.h"
#include "model/InspectableDressedModelActor.h"
#include "render/pixels/PixelOps.h"
#include "runway/RunwayMode.h"
#include "studio/AttList.h"
#include "studio/ClothingEditorMode.h"
#include "studio/EditorPiece.h"
#include "tests/app/runway/LevelRoadFixture.h"
#include "tests/support/SourceFolder.h"
#include "tools/artpaint/PngPaint.h"

namespace {

using zs::apptest::BootStep;
using zs::apptest::LevelRoad;

// A picture's pixels read back as 0xAARRGGBB words, row by row.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

Picture ReadBack(const zs::SurfacePtr& surface) {
  Picture picture;
  if (!surface) return picture;
  const zs::PixelView view = zs::LockPixelView(*surface, nullptr, true, false);
  if (view.bits && view.bytesPerPixel == 4) {
    picture.width = view.width;
    picture.height = view.height;
    for (int y = 0; y < view.height; ++y) {
      for (int x = 0; x < view.width; ++x) {
        const uint8_t* p = view.bits + static_cast<std::ptrdiff_t>(y) * view.pitch + x * 4;
        picture.pixels.push_back(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
      }
    }
  }
  surface->Unlock();
  return picture;
}

Picture Cel(const std::wstring& id) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::ResAnim* anim = resources ? resources->GetAnim(id) : nullptr;
  return ReadBack(anim ? anim->GetCelSurface(0, 0) : zs::SurfacePtr());
}

// Kept for a human look beside the game's other test pictures.
void Keep(const Picture& picture, const std::string& name) {
  if (picture.pixels.empty()) return;
  artpaint::WritePng(zs::test::BinFolder() / "garment_pictures" / name, picture.width, picture.height,
                     [&picture](int x, int y) {
                       const uint32_t c = picture.At(x, y);
                       return artpaint::Rgba{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                             static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 24)};
                     });
}

// Where the garment shows on a picture laid over a background of its size: the pixels darker than
// any the background has (the garment's dark colour or its drawn outline), counted only where
// the background is opaque (its clear rounded corners read back black), and their bounding box.
struct Dark {
  int count = 0, left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
Dark DarkOver(const Picture& picture, const Picture& background, int darkest) {
  Dark dark;
  if (picture.width != background.width || picture.height != background.height) return dark;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t c = picture.At(x, y);
      const uint32_t brightest = std::max({(c >> 16) & 0xffu, (c >> 8) & 0xffu, c & 0xffu});
      if ((background.At(x, y) >> 24) != 0xffu || brightest >= static_cast<uint32_t>(darkest)) continue;
      ++dark.count;
      dark.left = std::min(dark.left, x), dark.right = std::max(dark.right, x);
      dark.top = std::min(dark.top, y), dark.bottom = std::max(dark.bottom, y);
    }
  }
  return dark;
}

// How many pixels of a grey thumbnail differ from the grey its bare background turns into.
int OverBareGrey(const Picture& thumbnail, const Picture& background) {
  if (thumbnail.width != background.width || thumbnail.height != background.height) return 0;
  int count = 0;
  for (int y = 0; y < thumbnail.height; ++y) {
    for (int x = 0; x < thumbnail.width; ++x) {
      const uint32_t b = background.At(x, y);
      const int sum = static_cast<int>((b & 0xffu) + ((b >> 8) & 0xffu) + ((b >> 16) & 0xffu));
      const int bare = std::max(0, sum * 255 / 256 / 3 * 355 / 255 - 100);
      if (std::abs(static_cast<int>(thumbnail.At(x, y) & 0xffu) - bare) > 30) ++count;
    }
  }
  return count;
}

class ClothingEditorRun : public LevelRoad {
 protected:
  void SetUp() override {
    LevelRoad::SetUp();
    // The road's fades and scenes are waits for game time.
    UseFrameClock(kWaitingFrameRate);
  }
  static ClothingEditorMode* Editor() { return GetLiveClothingEditor(); }
  static bool EditorTakesClicks() { return Interactive(ClothingEditorMode::kName) && Editor(); }
  static int Selection(int piece, int category) {
    ClothingEditorMode* editor = Editor();
    return editor ? editor->GetPiece(piece).categories[static_cast<size_t>(category)].selection : -2;
  }
  // From the main menu through the map, the quote card and the scene's design button.
  static std::vector<BootStep> ToChooseStyleForDesign() {
    return {
        {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_play_button"); }},
        {"the map takes clicks", [] { return Interactive(L"LevelSelectionMode"); }, [] { ClickItem(L"ls_play_button"); }},
        {"the quote card takes clicks", [] { return Interactive(L"CutsceneMode"); }, [] { PostClick(18001); }},
        {"the scene takes clicks", [] { return Interactive(LevelIntroMode::kName); },
         [] { PostClick(LevelIntroMode::kDesign); }},
    };
  }
  // Waits for the editor to take clicks with the selection made, then clicks the next item.
  static BootStep Pick(const std::string& what, std::function<bool()> done, const std::wstring& next) {
    return {what, [done] { return EditorTakesClicks() && done(); }, [next] { ClickItem(next); }};
  }
};

TEST_F(ClothingEditorRun, ADesignPickedByClicksIsStoredInTheProgressFileOnFinishingAndOfferedOnTheNextRunwaysClosetRacks) {
  // Progress without tutorial flags: no lesson popup covers the pickers.
  MakePlayer("Lea", "<curStage>0</curStage>");
  std::wstring style, firstWarning, secondWarning;
  int tabAfterWarning = -1;
  double metWithTop = -1.0;
  std::wstring worn, topWarning, colourWarning;
  ClosetStyle stored;
  std::string progressFile;
  std::vector<std::wstring> onClosetRacks;
  std::vector<BootStep> steps = ToChooseStyleForDesign();
  std::vector<BootStep> more = {
      {"the page takes clicks", [] { return Interactive(ChooseStyleMode::kName) && !GetLevelIntroMode(); },
       [&] {
         style = GetChooseStyleMode()->GetLevelRows().at(1).name;
         ClickItem(L"choose_style_edit_outfit_button_1");
       }},
      {"the editor takes clicks on its tops", [] { return EditorTakesClicks() && Editor()->GetCurrentTab() == 0; },
       [] { ClickItem(L"editor_done_button"); }},
      {"the missing top is told", [] {
         Tutorial* popup = Editor() ? Editor()->GetTutorials().GetCurrent() : nullptr;
         return EditorTakesClicks() && popup;
       },
       [&] {
         firstWarning = Editor()->GetTutorials().GetCurrent()->GetText();
         tabAfterWarning = Editor()->GetCurrentTab();
         ClickItem(L"editor_button_0_0");
       }},
      Pick("a shape is chosen", [] { return Selection(0, 0) == 0; }, L"editor_done_button"),
      {"the missing colour is told", [&] {
         Tutorial* popup = Editor() ? Editor()->GetTutorials().GetCurrent() : nullptr;
         return EditorTakesClicks() && popup && popup->GetText() != firstWarning;
       },
       [&] {
         secondWarning = Editor()->GetTutorials().GetCurrent()->GetText();
         ClickItem(L"editor_button_2_1");
       }},
      Pick("the top has a colour", [] { return Selection(0, 2) == 1; }, L"editor_tab_button_1"),
      {"the bottoms tab is up", [&] { return EditorTakesClicks() && Editor()->GetCurrentTab() == 1; },
       [&] {
         metWithTop = Editor()->GetAttList()->MetFraction();
         worn = Editor()->GetModel()->GetTop();
         ClickItem(L"editor_button_0_1");
       }},
      Pick("a bottom shape is chosen", [] { return Selection(1, 0) == 1; }, L"editor_button_2_0"),
      Pick("the bottom has a colour", [] { return Selection(1, 2) == 0; }, L"editor_button_1_0"),
      Pick("the bottom has no pattern", [] { return Selection(1, 1) == 0; }, L"editor_tab_button_2"),
      Pick("the shoes tab is up", [] { return Editor()->GetCurrentTab() == 2; }, L"editor_button_0_0"),
      Pick("a shoe shape is chosen", [] { return Selection(2, 0) == 0; }, L"editor_button_2_0"),
      Pick("the shoes have a colour", [] { return Selection(2, 2) == 0; }, L"editor_done_button"),
      // Read while the game still runs: the profile the game keeps, and the file it wrote.
      {"a new page takes clicks", [] { return Interactive(ChooseStyleMode::kName) && !GetClothingEditorMode(); },
       [&] {
         zs::ResourceManager* resources = zs::GetResourceManager();
         topWarning = resources->GetString(L"Warning.ClothingDesigner.IncompleteOutfitTop", L"?");
         colourWarning = resources->GetString(L"Warning.ClothingDesigner.IncompleteOutfitTopColor", L"?");
         PlayerProfile* profile = Profile();
         stored = profile && profile->HasClosetStyle(style) ? profile->GetClosetStyle(style) : ClosetStyle();
         progressFile = ReadText(UserFile("saves/Lea_player_data.xml"));
         PostClick(ChooseStyleMode::kGo);
       }},
      {"the runway has loaded and its style cards are read", [] {
         return StyleCardsRead() && Script()->GetState() == Velas3Script::kInMode && !GetChooseStyleMode() &&
                GetRunwayMode()->AsMode().GetState() >= GameMode::kFirstModeState;
       },
       [&] {
         auto* runway = dynamic_cast<RunwayMode*>(GetRunwayMode());
         if (!runway) return;
         Racks& racks = runway->GetRacks();
         for (int r = Racks::kFirstClosetRack; r < Racks::kFirstClosetRack + Racks::kClosetRackCount; ++r) {
           Rack& rack = racks.GetRack(r);
           for (int slot = 0; slot < rack.SlotCount(); ++slot) {
             const RackItem& item = rack.GetSlot(slot);
             if (!item.empty) onClosetRacks.push_back(item.GetItemName());
           }
         }
       },
       2000},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_EQ(style, L"Female Glam");
  EXPECT_EQ(firstWarning, topWarning);
  EXPECT_EQ(secondWarning, colourWarning);
  EXPECT_EQ(tabAfterWarning, 0);
  // "Female Glam" lists "formal" alone (its own name is left out); the first top is formal.
  EXPECT_EQ(metWithTop, 1.0);
  EXPECT_EQ(worn, L"f_top_a");
  EXPECT_EQ(stored[0].shapeKit, L"f_top_a");
  EXPECT_EQ(stored[0].baseColor, L"red");
  EXPECT_EQ(stored[0].patternIdx, -2) << "the top's pattern was never touched";
  EXPECT_EQ(stored[1].shapeKit, L"f_skirt_b");
  EXPECT_EQ(stored[1].baseColor, L"blue");
  EXPECT_EQ(stored[1].patternIdx, -1) << "the bottom was given no pattern";
  EXPECT_EQ(stored[2].shapeKit, L"f_shoes_a");
  EXPECT_EQ(stored[2].baseColor, L"black");
  for (const ClosetStylePiece& piece : stored) EXPECT_FALSE(piece.generatedName.empty());
  EXPECT_NE(progressFile.find("<closetStyles_0_name>Female Glam</closetStyles_0_name>"), std::string::npos)
      << progressFile;
  EXPECT_NE(progressFile.find("f_skirt_b"), std::string::npos) << progressFile;
  // The next level's closet offers the design's three garments.
  for (const ClosetStylePiece& piece : stored) {
    EXPECT_NE(std::find(onClosetRacks.begin(), onClosetRacks.end(), piece.generatedName), onClosetRacks.end())
        << std::string(piece.generatedName.begin(), piece.generatedName.end());
  }
}

// The pictures made from dressed models at run time show the model, not only the garment's own
// canvas: each of the editor's shoe thumbnails has the model laid over its background, and a
// style card of black shoes shows them whole inside the card's frame. Every thumbnail and the
// demo's cards are kept in garment_pictures/ of the build's game folder for a look.
TEST_F(ClothingEditorRun, AShoeStyleCardShowsTheShoesWholeAndTheShoeThumbnailsShowTheModel) {
  namespace fs = std::filesystem;
  MakePlayer("Lea", "<curStage>0</curStage>");
  fs::remove_all(bin_ / "images" / "menus" / "style_card" / "generated");
  std::vector<Picture> thumbnails, thumbnailBackgrounds;
  Picture shoeCard, cardBackground;
  std::vector<BootStep> steps = ToChooseStyleForDesign();
  std::vector<BootStep> more = {
      {"the page takes clicks", [] { return Interactive(ChooseStyleMode::kName) && !GetLevelIntroMode(); },
       [] { ClickItem(L"choose_style_edit_outfit_button_1"); }},
      {"the editor takes clicks", [] { return EditorTakesClicks(); },
       [&] {
         for (int piece = 0; piece < 3; ++piece) {
           const EditorPiece& shown = Editor()->GetPiece(piece);
           for (size_t i = 0; i < shown.thumbnails.size(); ++i) {
             const Picture picture = ReadBack(shown.thumbnails[i]);
             Keep(picture, "thumbnail_" + std::to_string(piece) + "_" + std::to_string(i) + ".png");
             if (piece != 2) continue;
             thumbnails.push_back(picture);
             thumbnailBackgrounds.push_back(Cel(L"editor_photoBG" + std::to_wstring(i % 5 + 1)));
           }
         }
         for (const wchar_t* style : {L"Female Casual", L"Female Glam", L"Female Formal", L"Male Casual"}) {
           TheMenu()->PrepareStyleCard(style);
           const auto* cards = TheMenu()->GetStyleCardPictures(style);
           for (size_t k = 0; cards && k < cards->size(); ++k) {
             const std::string name(style, style + std::wcslen(style));
             Keep(ReadBack((*cards)[k]), "card_" + name + "_" + std::to_string(k) + ".png");
           }
         }
         // The formal man's loafers, his style's first garment on a small card.
         TheMenu()->PrepareStyleCard(L"Male Formal");
         const auto* cards = TheMenu()->GetStyleCardPictures(L"Male Formal");
         if (cards && cards->size() > 1) shoeCard = ReadBack((*cards)[1]);
         cardBackground = Cel(L"style_card_small_1");
         Keep(shoeCard, "shoe_card.png");
       }},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  ASSERT_FALSE(thumbnails.empty());
  for (size_t i = 0; i < thumbnails.size(); ++i) {
    EXPECT_GE(OverBareGrey(thumbnails[i], thumbnailBackgrounds[i]), 300) << "shoe thumbnail " << i;
  }
  const Dark dark = DarkOver(shoeCard, cardBackground, 70);
  EXPECT_GE(dark.count, 150) << "the loafers show on their card";
  // Inside the 4-pixel frame, clear of it: the shoes are not cut by the card's edge.
  EXPECT_GT(dark.left, 5);
  EXPECT_GT(dark.top, 5);
  EXPECT_LT(dark.right, shoeCard.width - 6);
  EXPECT_LT(dark.bottom, shoeCard.height - 6);
}

// Each shape thumbnail is a window of its background's size cut out of a picture of the model
// wearing the shape, at a place fixed per slot. The window must hold the garment the picture
// shows, for every shape the closet offers either gender, in any slot: the garment is made green
// and its pixels on the model's picture counted inside and outside the window. On the screen the
// thumbnail, drawn smaller than its window, stays inside its frame.
TEST_F(ClothingEditorRun, EveryShapeThumbnailHoldsItsGarmentAndFitsItsFrame) {
  MakePlayer("Lea", "<curStage>0</curStage>");
  struct Cut {
    std::string what;
    int inside = 0, outside = 0;
  };
  std::vector<Cut> cuts;
  int windowWidth = 0, windowHeight = 0;
  zs::Rect thumbnailOnScreen, frame;
  std::vector<BootStep> steps = ToChooseStyleForDesign();
  std::vector<BootStep> more = {
      {"the page takes clicks", [] { return Interactive(ChooseStyleMode::kName) && !GetLevelIntroMode(); },
       [] { ClickItem(L"choose_style_edit_outfit_button_1"); }},
      {"the editor takes clicks", [] { return EditorTakesClicks(); },
       [&] {
         const EditorPiece& tops = Editor()->GetPiece(0);
         if (tops.thumbnails.empty() || !tops.thumbnails[0]) return;
         windowWidth = tops.thumbnails[0]->GetWidth();
         windowHeight = tops.thumbnails[0]->GetHeight();
         zs::Item* shown = Editor()->FindScreenItem(L"editor_bg_0_0");
         zs::Item* button = Editor()->FindScreenItem(L"editor_button_0_0");
         if (shown && button) thumbnailOnScreen = zs::GetSubtreeBounds(shown, false), frame = button->GetLocalBounds();
         const TResourceHandle<RunwayLevelData> closet{istring(L"Closet Default")};
         if (!closet) return;
         for (int g = 0; g < 2; ++g) {
           const istring gender(g == 0 ? L"female" : L"male");
           for (int piece = 0; piece < 3; ++piece) {
             const auto entry = closet->closetDesignerInfo.find(piece + 1);
             if (entry == closet->closetDesignerInfo.end()) continue;
             const auto kits = entry->second.kits.find(gender);
             if (kits == entry->second.kits.end()) continue;
             for (const std::wstring& kit : kits->second) {
               const std::wstring green = DefineClothingItemAs(L"thumbnail_window_test", piece + 1, gender, kit,
                                                               L"green", L"green", L"green", -1);
               for (int slot = 0; slot < 5; ++slot) {
                 DressedModelActor model;
                 model.SetModelDescription(g == 0 ? L"xml/model_image_resources.xml:female_model1_description"
                                                  : L"xml/model_image_resources.xml:male_model1_description");
                 model.PutOn(green);
                 zs::SurfacePtr snap;
                 MakeDressedModelSnapshot(snap, model, g == 0 ? 0.6 : 0.5, EditorPiece::ThumbnailRotation(g, piece, slot),
                                          1.0, 1.0);
                 const Picture picture = ReadBack(snap);
                 const zs::Point at = EditorPiece::ThumbnailOffset(g, piece, slot);
                 Cut cut{std::string(kit.begin(), kit.end()) + " in slot " + std::to_string(slot)};
                 for (int y = 0; y < picture.height; ++y) {
                   for (int x = 0; x < picture.width; ++x) {
                     const uint32_t c = picture.At(x, y);
                     const int r = (c >> 16) & 0xff, gr = (c >> 8) & 0xff, b = c & 0xff;
                     if ((c >> 24) < 128 || gr < r + 30 || gr < b + 30) continue;
                     const bool in = x >= at.x && x < at.x + windowWidth && y >= at.y && y < at.y + windowHeight;
                     ++(in ? cut.inside : cut.outside);
                   }
                 }
                 cuts.push_back(cut);
               }
             }
           }
         }
       }},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  ASSERT_GE(cuts.size(), 20u) << "two kits per piece and gender in five slots";
  for (const Cut& cut : cuts) {
    EXPECT_GE(cut.inside, 100) << cut.what << ": the garment shows on the model's picture";
    // The window's corner is fixed per slot: a tilted man's waistband may rise a few pixels above
    // it (7% of his trousers); no sleeve, leg or shoe falls out.
    EXPECT_LE(cut.outside, (cut.inside + cut.outside) / 10) << cut.what << ": " << cut.inside << " inside, "
                                                             << cut.outside << " outside";
  }
  // Drawn smaller than the window it is cut from, within the frame's ring.
  EXPECT_GT(thumbnailOnScreen.width, 0);
  EXPECT_LE(thumbnailOnScreen.x + thumbnailOnScreen.width, frame.width - 5);
  EXPECT_LE(thumbnailOnScreen.y + thumbnailOnScreen.height, frame.height - 5);
}

}  // namespace
