// The game loads the whole demo catalogue from data.zip on its loader thread while a loading bar
// counts the steps; then the demo screen counts kits and items per gender and shows two
// mannequins whose garments are drawn from their layers in their items' colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "shell/system/Log.h"
#include "tests/app/GameRunFixture.h"
#include "tests/app/demo/MinimalGame.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "framework/RootItem.h"
#include "levels/CatalogLoading.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "shell/ApplicationWin32.h"
#include "widgets/text/Label.h"

namespace {

class CatalogReadingGame : public MinimalGame {
 public:
  std::wstring shown;
  std::map<int, size_t> female, male;
  bool released = false;
  bool barWhileLoading = false;
  int steps = 0;
  uint32_t blouse = 0;
  int frame = 0;
  int shownAt = 0;
  bool quitting = false;

  // One quit request: a second one would still be queued when the next game of the process runs.
  void Quit() {
    if (!quitting) zs::GetApplication()->PostQuit();
    quitting = true;
  }

  void Update() override {
    MinimalGame::Update();
    ++frame;
    if (quitting) return;
    if (!IsCatalogShown()) {
      barWhileLoading = barWhileLoading || GetRoot()->FindItem(kLoadingBar) != nullptr;
      if (frame > 3000) Quit();
      return;
    }
    if (shownAt == 0) shownAt = frame;
    // The mannequins were drawn and presented by the frame after the one that added them.
    if (frame < shownAt + 2) return;
    steps = GetLoadingSteps();
    d3d8test::Frame presented;
    if (d3d8test::ReadPresentedFrame(presented)) blouse = presented.At(140, 326);
    if (auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kCatalogLabel))) shown = label->GetText();
    for (int type = 0; type < 15; ++type) {
      female[type] = GetClothingItemRegistry().NamesOf(kGenderFemale, type).size();
      male[type] = GetClothingItemRegistry().NamesOf(kGenderMale, type).size();
    }
    Quit();
  }
  void Release() override { released = true; }
};

int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

using ClothingCatalog = zs::apptest::GameRun;

TEST_F(ClothingCatalog, LoadsBehindTheBarThenShowsCountsAndDressedMannequins) {
  CatalogReadingGame game;
  game.SkipSplash();
  zs::GetApplication()->Run(&game, 1);
  ASSERT_TRUE(game.released);
  EXPECT_TRUE(game.barWhileLoading);
  EXPECT_EQ(game.steps, kCatalogLoadingSteps);
  EXPECT_EQ(game.shown, L"Catalogue: female 13 kits, 19 items - male 10 kits, 17 items");
  // Tops, bottoms, shoes, suits; accessories under their own type and all together under 5.
  EXPECT_EQ(game.female, (std::map<int, size_t>{{0, 0}, {1, 4}, {2, 4}, {3, 2}, {4, 2}, {5, 7}, {6, 0}, {7, 1},
                                               {8, 0}, {9, 1}, {10, 1}, {11, 0}, {12, 1}, {13, 2}, {14, 1}}));
  EXPECT_EQ(game.male, (std::map<int, size_t>{{0, 0}, {1, 5}, {2, 3}, {3, 2}, {4, 2}, {5, 5}, {6, 2}, {7, 0},
                                             {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 1}, {13, 0}, {14, 2}}));
  // The red blouse's white base layer, tinted "red" (200, 30, 40), in the middle of the body.
  EXPECT_NEAR(Channel(game.blouse, 16), 200, 8);
  EXPECT_NEAR(Channel(game.blouse, 8), 30, 8);
  EXPECT_NEAR(Channel(game.blouse, 0), 40, 8);
  // Every accessory kit of the demo data has its drawing offset.
  bool warned = false;
  for (const std::wstring& line : zs::LockLogLines()) warned = warned || line.find(L"does not have an offset") != std::wstring::npos;
  zs::UnlockLogLines();
  EXPECT_FALSE(warned);
}

}  // namespace
