/*
 * Boots the real game for each test with the clothing editor's services in place, and writes the
 * player list and an optional progress file for the player the test names. The other helpers are
 * polled by the steps of the road tests: whether a mode of a name is live, in a given state or
 * ready for clicks, what a label or text block reads, and whether the level intro's scene has
 * finished its scripts. Input goes in two ways: the space key through the window layer, or a click
 * code posted straight to the root item's event queue.
 */
#include "LevelRoadFixture.h"

#include <filesystem>
#include <fstream>

#include "framework/RootItem.h"
#include "framework/handlers/EventManager.h"
#include "game/GameMode.h"
#include "game/GameServices.h"
#include "game/cutscene/CutsceneScriptManager.h"
#include "game/cutscene/CutsceneStage.h"
#include "game/modes/LevelIntroMode.h"
#include "game/Velas3Script.h"
#include "levels/player/PlayerProfile.h"
#include "studio/StudioServices.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace fs = std::filesystem;

namespace zs::apptest {

void LevelRoad::SetUp() {
  // The game is booted before the studio services are installed, so they are in place when the
  // test's first step runs.
  RunwayGame::SetUp();
  QuickBoot();
  // The clothing editor, as the program installs it.
  InstallStudioServices();
}

void LevelRoad::TearDown() {
  // Plain game services go back in before the base teardown, so a later test does not start with
  // the studio's.
  InstallGameServices(GameServices());
  RunwayGame::TearDown();
}

void LevelRoad::MakePlayer(const std::string& name, const std::string& progress) {
  // The player list is always written; with no progress, as in MakePlayer("Lea"), no saves folder
  // or progress file is made and the player starts without scores.
  std::ofstream(UserFile("players.xml"))
      << "<root><Player name=\"" << name << "\" uniqueID=\"1\" current=\"1\"/></root>";
  if (progress.empty()) return;
  fs::create_directories(UserFile("saves"));
  std::ofstream(UserFile("saves/" + name + "_player_data.xml"))
      << "<root><Player name=\"" << name << "\" uniqueID=\"1\" current=\"1\">" << progress << "</Player></root>";
}

GameMode* LevelRoad::Mode(const std::wstring& name, int32_t state) {
  auto* mode = dynamic_cast<GameMode*>(Find(name));
  // Null both when no item has the name and when it is not a GameMode; with state 101 a map in any
  // other state also gives null.
  if (!mode || (state != -1 && mode->GetState() != state)) return nullptr;
  return mode;
}

bool LevelRoad::Interactive(const std::wstring& name) {
  RootItem* root = GetRootItem();
  // State 101 is the interactive state; an empty event queue also means a click posted now is not
  // queued behind events that could change the page.
  return Mode(name, 101) && root && root->GetPendingEventCount() == 0;
}

PlayerProfile* LevelRoad::Profile() {
  Velas3Script* script = Script();
  return script ? script->GetProfile() : nullptr;
}

std::wstring LevelRoad::Text(const std::wstring& name) {
  Item* item = Find(name);
  if (auto* label = dynamic_cast<Label*>(item)) return label->GetText();
  if (auto* block = dynamic_cast<TextBlock*>(item)) return block->GetText();
  return L"<none>";
}

bool LevelRoad::SceneOver() {
  LevelIntroMode* intro = GetLevelIntroMode();
  const CutsceneStage* stage = intro ? intro->GetStage() : nullptr;
  const CutsceneScriptManager* scripts = stage ? stage->GetScriptManager() : nullptr;
  // False while there is no intro, stage or script manager, so polling it before the scene starts
  // does not pass early.
  return scripts && scripts->GetRunningCount() == 0 && scripts->GetPendingCount() == 0;
}

void LevelRoad::PressSpace() {
  constexpr unsigned kSpace = 0x39;
  PressKey(kSpace);
}

void LevelRoad::PostClick(int32_t code) {
  // Without a root item nothing is posted.
  if (RootItem* root = GetRootItem()) root->PostEvent(kEventButtonClick, code, 1, 0);
}

}  // namespace zs::apptest
