// The real game booted quickly for a player who already exists (the user folder's player list
// names the current player, with or without a progress file), driven from the main menu's play
// button along the road of one level: the map, the quote card and article, the level's scene,
// the choose-style page and the small loading screen.
#pragma once

#include <cstdint>
#include <string>

#include "RunwayGameFixture.h"

class GameMode;
class PlayerProfile;

namespace zs::apptest {

class LevelRoad : public RunwayGame {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The current player of the player list; progress (the inner XML of the player's record, such
  // as "<levelScores0_0>500</levelScores0_0>") goes into the player's progress file when given.
  void MakePlayer(const std::string& name, const std::string& progress = std::string());

  // The live mode of that name in the given state (any state when -1), or null.
  static GameMode* Mode(const std::wstring& name, int32_t state = -1);
  // The mode takes its buttons: in its interactive state with no event waiting for the tree.
  static bool Interactive(const std::wstring& name);
  static PlayerProfile* Profile();
  static std::wstring Text(const std::wstring& name);
  // The level intro's scene has no script running or waiting.
  static bool SceneOver();
  // The space key through the window layer (it hurries a scene's balloons and pauses).
  static void PressSpace();
  // Posts a click of the code, as a button of the page would.
  static void PostClick(int32_t code);
};

}  // namespace zs::apptest
