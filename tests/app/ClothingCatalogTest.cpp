// The game loads the demo clothing catalogue from data.zip when it starts, and the demo screen
// counts its kits and items per gender.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameRunFixture.h"
#include "app/MinimalGame.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/RootItem.h"
#include "shell/ApplicationWin32.h"
#include "shell/Log.h"
#include "widgets/Label.h"

namespace {

class CatalogReadingGame : public MinimalGame {
 public:
  std::wstring shown;
  std::map<int, size_t> female, male;
  bool released = false;
  int frame = 0;

  void Update() override {
    MinimalGame::Update();
    if (++frame != 3) return;
    if (auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kCatalogLabel))) shown = label->GetText();
    for (int type = 0; type < 15; ++type) {
      female[type] = GetClothingItemRegistry().NamesOf(kGenderFemale, type).size();
      male[type] = GetClothingItemRegistry().NamesOf(kGenderMale, type).size();
    }
    zs::GetApplication()->PostQuit();
  }
  void Release() override { released = true; }
};

using ClothingCatalog = zs::apptest::GameRun;

TEST_F(ClothingCatalog, DemoScreenCountsKitsAndItemsPerGender) {
  CatalogReadingGame game;
  game.SkipSplash();
  zs::GetApplication()->Run(&game, 1);
  ASSERT_TRUE(game.released);
  EXPECT_EQ(game.shown, L"Catalogue: female 11 kits, 15 items - male 9 kits, 15 items");
  // Tops, bottoms, shoes, suits; accessories under their own type and all together under 5.
  EXPECT_EQ(game.female, (std::map<int, size_t>{{0, 0}, {1, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 5}, {6, 0}, {7, 1},
                                               {8, 0}, {9, 1}, {10, 0}, {11, 0}, {12, 0}, {13, 2}, {14, 1}}));
  EXPECT_EQ(game.male, (std::map<int, size_t>{{0, 0}, {1, 4}, {2, 3}, {3, 2}, {4, 2}, {5, 4}, {6, 2}, {7, 0},
                                             {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 2}}));
  // Every accessory kit of the demo data has its drawing offset.
  bool warned = false;
  for (const std::wstring& line : zs::LockLogLines()) warned = warned || line.find(L"does not have an offset") != std::wstring::npos;
  zs::UnlockLogLines();
  EXPECT_FALSE(warned);
}

}  // namespace
