// SwapStyle: waits for a click on a dressing room with a model, then lets the player choose another of the level's styles for the room.
#pragma once

#include "runway/powerups/PowerUpInterface.h"

class SwapStylePowerUp : public PowerUpInterface {
 public:
  using PowerUpInterface::PowerUpInterface;

  // Makes the power-up pending: its picture follows the pointer until a room takes it.
  void Use() override;
  int GetTypeId() const override { return kSwapStyle; }
  std::wstring GetImageName() const override { return L"runway_powerUp_swapStyle"; }
  std::wstring GetSoundName() const override { return L"sfx_powerUp_swapstyle"; }
};
