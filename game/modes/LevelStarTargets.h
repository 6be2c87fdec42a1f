// The star targets a level's intro pages show: the scores of the third, fourth and fifth star
// and how many star items to show, for the profile's current stage and level.
#pragma once

#include <cstdint>

class LevelStarTargets {
 public:
  // The level's thresholds when it is defined; 3333, 4444 and 5555, three stars and the editor
  // allowed otherwise.
  static LevelStarTargets ForCurrentLevel();

  int32_t thresholds[3] = {3333, 4444, 5555};
  // At least three; four or five when the player's best score earned them.
  int shown = 3;
  bool levelDefined = false;
  bool editor = true;
};
