// ShuffleTops: re-deals the tops of the main and one-piece racks.
#pragma once

#include "runway/powerups/ShufflePowerUp.h"

class ShuffleTopsPowerUp : public ShufflePowerUp {
 public:
  explicit ShuffleTopsPowerUp(RunwayMode* runway) : ShufflePowerUp(runway, 1) {}

  int GetTypeId() const override { return kShuffleTops; }
  std::wstring GetImageName() const override { return L"runway_powerUp_shuffleTops"; }
};
