#include "runway/powerups/MatchPiecesPowerUp.h"

#include "runway/RunwayMode.h"

void MatchPiecesPowerUp::Use() {
  if (RunwayMode* runway = RunwayMode::GetCurrent()) runway->MakePowerUpPending(GetTypeId(), GetImageName());
}
