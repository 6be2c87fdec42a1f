// ShuffleBottoms: re-deals the bottoms of the main and one-piece racks.
#pragma once

#include "runway/powerups/ShufflePowerUp.h"

class ShuffleBottomsPowerUp : public ShufflePowerUp {
 public:
  explicit ShuffleBottomsPowerUp(RunwayMode* runway) : ShufflePowerUp(runway, 2) {}

  int GetTypeId() const override { return kShuffleBottoms; }
  std::wstring GetImageName() const override { return L"runway_powerUp_shuffleBottoms"; }
};
