// The game loads the style guide, the combos and the stages with their level files from
// data.zip when it starts; the demo screen names the first stage, its levels and the first
// style card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/stages/RunwayLevelData.h"
#include "levels/stages/StageList.h"
#include "levels/styles/OutfitAttributeDataList.h"
#include "tests/app/GameRunFixture.h"
#include "tests/app/demo/MinimalGame.h"
#include "data/TResourceHandle.h"
#include "data/catalog/ClothingColor.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingKit.h"
#include "framework/RootItem.h"
#include "shell/ApplicationWin32.h"
#include "widgets/text/Label.h"

namespace {

class StageReadingGame : public MinimalGame {
 public:
  std::wstring stageLine;
  std::wstring cardLine;
  std::wstring stage;
  std::vector<std::wstring> levels;
  bool released = false;
  int frame = 0;

  // The lines are filled once the catalogue's loader has finished.
  void Update() override {
    MinimalGame::Update();
    if (frame < 0 || (!IsCatalogShown() && ++frame < 3000)) return;
    frame = -1;  // one reading and one quit request
    if (auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kStageLabel))) stageLine = label->GetText();
    if (auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kStyleCardLabel))) cardLine = label->GetText();
    stage = GetStageName(0);
    for (int level = 0; level < 11; ++level) levels.push_back(GetLevelName(0, level));
    zs::GetApplication()->PostQuit();
  }
  void Release() override { released = true; }
};

using LevelDefinitions = zs::apptest::GameRun;

TEST_F(LevelDefinitions, TheDemoStageAndItsLevelsLoadWhenTheGameStarts) {
  StageReadingGame game;
  game.SkipSplash();
  zs::GetApplication()->Run(&game, 1);
  ASSERT_TRUE(game.released);
  EXPECT_EQ(game.stage, L"Seaside");
  EXPECT_EQ(game.levels, (std::vector<std::wstring>{L"1 1", L"1 2", L"1 3", L"1 4", L"1 5", L"1 6", L"1 7", L"1 8",
                                                    L"1 9", L"1 10", L""}));
  EXPECT_EQ(game.stageLine, L"Stage Seaside: 1 1, 1 2, 1 3, 1 4, 1 5, 1 6, 1 7, 1 8, 1 9, 1 10");
  EXPECT_EQ(game.cardLine.rfind(L"First style card of 1 1: Female Casual - Easy", 0), 0u) << game.cardLine;

  const TResourceHandle<RunwayLevelData> level(L"1 1");
  ASSERT_TRUE(level);
  std::vector<std::wstring> board;
  for (const StyleEntry& entry : level->styleBoard) board.push_back(entry.style.GetText());
  EXPECT_EQ(board, (std::vector<std::wstring>{L"Female Casual", L"Male Casual", L"Female Casual", L"Female Glam",
                                               L"Male Casual", L"Female Casual"}));
  EXPECT_EQ(level->styleBoard[1].gender, istring(L"male"));
  EXPECT_EQ(level->numDressingRooms, 2);
  // The first card opens the demo's style section: two casual models for 500 points.
  EXPECT_EQ(level->styleBoard[0].section, istring(L"Female Casual"));
  EXPECT_EQ(level->styleBoard[0].sectionNumber1, 500);
  EXPECT_EQ(level->styleBoard[0].sectionNumber2, 2);
  EXPECT_EQ(level->styleBoard[3].pairs, 30);
  // The demo levels lay out one, two and three dressing rooms, and every card gives its gender.
  int rooms[3] = {};
  for (int i = 0; i < 3; ++i) {
    const TResourceHandle<RunwayLevelData> each{istring(game.levels[static_cast<size_t>(i)])};
    ASSERT_TRUE(each) << i;
    rooms[i] = each->numDressingRooms;
    for (const StyleEntry& entry : each->styleBoard) EXPECT_FALSE(entry.gender.empty()) << i;
  }
  EXPECT_EQ((std::vector<int>(rooms, rooms + 3)), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(level->StarsForLevelScore(299), 0);
  EXPECT_EQ(level->StarsForLevelScore(950), 3);
  EXPECT_EQ(level->StarsForLevelScore(1500), 5);
  EXPECT_EQ(level->StarsForOutfitScore(100), 2);
  EXPECT_EQ(level->LevelStarThreshold(4), 1500);

  // Every rack entry of the demo levels names a demo item (undefined ones would be dropped), and
  // so does every signature outfit.
  const struct {
    const wchar_t* level;
    std::vector<size_t> rackSizes;
    size_t outfits;
  } demo[] = {{L"1 1", {11, 4, 2}, 1}, {L"1 2", {11, 5, 4}, 1}, {L"1 3", {16, 8, 4}, 2}};
  for (const auto& d : demo) {
    const TResourceHandle<RunwayLevelData> stocked{istring(d.level)};
    ASSERT_TRUE(stocked) << d.level;
    std::vector<size_t> sizes;
    for (const RackDefinition& rack : stocked->racks) sizes.push_back(rack.distribution.size());
    EXPECT_EQ(sizes, d.rackSizes) << d.level;
    ASSERT_EQ(stocked->racks.size(), 3u);
    for (int shape = 0; shape < 3; ++shape) EXPECT_EQ(stocked->racks[static_cast<size_t>(shape)].shape, shape);
    ASSERT_EQ(stocked->specialOutfits.size(), d.outfits) << d.level;
    for (const SpecialOutfit& outfit : stocked->specialOutfits) {
      for (const std::wstring& item : outfit) {
        if (item.empty()) continue;
        EXPECT_TRUE(TResourceHandle<ClothingItemData>(istring(item))) << item;
      }
    }
  }

  // The combos were indexed with the styles of the guide.
  const TResourceHandle<OutfitAttributeDataList> combos(L"AllAttributeCombos");
  ASSERT_TRUE(combos);
  ASSERT_EQ(combos->combosByStyle.count(L"Male Formal"), 1u);
  EXPECT_EQ(combos->combosByStyle.at(L"Male Formal").size(), 2u);
  EXPECT_EQ(combos->combosByStyle.at(L"Female Casual").size(), 1u);
  // The closet definitions of the globals.
  EXPECT_EQ(ClosetNameForStyle(L"Male Casual", L"Closet Default"), L"Closet Casual");
  for (const wchar_t* name : {L"Closet Default", L"Closet Casual"}) {
    const TResourceHandle<RunwayLevelData> closet(name);
    ASSERT_TRUE(closet) << name;
    ASSERT_EQ(closet->closetDesignerInfo.size(), 3u) << name;
    for (const auto& [piece, info] : closet->closetDesignerInfo) {
      EXPECT_EQ(info.kits.size(), 2u) << name << " piece " << piece;
      for (const auto& [gender, kits] : info.kits) {
        for (const std::wstring& kit : kits) {
          const TResourceHandle<ClothingKit> defined{istring(kit)};
          EXPECT_TRUE(defined && defined->GetPatternCount() > 0) << kit;
        }
      }
      for (const auto& [gender, groups] : info.colors) {
        EXPECT_EQ(groups.size(), 3u) << name << " piece " << piece;
        for (const auto& [group, colors] : groups) {
          for (const std::wstring& color : colors) EXPECT_TRUE(TResourceHandle<ClothingColor>(istring(color))) << color;
        }
      }
    }
  }
  const TResourceHandle<int> stars(L"StarsToCompleteLevel");
  ASSERT_TRUE(stars);
  EXPECT_EQ(*stars, 3);
}

}  // namespace
