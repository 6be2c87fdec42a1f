// ShuffleAll: re-deals every garment of the main and one-piece racks.
#pragma once

#include "runway/powerups/ShufflePowerUp.h"

class ShuffleAllPowerUp : public ShufflePowerUp {
 public:
  explicit ShuffleAllPowerUp(RunwayMode* runway) : ShufflePowerUp(runway, 15) {}

  int GetTypeId() const override { return kShuffleAll; }
  std::wstring GetImageName() const override { return L"runway_powerUp_shuffleAll"; }
};
