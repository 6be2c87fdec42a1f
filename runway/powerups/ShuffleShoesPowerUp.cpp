/*
 * Picks the shoe-shuffle picture on each call: the male picture only when the runway's level is
 * all male.
 */
#include "runway/powerups/ShuffleShoesPowerUp.h"

#include "runway/RunwayMode.h"

std::wstring ShuffleShoesPowerUp::GetImageName() const {
  const RunwayMode* runway = Runway();
  return runway && runway->GetLevel().IsAllMale() ? L"runway_powerUp_shuffleShoes_male" : L"runway_powerUp_shuffleShoes";
}
