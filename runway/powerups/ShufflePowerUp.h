// The base of the four shuffles: re-deals the main rack and the one-piece rack, renewing the
// hanging garments of its category (15 renews every garment).
#pragma once

#include "runway/powerups/PowerUpInterface.h"

class ShufflePowerUp : public PowerUpInterface {
 public:
  ShufflePowerUp(RunwayMode* runway, int category) : PowerUpInterface(runway), category_(category) {}

  void Use() override;
  std::wstring GetSoundName() const override { return L"sfx_powerUp_Shuffle"; }
  int GetCategory() const { return category_; }

 private:
  int category_;
};
