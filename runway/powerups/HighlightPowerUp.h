// Highlight: until the next click the pointer shows, for the garment under it, its two best
// styles of the level with their scores.
#pragma once

#include "runway/powerups/PowerUpInterface.h"

class HighlightPowerUp : public PowerUpInterface {
 public:
  using PowerUpInterface::PowerUpInterface;

  void Use() override;
  int GetTypeId() const override { return kHighlight; }
  std::wstring GetImageName() const override { return L"runway_powerUp_highlight"; }
  std::wstring GetSoundName() const override { return L"sfx_powerUp_highlight"; }
};
