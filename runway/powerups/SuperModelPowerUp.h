// SuperModel: waits for a click on a dressing room with a model, then marks the room's model, whose score the show multiplies.
#pragma once

#include "runway/powerups/PowerUpInterface.h"

class SuperModelPowerUp : public PowerUpInterface {
 public:
  using PowerUpInterface::PowerUpInterface;

  // Makes the power-up pending: its picture follows the pointer until a room takes it.
  void Use() override;
  int GetTypeId() const override { return kSuperModel; }
  std::wstring GetImageName() const override { return L"runway_powerUp_superModel"; }
  std::wstring GetSoundName() const override { return L"sfx_powerUp_superModel"; }
};
