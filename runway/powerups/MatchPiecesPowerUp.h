// MatchPieces: waits for a click on a dressing room with a model, then dresses the room's model with the racks' best pieces for its style.
#pragma once

#include "runway/powerups/PowerUpInterface.h"

class MatchPiecesPowerUp : public PowerUpInterface {
 public:
  using PowerUpInterface::PowerUpInterface;

  // Makes the power-up pending: its picture follows the pointer until a room takes it.
  void Use() override;
  int GetTypeId() const override { return kMatchPieces; }
  std::wstring GetImageName() const override { return L"runway_powerUp_matchPieces"; }
  std::wstring GetSoundName() const override { return L"sfx_powerUp_GetMatching"; }
};
