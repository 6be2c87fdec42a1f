/*
 * Hands its type and picture to the runway, which holds the power-up pending.
 */
#include "runway/powerups/MatchPiecesPowerUp.h"

#include "runway/RunwayMode.h"

void MatchPiecesPowerUp::Use() {
  if (RunwayMode* runway = Runway()) runway->MakePowerUpPending(GetTypeId(), GetImageName());
}
