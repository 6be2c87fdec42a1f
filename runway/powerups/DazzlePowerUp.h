// Dazzle: the level clock stands for 30 seconds while the rooms' spotlights cycle through colours.
#pragma once

#include "runway/powerups/PowerUpInterface.h"

class DazzlePowerUp : public PowerUpInterface {
 public:
  using PowerUpInterface::PowerUpInterface;

  void Use() override;
  int GetTypeId() const override { return kDazzle; }
  std::wstring GetImageName() const override { return L"runway_powerUp_dazzle"; }
  std::wstring GetSoundName() const override { return L"sfx_powerUp_dazzle"; }
};
