// The game loads the style guide, the combos and the stages with their level files from
// data.zip when it starts; the demo screen names the first stage, its levels and the first
// style card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRunFixture.h"
#include "app/MinimalGame.h"
#include "data/TResourceHandle.h"
#include "framework/RootItem.h"
#include "levels/OutfitAttributeDataList.h"
#include "levels/RunwayLevelData.h"
#include "levels/StageList.h"
#include "shell/ApplicationWin32.h"
#include "widgets/Label.h"

namespace {

// Reads everything once, on the third update, then posts quit.
class StageReadingGame : public MinimalGame {
 public:
  std::wstring stageLine;
  std::wstring cardLine;
  std::wstring stage;
  std::vector<std::wstring> levels;
  bool released = false;
  int frame = 0;

  void Update() override {
    MinimalGame::Update();
    if (++frame != 3) return;
    if (auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kStageLabel))) stageLine = label->GetText();
    if (auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kStyleCardLabel))) cardLine = label->GetText();
    stage = GetStageName(0);
    // Asks for four levels of stage 0; the stage has three, so the fourth name is expected to be
    // empty.
    for (int level = 0; level < 4; ++level) levels.push_back(GetLevelName(0, level));
    zs::GetApplication()->PostQuit();
  }
  // Records the call; the test asserts it to prove Run went through shutdown.
  void Release() override { released = true; }
};

using LevelDefinitions = zs::apptest::GameRun;

TEST_F(LevelDefinitions, TheDemoStageAndItsLevelsLoadWhenTheGameStarts) {
  StageReadingGame game;
  game.SkipSplash();
  zs::GetApplication()->Run(&game, 1);
  ASSERT_TRUE(game.released);
  EXPECT_EQ(game.stage, L"Seaside");
  EXPECT_EQ(game.levels, (std::vector<std::wstring>{L"1 1", L"1 2", L"1 3", L""}));
  EXPECT_EQ(game.stageLine, L"Stage Seaside: 1 1, 1 2, 1 3");
  // rfind at position 0 checks only a prefix, so text after the card's name is not compared.
  EXPECT_EQ(game.cardLine.rfind(L"First style card of 1 1: Female Casual - Easy", 0), 0u) << game.cardLine;

  // Looked up after Run has returned, through a handle keyed by the level name.
  const TResourceHandle<RunwayLevelData> level(L"1 1");
  ASSERT_TRUE(level);
  std::vector<std::wstring> board;
  for (const StyleEntry& entry : level->styleBoard) board.push_back(entry.style.GetText());
  EXPECT_EQ(board, (std::vector<std::wstring>{L"Female Casual", L"Male Casual", L"Female Glam", L"Female Casual"}));
  EXPECT_EQ(level->styleBoard[1].gender, istring(L"male"));
  EXPECT_EQ(level->numDressingRooms, 2);
  // Level stars: 299 gives 0, 950 gives 3, and 1500 gives 5. LevelStarThreshold(4) is 1500, which
  // agrees with 1500 earning 5 stars.
  EXPECT_EQ(level->StarsForLevelScore(299), 0);
  EXPECT_EQ(level->StarsForLevelScore(950), 3);
  EXPECT_EQ(level->StarsForLevelScore(1500), 5);
  EXPECT_EQ(level->StarsForOutfitScore(100), 2);
  EXPECT_EQ(level->LevelStarThreshold(4), 1500);

  // The combos were indexed with the styles of the guide.
  const TResourceHandle<OutfitAttributeDataList> combos(L"AllAttributeCombos");
  ASSERT_TRUE(combos);
  // The count is checked first so that at() below cannot throw.
  ASSERT_EQ(combos->combosByStyle.count(L"Male Formal"), 1u);
  EXPECT_EQ(combos->combosByStyle.at(L"Male Formal").size(), 2u);
  EXPECT_EQ(combos->combosByStyle.at(L"Female Casual").size(), 1u);
  // The closet definitions of the globals.
  EXPECT_EQ(ClosetNameForStyle(L"Male Casual", L"Closet Default"), L"Closet Casual");
  const TResourceHandle<int> stars(L"StarsToCompleteLevel");
  ASSERT_TRUE(stars);
  EXPECT_EQ(*stars, 3);
}

}  // namespace
