// ShuffleShoes: re-deals the shoes of the main rack; its picture shows men's shoes in a level of
// male models.
#pragma once

#include "runway/powerups/ShufflePowerUp.h"

class ShuffleShoesPowerUp : public ShufflePowerUp {
 public:
  ShuffleShoesPowerUp() : ShufflePowerUp(3) {}

  int GetTypeId() const override { return kShuffleShoes; }
  // Asks the current runway each time.
  std::wstring GetImageName() const override;
};
