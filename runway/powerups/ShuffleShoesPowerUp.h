// ShuffleShoes: re-deals the shoes of the main rack; its picture shows men's shoes in a level of
// male models.
#pragma once

#include "runway/powerups/ShufflePowerUp.h"

class ShuffleShoesPowerUp : public ShufflePowerUp {
 public:
  explicit ShuffleShoesPowerUp(RunwayMode* runway) : ShufflePowerUp(runway, 3) {}

  int GetTypeId() const override { return kShuffleShoes; }
  // Asks its runway each time.
  std::wstring GetImageName() const override;
};
