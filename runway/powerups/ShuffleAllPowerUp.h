// ShuffleAll: re-deals every garment of the main and one-piece racks.
#pragma once

#include "runway/powerups/ShufflePowerUp.h"

class ShuffleAllPowerUp : public ShufflePowerUp {
 public:
  ShuffleAllPowerUp() : ShufflePowerUp(15) {}

  int GetTypeId() const override { return kShuffleAll; }
  std::wstring GetImageName() const override { return L"runway_powerUp_shuffleAll"; }
};
